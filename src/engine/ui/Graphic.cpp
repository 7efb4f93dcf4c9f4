/*
 * Reads a graphic's common fields, and lets a style name stand for a set of fields from the theme,
 * looked up under the graphic's own type.
 */
#include "engine/ui/Graphic.h"

namespace Engine {

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Shorthand("style", &Graphic::ApplyStyle)
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget);
}

void Graphic::ApplyStyle(const Node& name) {
    const Node theme = Resources::Document("UI/Theme", kIncludeExtension);
    const Node& fields = theme[Type().name][name.Text()];
    if (!fields) name.Fail(fmt::format("the theme has no {} style '{}'", Type().name, name.Text()));
    // The cast gives the address of the whole derived object, whose type reads the fields.
    Type().ReadFields(dynamic_cast<void*>(this), fields, {});
}

}  // namespace Engine
