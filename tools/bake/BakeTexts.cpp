// Merges the translation tables of the resources into the one file that the game loads.
#include <fstream>
#include <set>

#include "engine/core/EnumNames.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizationData.h"

namespace Framework::Localization {
namespace {

// A table nests sheet, key and a list of texts. The value of each language in ELanguages is its
// place in that list, so the count must be checked before indexing.
void AddTable(LocalizationData& data, const Node& table) {
    const auto languages = EnumMembers<ELanguages>();
    for (const auto& [sheet, rows] : table.Members()) {
        for (const auto& [key, row] : rows.Members()) {
            if (row.Items().size() != languages.size()) {
                row.Fail(key + " needs one text each in Spanish, English and Portuguese; quote texts with commas");
            }
            for (const EnumMember& language : languages) {
                Texts& texts = data[sheet][std::string(language.name)];
                // The same key may stand in two sheets, but not twice in one, even when the rows
                // come from different files.
                if (!texts.Add(key, row.Items()[language.value].Text())) row.Fail(key + " is already in " + sheet);
            }
        }
    }
}

void Bake() {
    // A set sorts the paths, so the merge does not depend on the order in which the folder is
    // walked.
    std::set<std::filesystem::path> tables;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ResourcesFolder())) {
        if (entry.path().native().ends_with(".texts.yaml")) tables.insert(entry.path());
    }
    LocalizationData data;
    for (const auto& path : tables) AddTable(data, Node::Parse(ReadFile(path).value(), path.filename().native()));

    std::ofstream file;
    // Set before opening, so that a failed open throws too. The file is opened after the merge,
    // and a faulty table therefore leaves the earlier one untouched.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(BakedFolder() / fmt::format("{}{}", kDataName, kDataFileExtension));
    // Flushed here because a write error in the destructor would go unnoticed.
    file << data.ToJson() << std::flush;
}

}  // namespace
}  // namespace Framework::Localization

int main() try { Framework::Localization::Bake(); } catch (const std::exception& error) {
    Engine::Log::Error("{}", error.what());
    return 1;
}
