// A section of a column that folds away to no height, and unfolds to the height of its contents. It starts folded.
// Its object also carries a LayoutElement and a VerticalLayoutGroup.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/scene/Component.h"

namespace Framework::inline UI {

class SubMenu : public Component {
public:
    static void Describe(Schema<SubMenu>& schema);

    void Toggle() { Fold(!expanded); }
    void Expand() { Fold(true); }
    void Collapse() { Fold(false); }

    float transitionDuration = 0.25f;

private:
    void OnCreate() override;
    void OnStart() override;
    void Fold(bool expand);

    bool expanded = false;
    float uncollapsedHeight = 0;
};

}  // namespace Framework::inline UI
