#include "race/camera/RadialBlur.h"

namespace ZurazUdez {
namespace {

const Registered<RadialBlur> registered;

}  // namespace

void RadialBlur::Describe(Schema<RadialBlur>& schema) {
    schema.Inherit<PostProcessingEffectBase>();
    schema.Field("blurStrength", &RadialBlur::blurStrength).Field("blurWidth", &RadialBlur::blurWidth);
}

const Material& RadialBlur::OnRenderImage(const Camera&) {
    Material().SetFloat("_BlurStrength", blurStrength);
    Material().SetFloat("_BlurWidth", blurWidth);
    return Material();
}

}  // namespace ZurazUdez
