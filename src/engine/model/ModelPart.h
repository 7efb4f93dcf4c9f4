// One branch of a model's tree, as it was authored: a shape or a group, where it stands, and its copies.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/model/Contour.h"
#include "engine/model/Paint.h"

namespace Engine {

// Low is for things far away, Medium for the race and for scenery, High for close-ups and pictures.
enum class ModelDetail { Low, Medium, High };

// Changes to a shape, each growing from its bottom to its top.
struct Deformation {
    bool IsNone() const { return taper == Vec2(1) && lean == Vec2(0) && bend == 0 && twist == 0 && roughness == 0; }

    // The top's scale, and how far it is pushed, in x and z.
    Vec2 taper{1}, lean;
    // In degrees: toward +z, and about y.
    float bend = 0, twist = 0;
    // How far vertices are thrown about.
    float roughness = 0;
};

struct ModelPart {
    struct Copy {
        // In the parent's frame.
        Mat4 matrix{1};
        // Seats the copy where this direction from the centre of the nearest shape above leaves that shape.
        std::optional<Vec3> seat;
        bool isMirrored = false;
        std::optional<Color> color;
    };

    // One of the two at most. A marking gives the figures to paint onto the nearest shape above.
    std::function<Mesh(const Fineness&)> shape;
    std::function<std::vector<Polygon>(const Fineness&)> marking;
    Deformation deformation;
    int sides = 0;
    bool isFaceted = false, isTwoSided = false;

    Mat4 placement{1};
    std::vector<Copy> copies;
    std::string bone;
    bool isHidden = false;

    // These pass down to the parts below.
    std::optional<Paint> paint;
    std::optional<float> gloss, glow;
    float fineness = 1;
    ModelDetail leastDetail = ModelDetail::Low, mostDetail = ModelDetail::High;

    std::vector<ModelPart> parts;
};

}  // namespace Engine
