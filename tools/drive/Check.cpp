/*
 * Loads the game's content and logs what is broken, instead of stopping at the first fault.
 * CheckContent runs the parts in turn and gathers their counts; the errors themselves go to the
 * log. Files come first, each loaded in the way that its extension or its written type calls for.
 * Layouts, items and texts are then checked against the tables that refer to them, while roster,
 * campaign and catalogue have checks elsewhere.
 */
#include "drive/Check.h"

#include <set>
#include "drive/Catalogue.h"
#include "drive/Roster.h"

#include "drive/Campaign.h"
#include "engine/content/FileIndex.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/ui/text/Font.h"
#include "framework/localization/Localization.h"
#include "race/items/PowerupProbabilityData.h"
#include "race/items/Powerups.h"
#include "race/track/TracksInfo.h"

namespace ZurazUdez::Drive {
namespace {

// The path must end with the extension, as only the length is used. The result points into the
// path and must not outlive it.
std::string_view Without(std::string_view path, std::string_view extension) {
    return path.substr(0, path.size() - extension.size());
}

// Building is the check: a scene that cannot be built throws, and one that can is destroyed at
// once.
void LoadScene(std::string_view name) {
    DestroyNow(&ObjectBuilder::BuildScene(Resources::Document(name, kSceneExtension), std::string(name)));
}

// A plain YAML file without a type is the server's.
void LoadDataAsset(const std::string& path) {
    const Node& written = Shared<FileIndex>().Parsed(path);
    if (!written.IsMap() || (!written.Has("type") && !written.Has("use"))) return;
    const std::string_view name = Without(path, kDataExtension);
    // The type is read from the document rather than from the file as written, which may have only
    // a "use".
    const Node type = Resources::Document(name, kDataExtension).Required("type");
    const auto found = std::ranges::find(TypeRegistry::Assets(), type.Text(), &TypeRegistry::AssetType::name);
    if (found == TypeRegistry::Assets().end()) type.Fail(type.Text() + " is not a registered type of asset");
    found->load(name);
}

void LoadFile(const std::string& path) {
    if (path.ends_with(kSceneExtension)) return LoadScene(Without(path, kSceneExtension));
    if (path.ends_with(kTemplateExtension))
        return static_cast<void>(Resources::Template(Without(path, kTemplateExtension)));
    for (const TypeRegistry::AssetType& type : TypeRegistry::Assets()) {
        // Types with the plain data extension are passed over, since that extension does not tell
        // them apart; LoadDataAsset goes by the type inside the file.
        if (type.extension != kDataExtension && path.ends_with(type.extension))
            type.load(Without(path, type.extension));
    }
    // "Shop.texts.yaml" has the stem "Shop.texts", which still has an extension, so it is not
    // taken for a data asset.
    if (path.ends_with(kDataExtension) && !std::filesystem::path(path).stem().has_extension()) LoadDataAsset(path);
}

int LoadEveryFile() {
    int scenes = 0;
    for (const std::string& path : Resources::AllFiles()) {
        // Caught file by file, so that one bad file does not hide the rest. A scene that throws is
        // not counted.
        try {
            LoadFile(path);
            scenes += path.ends_with(kSceneExtension);
        } catch (const std::exception& error) {
            Log::Error("{}: {}", path, error.what());
        }
    }
    return scenes;
}

// The layouts that the catalogue lists and that have a scene.
int CheckLayouts() {
    int layouts = 0;
    for (const TrackInfo& info : TracksInfo::Instance()->allTracks) {
        for (const TrackVariationInfo& layout : info.variations) {
            const std::string scene = TracksInfo::GetTrackScene(info.track, layout.variation);
            if (Resources::Find(scene, kSceneExtension)) {
                ++layouts;
            } else {
                Log::Error("The layout {} has no scene", scene);
            }
        }
    }
    return layouts;
}

int CheckItems() {
    std::set<EPowerUps> kinds;
    for (const PowerupList* list : {&Powerups::Prefabs(), &Powerups::MultiplayerPrefabs()}) {
        for (const PowerupBase* item : *list) {
            // An item in both lists, or a second one of the same kind, is checked once.
            if (!kinds.insert(item->powerUp).second) continue;
            const auto ranks = PowerupProbabilityData::GetRankProbabilities();
            // Special items share one row of odds.
            const EPowerUps row = item->IsSpecial() ? EPowerUps::GenericSpecial : item->powerUp;
            // Each rank must have an entry for the row, and at least one must be above zero: 0, 0
            // and 5 pass, while 0, 0 and 0 fail, as does a rank without an entry.
            if (!std::ranges::all_of(ranks, [&](auto& rank) { return rank.Of(row).has_value(); }) ||
                std::ranges::none_of(ranks, [&](auto& rank) { return rank.Of(row) > 0; })) {
                Log::Error("The item {} lacks odds", item->Object().Name());
            }
        }
    }
    for (const EPowerUps kind : EnumValues<EPowerUps>()) {
        // GenericSpecial is the shared row, so no item needs to be of that kind.
        if (kind != EPowerUps::GenericSpecial && !kinds.contains(kind)) Log::Error("No item is a {}", EnumName(kind));
    }
    return static_cast<int>(kinds.size());
}

// That every key is there in every language is the build's business.
int CheckTexts() {
    int keys = 0;
    for (const EnumMember& language : EnumMembers<ELanguages>()) {
        Localization::SwitchLanguage(language.name);
        // Starts again for each language, so 500 keys in three languages are reported as 500. The
        // last language stays switched on afterwards.
        keys = 0;
        for (const std::string& sheet : Localization::GetSheets()) {
            for (const std::string& key : Localization::GetSheetKeys(sheet)) {
                ++keys;
                const std::string& text = Localization::GetLocalizedString(key, sheet);
                // Capitals are tried as well, so a letter that the font has only in lower case is
                // found.
                const std::string missing = Font::MissingCharacters(text + ToUpper(text));
                if (text.empty()) Log::Error("{} is empty in {}", key, language.name);
                if (!missing.empty()) Log::Error("The font lacks '{}', for {} in {}", missing, key, language.name);
            }
        }
    }
    return keys;
}

}  // namespace

// Loading and the campaign catch their own exceptions; one from the layouts, items or texts goes
// on to the caller, and the counts are lost.
Json CheckContent() {
    Json counts;
    counts["scenes"] = LoadEveryFile();
    counts["layouts"] = CheckLayouts();
    CheckRoster(counts);
    CheckCampaign(counts);
    CheckCatalogue();
    counts["items"] = CheckItems();
    counts["texts"] = CheckTexts();
    return counts;
}

}  // namespace ZurazUdez::Drive
