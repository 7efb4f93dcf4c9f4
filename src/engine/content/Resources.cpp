/*
 * Finds content by name and keeps what it has loaded in one shared Loaded. The documents,
 * templates and assets are keyed by the file's full path from FileIndex, so that a short name and
 * a long one lead to the same entry. Templates and assets are entered before they are filled,
 * which lets files refer to each other in a circle; when filling fails, the template is destroyed
 * or the asset's entry taken out.
 */
#include "engine/content/Resources.h"

#include <typeindex>

#include "engine/content/Expansion.h"
#include "engine/content/FileIndex.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/scene/World.h"

namespace Engine::Resources {
namespace {

struct Loaded {
    StringMap<Node> documents;
    StringMap<Ref<SceneObject>> templates;
    // By type first, then by path: a file read as two types is loaded twice.
    std::map<std::type_index, StringMap<std::shared_ptr<void>>> assets;
};

// "Cups/CupA" for "Cups/CupA.yaml".
std::string_view NameOf(std::string_view path, std::string_view extension) {
    // The path must end in the extension.
    return path.substr(0, path.size() - extension.size());
}

// Its `type` must be the one asked for, and is no field.
Node WithoutType(const Node& document, const TypeInfo& info) {
    const Node& type = document.Required("type");
    if (type.Text() != info.name) type.Fail(fmt::format("a {} was asked for, not a {}", info.name, type.Text()));
    std::vector<Node::Member> members(document.Members().begin(), document.Members().end());
    std::erase_if(members, [](const Node::Member& member) { return member.key == "type"; });
    return Node::Map(std::move(members), document);
}

}  // namespace

std::optional<std::string> Find(std::string_view name, std::string_view extension) {
    const std::string* path = Shared<FileIndex>().Find(name, extension);
    return path ? std::optional(*path) : std::nullopt;
}

std::string ReadBytes(std::string_view name, std::string_view extension) {
    const auto& index = Shared<FileIndex>();
    return index.Read(index.Require(name, extension));
}

Node Document(std::string_view name, std::string_view extension) {
    const std::string& path = Shared<FileIndex>().Require(name, extension);
    auto& documents = Shared<Loaded>().documents;
    const auto found = documents.find(path);
    // Entered only when Expand has succeeded, so a broken file is tried again at the next request.
    return found != documents.end() ? found->second : documents.emplace(path, Expand(path, extension)).first->second;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    // 'Cups' and 'Cups/' both become 'Cups/', which 'CupsOld/A' does not start with.
    const std::string prefix = std::string(folder) + (folder.ends_with('/') ? "" : "/");
    std::vector<std::string> names;
    for (const auto& [path, source] : Shared<FileIndex>().Files()) {
        if (!path.starts_with(prefix) || !path.ends_with(extension)) continue;
        const std::string_view name = NameOf(path, extension);
        // Only what lies directly in the folder counts: after 'Cups/', a slash means a folder
        // below, and a dot a longer extension, as in the 'Cups/CupA.x' left from
        // 'Cups/CupA.x.yaml'.
        if (name.find_first_of("/.", prefix.size()) == std::string_view::npos) names.emplace_back(name);
    }
    if (!Find(prefix + "Order", kIncludeExtension)) return names;

    const Node order = Document(prefix + "Order", kIncludeExtension);
    std::vector<std::string> ordered;
    for (const Node& item : order.Items()) ordered.push_back(prefix + item.Text());
    // A file left out, listed twice or not there fails alike.
    if (!std::ranges::is_permutation(ordered, names)) order.Fail("it must list each file of its folder once");
    return ordered;
}

std::vector<std::string> AllFiles() {
    std::vector<std::string> paths;
    for (const auto& [path, source] : Shared<FileIndex>().Files()) paths.push_back(path);
    return paths;
}

void Provide(std::string path, std::string bytes) {
    // Dropped so that the next Document expands the new bytes. It comes first because the path is
    // moved away below.
    Shared<Loaded>().documents.erase(path);
    Shared<FileIndex>().Add(std::move(path), std::move(bytes));
}

SceneObject* FindTemplate(std::string_view name) {
    const std::string* path = Shared<FileIndex>().Find(name, kTemplateExtension);
    if (!path) return nullptr;
    Ref<SceneObject>& root = Shared<Loaded>().templates[*path];
    if (!root) {
        // It is known from here on, so that templates can refer to each other.
        auto& world = Shared<World>();
        const std::string_view fullName = NameOf(*path, kTemplateExtension);
        root = &world.NewObject(std::string(fullName.substr(fullName.rfind('/') + 1)), &world.Templates());
        try {
            ObjectBuilder::Fill(*root, Expand(*path, kTemplateExtension));
        } catch (...) {
            // Left as it was, the half-built object would pass for the template at the next call.
            DestroyNow(root);
            throw;
        }
    }
    return root;
}

SceneObject& Template(std::string_view name) {
    // Throws when there is no such file, so FindTemplate cannot return null for want of one.
    Shared<FileIndex>().Require(name, kTemplateExtension);
    return *FindTemplate(name);
}

void ReleaseAssets() {
    // Drops only the hold of this store: an asset still shared elsewhere lives on.
    Shared<Loaded>().assets.clear();
}

StringMap<std::shared_ptr<void>>& Detail::LoadedAssets(const std::type_info& type) {
    return Shared<Loaded>().assets[type];
}

std::shared_ptr<void> Detail::ReadAsset(std::shared_ptr<void> fresh, const TypeInfo& info, const std::type_info& type,
                                        std::string_view name, std::string_view extension) {
    const std::string& path = Shared<FileIndex>().Require(name, extension);
    auto& loaded = LoadedAssets(type);
    // It is known from here on, so that the templates which it names can refer back to it.
    if (const auto [entry, isNew] = loaded.emplace(path, fresh); !isNew) return entry->second;
    try {
        const Node document = Expand(path, extension);
        // Only files of the data kind have their `type` checked and taken off. The empty context
        // makes plain names mean templates.
        info.ReadFields(fresh.get(), extension == kDataExtension ? WithoutType(document, info) : document, {});
    } catch (...) {
        // Sought by its pointer, since reading may have added other assets to this map meanwhile.
        std::erase_if(loaded, [&](const auto& entry) { return entry.second == fresh; });
        throw;
    }
    return fresh;
}

}  // namespace Engine::Resources
