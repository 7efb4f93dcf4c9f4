// Where the texts come from when they are authored. The running game does not need it.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/content/Schema.h"

namespace Framework::Localization {

struct LocalizationSettings {
    static constexpr std::string_view SETTINGS_ASSET_NAME = "LocalizationSettings";
    static constexpr std::string_view LOCALIZATION_SETTINGS_PATH = "Resources/";

    static void Describe(Schema<LocalizationSettings>& schema) {
        schema.Field("localizationDocKey", &LocalizationSettings::localizationDocKey)
            .Field("localizationFilePath", &LocalizationSettings::localizationFilePath);
    }

    // Empty settings when there is no such asset.
    static const LocalizationSettings& Instance() {
        const auto asset = Resources::TryLoad<LocalizationSettings>(SETTINGS_ASSET_NAME);
        return asset ? *asset : Shared<LocalizationSettings>();
    }

    // The key of a spreadsheet that translators share, if there is one.
    std::string localizationDocKey;
    std::string localizationFilePath;
};

}  // namespace Framework::Localization
