#include "engine/ui/Graphic.h"

namespace Engine {

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace Engine
