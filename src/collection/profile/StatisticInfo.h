// One lifetime counter on the profile screen.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ZurazUdez {

// Neither setter checks its reference, so both must be bound through Describe before use. The
// count is written as plain digits: 12500 shows as "12500", with no separator.
class StatisticInfo : public Component {
public:
    static void Describe(Schema<StatisticInfo>& schema) {
        schema.Required("icon", &StatisticInfo::icon).Required("points", &StatisticInfo::points);
    }

    void SetPoints(int count) { points->SetText(std::to_string(count)); }
    void SetIcon(std::shared_ptr<const Sprite> sprite) { icon->SetSprite(std::move(sprite)); }

private:
    Ref<Image> icon;
    Ref<Text> points;
};

}  // namespace ZurazUdez
