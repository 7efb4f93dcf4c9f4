// The avatar's look: its features in order, and the skin string in which saves, ghosts and the arena carry it.
// The string is Base64 of four bytes a feature: red, green, blue, and the variation's index plus 1.
#pragma once

#include "collection/avatar/AvatarSkinFeature.h"

namespace Framework::inline Avatar {

struct AvatarSkin {
    static void Describe(Schema<AvatarSkin>& schema);
    static std::shared_ptr<AvatarSkin> Default();

    void Init();

    std::string GetSerializedFeatures() const;
    // False, and nothing changes, when it is malformed. A short string leaves the last features as they are, and an
    // index that names no item gives the feature's first.
    [[nodiscard]] bool SetSerializedFeatures(std::string_view skinString);

    // Nothing, or -1, when there is none of that name.
    AvatarSkinFeature* GetFeature(std::string_view name) const;
    int GetFeatureIndex(std::string_view name) const;
    int totalFeatureVariations() const;

    std::vector<std::shared_ptr<AvatarSkinFeature>> features;
};

}  // namespace Framework::inline Avatar
