// A photograph of a template, for portraits, cards and icons: <name>.picture.yaml, used as the sprite of that name.
// The subject is drawn as authored and never brought to life, so taking its picture changes nothing in the game.
#pragma once

#include "engine/content/Schema.h"
#include "engine/render/Bitmap.h"

namespace Engine {

class Texture;

struct Picture {
    static constexpr std::string_view kExtension = ".picture.yaml";
    static void Describe(Schema<Picture>& schema);

    Bitmap Paint() const;
    // A template's name, or an object written in place.
    void SetSubject(const Node& node);

    Ref<SceneObject> subject;
    Vec2i size{256, 256};
    // The camera's, in degrees. A yaw of 180 looks the subject in the face.
    float yaw = 205, pitch = 12, roll = 0, fieldOfView = 25;
    // The camera looks at `lookAt` from `distance`; with no `lookAt` it fits the subject in, less the margin.
    std::optional<Vec3> lookAt;
    float distance = 10;
    float margin = 0.05f;
    // A subject with an Environment shows its sky instead.
    Color background = Color::Clear();
    // A line round the subject, this many pixels wide.
    float outline = 0;
    Color outlineColor = Color::FromRgb(0x2B1B3D);
};

// A copy with a line round all that it shows, `outline` pixels wide.
Bitmap Outlined(const Texture& subject, float outline, Color outlineColor, Color background = Color::Clear());

}  // namespace Engine
