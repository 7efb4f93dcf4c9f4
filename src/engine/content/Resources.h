// Everything authored or baked, by name. A name is a file's path without its extension, or any end of that path that
// only one file has: "Cups/CupA", or "Tracks Info" for Data/Tracks Info.yaml. Broken content throws ContentError.
//
// An asset type has a Describe function, and is then read from a file with the ending `kExtension` (or from a plain
// ".yaml" that names it under `type`); or it has `static std::shared_ptr<T> LoadAsset(std::string_view name)`.
// Each asset and each template is loaded once per run.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/TypeInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shared.h"

namespace Engine {

inline constexpr std::string_view kSceneExtension = ".scene.yaml";
inline constexpr std::string_view kTemplateExtension = ".template.yaml";
// A fragment that is only ever used by other files.
inline constexpr std::string_view kIncludeExtension = ".include.yaml";
inline constexpr std::string_view kDataExtension = ".yaml";

namespace Resources {

// The file's whole path within the resources.
std::optional<std::string> Find(std::string_view name, std::string_view extension);
std::string ReadBytes(std::string_view name, std::string_view extension);
// A YAML file with its includes and parameters worked in.
Node Document(std::string_view name, std::string_view extension);

// The names of the files directly in a folder: in the order of its Order.include.yaml if it has one, else by name.
std::vector<std::string> List(std::string_view folder, std::string_view extension);
// The paths of all files, sorted.
std::vector<std::string> AllFiles();
// Adds a file, or replaces one that has not been read, for this run.
void Provide(std::string path, std::string bytes);

SceneObject* FindTemplate(std::string_view name);
SceneObject& Template(std::string_view name);

// Forgets all loaded assets; those that are still held live on.
void ReleaseAssets();

template <class T>
constexpr std::string_view ExtensionOf() {
    if constexpr (requires { T::kExtension; }) return T::kExtension;
    return kDataExtension;
}

namespace Detail {

StringMap<std::shared_ptr<void>>& LoadedAssets(const std::type_info& type);
// Gives the one asset of that file: `fresh`, filled in, unless the file was loaded under another name before.
std::shared_ptr<void> ReadAsset(std::shared_ptr<void> fresh, const TypeInfo& info, const std::type_info& type,
                                std::string_view name, std::string_view extension);

template <class T>
struct OnlyAsset {
    std::shared_ptr<T> asset;
};

}  // namespace Detail

template <class T>
std::shared_ptr<T> Load(std::string_view name) {
    auto& loaded = Detail::LoadedAssets(typeid(T));
    if (const auto found = loaded.find(name); found != loaded.end()) return std::static_pointer_cast<T>(found->second);

    std::shared_ptr<void> asset;
    if constexpr (requires { T::LoadAsset(name); }) {
        asset = T::LoadAsset(name);
    } else {
        asset = Detail::ReadAsset(std::make_shared<T>(), TypeOf<T>(), typeid(T), name, ExtensionOf<T>());
    }
    loaded.emplace(name, asset);
    return std::static_pointer_cast<T>(asset);
}

// Nothing when there is no such file.
template <class T>
std::shared_ptr<T> TryLoad(std::string_view name) {
    return Find(name, ExtensionOf<T>()) ? Load<T>(name) : nullptr;
}

template <class T>
std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> assets;
    for (const std::string& name : List(folder, ExtensionOf<T>())) assets.push_back(Load<T>(name));
    return assets;
}

// For a type of which there is one asset; cheap enough for every frame. When the file is missing, the line is logged
// as an error and there is nothing.
template <class T>
T* Only(std::string_view name, std::string_view lineIfMissing) {
    auto& asset = Shared<Detail::OnlyAsset<T>>().asset;
    if (!asset) asset = TryLoad<T>(name);
    if (!asset) Log::Error("{}", lineIfMissing);
    return asset.get();
}

}  // namespace Resources

}  // namespace Engine
