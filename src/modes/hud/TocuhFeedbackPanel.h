// A faint disc under each finger on the screen.
#pragma once

#include "engine/ui/Image.h"
#include "framework/general/OptimizedGameObject.h"
#include "framework/general/SDInterpolator.h"

namespace ZurazUdez {

class TocuhFeedbackPanel : public OptimizedGameObject {
public:
    static void Describe(Schema<TocuhFeedbackPanel>& schema);

private:
    static constexpr int kFingers = 5;

    void OnCreate() override;
    void OnUpdate() override;

    std::array<Ref<Image>, kFingers> touchFeedbackImages;
    std::array<FloatSDInterpolator, kFingers> alphas;
};

}  // namespace ZurazUdez
