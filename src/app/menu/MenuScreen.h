// Opens and closes a menu screen that needs nothing more: it comes to the front, and the back button leads out of it.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/scene/Component.h"

namespace ZurazUdez {

class MenuScreen : public Component {
public:
    static void Describe(Schema<MenuScreen>& schema);

    void Open();

private:
    void Close() { Object().SetActive(false); }
};

}  // namespace ZurazUdez
