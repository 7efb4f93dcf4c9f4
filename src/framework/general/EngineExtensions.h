// Small questions to cameras, animation players and render textures.
#pragma once

#include <memory>
#include <string>

#include "engine/Vocabulary.h"
#include "engine/math/Vector.h"

namespace Engine {
class Animation;
class Animator;
class Camera;
class Renderer;
class RenderTexture;
class Texture;
}  // namespace Engine

namespace Framework::inline General {

inline namespace CameraExtensions {

// Whether it lies within the picture's sides, in front of the camera or behind it.
bool IsVisible(const Camera& camera, Vec3 point);
bool IsVisible(const Camera& camera, const Renderer& renderer);

}  // namespace CameraExtensions

inline namespace AnimationExtensions {

// Empty when nothing plays.
std::string GetCurrentAnimationName(const Animation& player);

}  // namespace AnimationExtensions

inline namespace AnimatorExtensions {

// In seconds. An unknown clip is logged, and gives 0.
float GetAnimationClipLength(const Animator& animator, std::string_view clipName);

}  // namespace AnimatorExtensions

inline namespace RenderTextureExtensions {

std::shared_ptr<Texture> ToTexture2D(const RenderTexture& source);

}  // namespace RenderTextureExtensions

inline namespace ClipboardExtension {

void CopyToClipboard(const std::string& text);

}  // namespace ClipboardExtension

}  // namespace Framework::inline General
