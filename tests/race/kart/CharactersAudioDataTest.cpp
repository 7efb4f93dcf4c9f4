/*
 * Looks up the clips of each character in the game's audio data and checks that the voice fits,
 * that the win shout exists, and that NONE is refused.
 */
#include "race/kart/CharactersAudioData.h"

#include "support/EngineTest.h"

namespace ZurazUdez {
namespace {

using CharactersAudioDataTest = EngineTest;

TEST_F(CharactersAudioDataTest, EveryDriverSpeaksWithTheirOwnVoiceInAnyCostume) {
    const CharactersAudioData& data = *CharactersAudioData::Instance();
    for (const MiniCharacters character : EnumValues<MiniCharacters>()) {
        if (character == MiniCharacters::NONE) continue;
        const CharacterAudio& clips = data.GetCharacterClips(character);
        // Costumes share a voice folder: one named Delna fits both Delna and WrestlerDelna.
        EXPECT_THAT(std::string(EnumName(character)),
                    testing::EndsWith(clips.onHitByOpponent_voice->file.parent_path().filename()));
        // kWinShout is an index into this list.
        EXPECT_GT(clips.onOvertake_voice.size(), CharacterAudio::kWinShout);
    }
    EXPECT_THROW(data.GetCharacterClips(MiniCharacters::NONE), ContentError);
}

}  // namespace
}  // namespace ZurazUdez
