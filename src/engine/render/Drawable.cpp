#include "engine/render/Drawable.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"

namespace Engine {

void Drawable::Describe(Schema<Drawable>& schema) {
    schema.Field("drawDistance", &Drawable::drawDistance);
}

void Drawable::OnEnable() {
    Shared<Graphics>().Add(*this);
}

void Drawable::OnDisable() {
    Shared<Graphics>().Remove(*this);
}

void SortForDrawing(std::vector<DrawItem>& items) {
    std::ranges::stable_sort(items, {}, [](const DrawItem& item) {
        const bool seeThrough = item.list || item.material->state.IsSeeThrough();
        return std::tuple(seeThrough, item.list ? 0 : item.material->state.order,
                          seeThrough ? -item.distance : item.distance);
    });
}

}  // namespace Engine
