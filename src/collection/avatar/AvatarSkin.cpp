/*
 * Turns the features' colors and variations into the skin string and back. Features are matched to
 * the string by position, not by name, so reordering the list changes what stored strings mean.
 */
#include "collection/avatar/AvatarSkin.h"

#include "engine/core/Base64.h"
#include "framework/general/Conversion.h"

namespace Framework::inline Avatar {

namespace {

// Clamped first, so the result fits a byte: 0.2 gives 51, and 1.2 gives 255.
int ToByte(float channel) {
    return RoundToInt(Clamp01(channel) * 255);
}

const Registered<AvatarSkin> registered;

}  // namespace

void AvatarSkin::Describe(Schema<AvatarSkin>& schema) {
    schema.Required("features", &AvatarSkin::features);
}

std::shared_ptr<AvatarSkin> AvatarSkin::Default() {
    return Resources::Load<AvatarSkin>("Avatar Skin");
}

void AvatarSkin::Init() {
    for (const auto& feature : features) feature->Init();
}

std::string AvatarSkin::GetSerializedFeatures() const {
    std::vector<Color32> groups;
    for (const auto& feature : features) {
        const Color color = feature->GetColor();
        // The fourth byte holds the variation, not an opacity. Variation 2 is written as 3, and
        // the highest index that fits is 254.
        groups.emplace_back(ToByte(color.r), ToByte(color.g), ToByte(color.b), feature->VariationIndex() + 1);
    }
    return ToBase64(Conversion::Color32ListToByteArray(groups));
}

bool AvatarSkin::SetSerializedFeatures(std::string_view skinString) {
    const std::optional<std::string> bytes = FromBase64(skinString);
    const auto groups = bytes ? Conversion::Color32ListFromByteArray(*bytes) : std::nullopt;
    if (!groups) return false;
    // The shorter list sets the end, so groups beyond the last feature are ignored.
    for (size_t i = 0; i < std::min(features.size(), groups->size()); ++i) {
        AvatarSkinFeature& feature = *features[i];
        const Color32 group = (*groups)[i];
        // A fourth byte of 3 asks for variation 2, and 0 for -1. The variation is turned into an
        // item's index to be checked against the list, then back again.
        const int item = feature.ItemIndexOf(group.a - 1);
        feature.SetVariationIndex(feature.VariationIndexOf(item >= 0 && item < std::ssize(feature.items) ? item : 0));
        // After Init this also recolors the features linked to this one. A linked feature further
        // down the list then gets its own color from its own group, while one further up keeps the
        // color passed on here.
        feature.SetColor(Color::FromBytes(group.r, group.g, group.b));
    }
    return true;
}

AvatarSkinFeature* AvatarSkin::GetFeature(std::string_view name) const {
    const int index = GetFeatureIndex(name);
    return index < 0 ? nullptr : features[index].get();
}

int AvatarSkin::GetFeatureIndex(std::string_view name) const {
    // If two features share a name, the first is found.
    const auto found = std::ranges::find(features, name, &AvatarSkinFeature::name);
    return found == features.end() ? -1 : static_cast<int>(found - features.begin());
}

int AvatarSkin::totalFeatureVariations() const {
    int total = 0;
    for (const auto& feature : features) total += static_cast<int>(feature->items.size());
    return total;
}

}  // namespace Framework::inline Avatar
