// Makes the character on the menu's stage wave now and then. It sits beside that character's animator.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"

namespace ZurazUdez {

// The member names are the animator's triggers.
enum class EIdleMode { hello };

class CharacterSelection_Behavior : public Component {
public:
    static void Describe(Schema<CharacterSelection_Behavior>& schema);

    void ChangeAnim();

private:
    void OnStart() override;
    // A whole number of seconds, both ends included.
    void ChangeAnimAfter(std::pair<int, int> seconds);

    Ref<Animator> animator;
    RandomGenerator random{static_cast<uint64_t>(Time::Frame())};
};

}  // namespace ZurazUdez
