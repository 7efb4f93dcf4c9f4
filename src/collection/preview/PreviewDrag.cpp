// On the raw image that shows a preview stage: dragging across it turns the turntable.
#include "collection/preview/AvatarRenderer.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace ZurazUdez {

class PreviewDrag : public Component, public DragHandler {
public:
    static void Describe(Schema<PreviewDrag>& schema) { schema.Field("stage", &PreviewDrag::stage); }

    void OnDrag(const PointerEvent& event) override {
        if (!stage) stage = AvatarRenderer::Instance().Get();
        stage->RotateAvatar(event);
    }

private:
    // The scene's own unless told otherwise.
    Ref<PreviewStage> stage;
};

const Registered<PreviewDrag> registered;

}  // namespace ZurazUdez
