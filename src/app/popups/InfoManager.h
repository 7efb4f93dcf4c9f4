// The popup that shows a plain piece of information until the player closes it.
#pragma once

#include "engine/ui/Text.h"
#include "framework/patterns/MonoSingleton.h"

namespace ZurazUdez {

class InfoManager : public MonoSingleton<InfoManager> {
public:
    static void Describe(Schema<InfoManager>& schema);

    void TriggerInfoPopup(std::string_view key, std::string_view sheet);

private:
    Ref<SceneObject> root;
    Ref<Text> infoDescription;
};

}  // namespace ZurazUdez
