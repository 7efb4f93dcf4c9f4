// A thrown handful of marbles, which never lie the same way twice.
#include "framework/random/PoissonDiscSampler.h"
#include "progression/missions/MissionManager.h"
#include "race/items/thrown/Throwable.h"

namespace ZurazUdez {

class Marbles final : public Throwable {
public:
    static void Describe(Schema<Marbles>& schema) {
        schema.Inherit<Throwable>().Required("marbleTransforms", &Marbles::marbleTransforms);
    }

    void HitKart(BaseKart& kart) override {
        Throwable::HitKart(kart);
        MissionManager::IncrementMission(MissionType::Marbles_Hit);
    }

private:
    static constexpr float kSpacing = 1;

    // Scatters the marbles once, as the item is created, so that each throw has its own pattern.
    void OnCreate() override {
        Throwable::OnCreate();
        const float width = Extent();
        PoissonDiscSampler sampler(width, width, kSpacing);
        for (const Ref<Transform>& marble : marbleTransforms) {
            // The sampler's points run from 0 to width, so half the width is taken off to centre
            // them: with a width of 4, a point at 3 goes to 1. When the square has no room for
            // another point, the remaining marbles keep their places.
            if (const auto spot = sampler.Next())
                marble->SetLocalPosition({spot->x - width / 2, 0, spot->y - width / 2});
        }
    }

    std::vector<Ref<Transform>> marbleTransforms;
};

const Registered<Marbles> registered;

}  // namespace ZurazUdez
