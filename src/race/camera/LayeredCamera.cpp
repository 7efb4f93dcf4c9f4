// For a camera that draws over another's picture: it keeps the same field of view.
#include "engine/render/Camera.h"
#include "framework/general/OptimizedGameObject.h"

namespace ZurazUdez {

class LayeredCamera final : public OptimizedGameObject {
public:
    static void Describe(Schema<LayeredCamera>& schema) {
        schema.Required("sourceCamera", &LayeredCamera::sourceCamera);
    }

private:
    void OnPreCull() override { CachedCamera()->fieldOfView = sourceCamera->fieldOfView; }

    Ref<Camera> sourceCamera;
};

const Registered<LayeredCamera> registered;

}  // namespace ZurazUdez
