// The files under the resources and baked folders, found by the end of their path, and parsed once.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <variant>

#include "engine/core/Node.h"
#include "engine/core/Strings.h"

namespace Engine {

class FileIndex {
public:
    // Where a file lies, or its bytes.
    using Source = std::variant<std::filesystem::path, std::string>;

    FileIndex();

    void Add(std::string path, Source source);
    // Throws ContentError when several files fit and none exactly.
    const std::string* Find(std::string_view name, std::string_view extension) const;
    // Throws ContentError when there is none, too.
    const std::string& Require(std::string_view name, std::string_view extension) const;
    std::string Read(const std::string& path) const;
    // As written, without its includes worked in.
    const Node& Parsed(const std::string& path);

    const std::map<std::string, Source>& Files() const { return files; }

private:
    std::map<std::string, Source> files;
    StringMap<std::vector<const std::string*>> pathsByFileName;
    StringMap<Node> parsed;
};

}  // namespace Engine
