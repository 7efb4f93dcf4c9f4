// A house advert on the screen. It shows one of its posters, and runs in real time until it is over or dismissed.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/ui/Image.h"

namespace Services {

class HouseAdvert : public Component {
public:
    static void Describe(Schema<HouseAdvert>& schema);

    // The posters take turns.
    void ShowPoster(int turn);
    void Dismiss() { ended(false); }

    // With whether it ran to its end.
    Signal<bool> ended;

private:
    void OnUpdate() override;

    // The parent of the posters.
    Ref<SceneObject> posters;
    Ref<Image> progress;
    // 0 for one that stays.
    float seconds = 0;
    float elapsed = 0;
};

}  // namespace Services
