// Makes the character on the menu's stage wave now and then.
#include "engine/Vocabulary.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"

namespace ZurazUdez {

// The member names are the animator's triggers.
enum class EIdleMode { hello };

class CharacterSelection_Behavior : public Component {
public:
    static void Describe(Schema<CharacterSelection_Behavior>& schema) {
        schema.Method("ChangeAnim", &CharacterSelection_Behavior::ChangeAnim);
    }

    void ChangeAnim() {
        const auto mode = static_cast<EIdleMode>(random.Int(0, EnumCount<EIdleMode>()));
        if (animator && animator->HasParameter(EnumName(mode))) animator->SetTrigger(EnumName(mode));
        ChangeAnimAfter(kLaterWaits);
    }

private:
    // Whole seconds, both ends included.
    static constexpr std::pair kFirstWait{1, 2}, kLaterWaits{3, 5};

    void OnStart() override {
        animator = GetComponent<Animator>();
        ChangeAnimAfter(kFirstWait);
    }

    void ChangeAnimAfter(std::pair<int, int> seconds) {
        CallLater("ChangeAnim", static_cast<float>(random.Int(seconds.first, seconds.second + 1)));
    }

    Ref<Animator> animator;
    RandomGenerator random{static_cast<uint64_t>(Time::Frame())};
};

const Registered<CharacterSelection_Behavior> registered;

}  // namespace ZurazUdez
