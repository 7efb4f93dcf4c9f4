// Tweens the intensity and the colour of the light beside it.
#include "engine/render/Environment.h"
#include "framework/tweening/TweenComponentBase.h"

namespace Framework::inline Tweening {
namespace {

class TweenLight : public TweenComponentBase {
public:
    static void Describe(Schema<TweenLight>& schema) {
        schema.Inherit<TweenComponentBase>();
        schema.Field("startIntensity", &TweenLight::startIntensity).Field("endIntensity", &TweenLight::endIntensity);
        schema.Field("startColor", &TweenLight::startColor).Field("endColor", &TweenLight::endColor);
    }

private:
    // The light is looked up once and kept. TweenUpdate uses it without a check, so it has to
    // exist before the first step.
    void OnCreate() override { cachedLight = &RequireComponent<Light>(); }

    void TweenUpdate(float value) override {
        // With the default ends of 0 and 1 the intensity equals the weight, so 0.25 gives 0.25.
        cachedLight->intensity = Lerp(startIntensity, endIntensity, value);
        cachedLight->color = Lerp(startColor, endColor, value);
    }

    float startIntensity = 0, endIntensity = 1;
    // The colour is written at each step, so set both ends even when only the intensity is meant
    // to change.
    Color startColor = Color::Clear(), endColor = Color::Clear();
    Ref<Light> cachedLight;
};

const Registered<TweenLight> registered;

}  // namespace
}  // namespace Framework::inline Tweening
