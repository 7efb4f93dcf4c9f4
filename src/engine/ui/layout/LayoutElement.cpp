/*
 * Registers the element and exposes its four settings by name; the layout groups read them from
 * the object's component.
 */
#include "engine/ui/layout/LayoutElement.h"

namespace Engine {

const Registered<LayoutElement> registered;

void LayoutElement::Describe(Schema<LayoutElement>& schema) {
    schema.Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("grow", &LayoutElement::grow)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight);
}

}  // namespace Engine
