// The label that counts "3", "2", "1", "GO", one a second. The template "Race/CountDown" gives it its look.
#pragma once

#include "framework/general/OptimizedGameObject.h"

namespace Engine {
class Text;
}

namespace ZurazUdez {

class CountDown : public OptimizedGameObject {
public:
    // From the first number to "GO".
    static constexpr float kSeconds = 3;

    void StartCountDown();

private:
    void OnCreate() override;
    void OnStart() override;
    void Show(size_t step);

    Ref<Text> label;
};

}  // namespace ZurazUdez
