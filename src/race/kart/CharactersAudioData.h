// The asset "Characters Audio": the sounds that all karts share, and the shouts of each driver.
#pragma once

#include "collection/cards/Roster.h"
#include "engine/Vocabulary.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Schema.h"

namespace ZurazUdez {

struct CharacterAudio {
    // The entry of `onOvertake_voice` that is also the winner's shout.
    static constexpr size_t kWinShout = 3;

    static void Describe(Schema<CharacterAudio>& schema);

    MiniCharacters character = MiniCharacters::Avatar;
    std::shared_ptr<AudioClip> onHitOpponent_voice;
    std::shared_ptr<AudioClip> onHitByOpponent_voice;
    std::vector<std::shared_ptr<AudioClip>> onOvertake_voice;
};

struct CharactersAudioData {
    static void Describe(Schema<CharactersAudioData>& schema);
    static CharactersAudioData* Instance();

    // A driver in costume speaks with their own voice. Throws for one who has none.
    const CharacterAudio& GetCharacterClips(MiniCharacters character) const;

    std::shared_ptr<AudioClip> motorLoop, driftLoop, driftFull, driftRelease;
    std::vector<CharacterAudio> allCharactersAudio;
};

}  // namespace ZurazUdez
