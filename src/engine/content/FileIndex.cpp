/*
 * Lists the files of both folders by their path within the folder, and finds them by file name
 * first and path ending second. A source handed to Add takes the place of an earlier one with that
 * path. Nodes are parsed at the first request and kept until Add replaces their source.
 */
#include "engine/content/FileIndex.h"

#include <fmt/format.h>

#include "engine/core/Files.h"

namespace Engine {
namespace {

std::string_view FileNameOf(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

FileIndex::FileIndex() {
    // The baked folder comes second, so its file replaces a resource of the same path.
    for (const auto& root : {ResourcesFolder(), BakedFolder()}) {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ignored)) {
            if (entry.is_regular_file()) Add(entry.path().native().substr(root.native().size() + 1), entry.path());
        }
    }
}

void FileIndex::Add(std::string path, Source source) {
    parsed.erase(path);
    const auto [entry, isNew] = files.insert_or_assign(std::move(path), std::move(source));
    // The pointers lead to the keys in `files`, which a std::map leaves in place as it grows; a
    // replaced file is listed already.
    if (isNew) pathsByFileName[std::string(FileNameOf(entry->first))].push_back(&entry->first);
}

const std::string* FileIndex::Find(std::string_view name, std::string_view extension) const {
    // The slash keeps to whole names: 'ups/CupA' does not fit 'Cups/CupA.yaml'.
    const std::string ending = fmt::format("/{}{}", name, extension);
    const auto candidates = pathsByFileName.find(FileNameOf(ending));
    if (candidates == pathsByFileName.end()) return nullptr;

    std::vector<const std::string*> fitting;
    for (const std::string* path : candidates->second) {
        // A full path wins even where others end in the same way.
        if (*path == std::string_view(ending).substr(1)) return path;
        if (path->ends_with(ending)) fitting.push_back(path);
    }
    if (fitting.size() > 1) throw ContentError(fmt::format("'{}' could be {} or {}", name, *fitting[0], *fitting[1]));
    return fitting.empty() ? nullptr : fitting.front();
}

const std::string& FileIndex::Require(std::string_view name, std::string_view extension) const {
    const std::string* path = Find(name, extension);
    if (!path) throw ContentError(fmt::format("there is no '{}{}' in the resources", name, extension));
    return *path;
}

std::string FileIndex::Read(const std::string& path) const {
    // The path must be a key, as Find gives it; `at` throws for others.
    const Source& source = files.at(path);
    if (const auto* bytes = std::get_if<std::string>(&source)) return *bytes;
    auto bytes = ReadFile(std::get<std::filesystem::path>(source));
    if (!bytes) throw ContentError(path + " cannot be read");
    return std::move(*bytes);
}

const Node& FileIndex::Parsed(const std::string& path) {
    const auto found = parsed.find(path);
    return found != parsed.end() ? found->second : parsed.emplace(path, Node::Parse(Read(path), path)).first->second;
}

}  // namespace Engine
