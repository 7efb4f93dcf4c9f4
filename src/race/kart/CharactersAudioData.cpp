/*
 * Reads the shared kart sounds and each driver's shouts from their asset, and finds the shouts for
 * a given driver. A costumed driver is first reduced to the plain one by name, so the asset needs
 * one entry per driver, not one per costume.
 */
#include "race/kart/CharactersAudioData.h"

#include "engine/scene/Component.h"

namespace ZurazUdez {
namespace {

const Registered<CharactersAudioData> registered;

// Delna for WrestlerDelna.
std::optional<MiniCharacters> WithoutCostume(MiniCharacters character) {
    const std::string_view name = EnumName(character);
    for (const CharacterType theme : EnumValues<CharacterType>()) {
        // Classic and whatever precedes it are not treated as costumes. The first later theme
        // whose name occurs in the driver's is cut out of it.
        if (theme > CharacterType::Classic && Contains(name, EnumName(theme))) {
            return ParseEnum<MiniCharacters>(ReplaceAll(name, EnumName(theme), ""));
        }
    }
    return character;
}

}  // namespace

void CharacterAudio::Describe(Schema<CharacterAudio>& schema) {
    schema.Required("character", &CharacterAudio::character);
    schema.Required("onHitOpponent_voice", &CharacterAudio::onHitOpponent_voice);
    schema.Required("onHitByOpponent_voice", &CharacterAudio::onHitByOpponent_voice);
    schema.Required("onOvertake_voice", &CharacterAudio::onOvertake_voice);
}

void CharactersAudioData::Describe(Schema<CharactersAudioData>& schema) {
    schema.Required("motorLoop", &CharactersAudioData::motorLoop)
        .Required("driftLoop", &CharactersAudioData::driftLoop);
    schema.Required("driftFull", &CharactersAudioData::driftFull);
    schema.Required("driftRelease", &CharactersAudioData::driftRelease);
    schema.Required("allCharactersAudio", &CharactersAudioData::allCharactersAudio);
}

CharactersAudioData* CharactersAudioData::Instance() {
    return Resources::Only<CharactersAudioData>("Characters Audio", "No Characters Audio Data found!.");
}

const CharacterAudio& CharactersAudioData::GetCharacterClips(MiniCharacters character) const {
    const auto driver = WithoutCostume(character);
    for (const CharacterAudio& clips : allCharactersAudio) {
        // A name that parsed to no driver leaves `driver` empty, which equals no entry, so the
        // search ends in the error below.
        if (clips.character == driver) return clips;
    }
    throw ContentError(fmt::format("Characters Audio has no voice for {}", EnumName(character)));
}

}  // namespace ZurazUdez
