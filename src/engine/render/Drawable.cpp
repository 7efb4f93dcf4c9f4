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
        // Cut-out cards come after the solid things of their order, which then hide the pixels of them that lie
        // behind: a card pays its texture and its test for every pixel it covers, even for those that it discards.
        const bool cutout = !item.list && item.material->state.blend == Blend::Cutout;
        return std::tuple(seeThrough, item.list ? 0 : item.material->state.order, cutout,
                          seeThrough ? -item.distance : item.distance);
    });
}

}  // namespace Engine
