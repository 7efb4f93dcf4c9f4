// Names the menu's missions screen, for content to refer to.
#include "engine/Vocabulary.h"
#include "engine/scene/Component.h"

namespace ZurazUdez {

class UIMenuHandler : public Component {
public:
    static void Describe(Schema<UIMenuHandler>& schema) { schema.Field("missionsView", &UIMenuHandler::missionsView); }

    Ref<SceneObject> missionsView;
    Ref<UIMenuHandler> instance;

private:
    void OnCreate() override {
        if (!instance) instance = this;
    }
};

const Registered<UIMenuHandler> registered;

}  // namespace ZurazUdez
