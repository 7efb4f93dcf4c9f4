// The play area from above, north up, in the raw image on its object, with the start line and a marker for each kart.
// The picture is taken once, when it is first drawn.
#pragma once

#include "engine/render/Bitmap.h"
#include "engine/ui/RectTransform.h"
#include "framework/general/OptimizedGameObject.h"

namespace Engine {
class Camera;
struct Shader;
}  // namespace Engine

namespace ZurazUdez {

class BaseKart;

class MiniMap : public OptimizedGameObject {
public:
    static void Describe(Schema<MiniMap>& schema);

    // From the image's centre. Only once the picture has been framed.
    Vec3 GetMapPosition(Vec3 worldPosition) const;
    bool IsFramed() const { return static_cast<bool>(mapCamera); }

private:
    struct Indicator {
        Ref<BaseKart> kart;
        Ref<SceneObject> marker;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { StartRoutine(SetUp()); }
    void OnLateUpdate() override;

    Routine SetUp();
    void PlaceCamera(const Bounds& bounds, Vec2i pixels);
    Bitmap TakePicture();

    void OnPlayerAdded(BaseKart* kart);
    void OnPlayerRemoved(BaseKart* kart);
    void OnRestart();

    // An image whose first child is the heading's arrow.
    Ref<SceneObject> indicatorTemplate;
    std::shared_ptr<const Shader> trackMapShader;
    Ref<RectTransform> finishLine;
    // Around the road, in the picture's pixels.
    float outline = 0;
    Color outlineColor = Color::Black();
    // How much larger the player's own marker is.
    float playerScale = 1;

    std::vector<Indicator> indicatorsDict;
    Rect pixelRect;
    Ref<Camera> mapCamera;
};

}  // namespace ZurazUdez
