/*
 * Thin helpers that hand each question to the engine object concerned and settle what the caller
 * gets when there is no answer.
 */
#include "framework/general/EngineExtensions.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Desktop.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace Framework::inline General {

bool CameraExtensions::IsVisible(const Camera& camera, Vec3 point) {
    return Rect{{0, 0}, {1, 1}}.Contains(camera.WorldToViewportPoint(point));
}

bool CameraExtensions::IsVisible(const Camera& camera, const Renderer& renderer) {
    // Tests the bounding box and not the shape, so a renderer can pass although none of its
    // surface shows. Objects that stand in front are not considered.
    return camera.GetFrustum().Intersects(renderer.WorldBounds());
}

std::string AnimationExtensions::GetCurrentAnimationName(const Animation& player) {
    const AnimationClip* clip = player.StrongestClip();
    // No clip is an ordinary case here and is not logged, unlike an unknown name in
    // GetAnimationClipLength.
    return clip ? clip->name : "";
}

float AnimatorExtensions::GetAnimationClipLength(const Animator& animator, std::string_view clipName) {
    const auto length = animator.ClipLength(clipName);
    if (!length) Log::Error("No animation clip {} found", clipName);
    // A caller that divides by the length must allow for this 0.
    return length.value_or(0);
}

std::shared_ptr<Texture> RenderTextureExtensions::ToTexture2D(const RenderTexture& source) {
    // The texture is built from the pixels as they are at this call, so each call reads them back
    // and makes a new one.
    return std::make_shared<Texture>(source.ReadPixels());
}

void ClipboardExtension::CopyToClipboard(const std::string& text) {
    Desktop::SetClipboardText(text);
}

}  // namespace Framework::inline General
