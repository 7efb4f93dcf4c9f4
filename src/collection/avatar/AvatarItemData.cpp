// An avatar item whose variants are regions of one texture. The editor does not use it: its items are a skin's
// features.
#include "engine/Vocabulary.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace ZurazUdez {

// GenerateID writes these names into an item's ID, so renaming one changes the IDs that are
// generated from then on.
enum class AvatarCategory { Hats, TShirts, Pants, Mouth, Hair, Glasses };

// One look of an item: the part of the shared texture that begins at its uvCoordinates.
struct AvatarItemVariant {
    static void Describe(Schema<AvatarItemVariant>& schema) {
        schema.Field("id", &AvatarItemVariant::id)
            .Field("name", &AvatarItemVariant::name)
            .Field("color", &AvatarItemVariant::color)
            .Field("uvCoordinates", &AvatarItemVariant::uvCoordinates);
    }

    std::string id, name;
    Color color;
    Vec2 uvCoordinates;
};

class AvatarItemData : public Component {
public:
    static void Describe(Schema<AvatarItemData>& schema) {
        schema.Field("AvatarItemID", &AvatarItemData::AvatarItemID)
            .Field("variantChoice", &AvatarItemData::variantChoice)
            .Field("AvatarItemCategory", &AvatarItemData::AvatarItemCategory)
            .Field("AvatarItemName", &AvatarItemData::AvatarItemName)
            .Field("AvatarItemTexture", &AvatarItemData::AvatarItemTexture)
            .Field("variants", &AvatarItemData::variants);
        schema.Method("GenerateID", &AvatarItemData::GenerateID)
            .Method("ChangeVariant", &AvatarItemData::ChangeVariant);
    }

    // Stores the ID as well as returning it: category Hats and name Cap give "Hats-Cap". Two items
    // that share both get the same ID, and a later change of name or category leaves the old ID
    // until this runs again.
    std::string GenerateID() {
        return AvatarItemID = fmt::format("{}-{}", EnumName(AvatarItemCategory), AvatarItemName);
    }

    void ChangeVariant() {
        auto* renderer = GetComponent<MeshRenderer>();
        // Tested before the index moves, so a call that can show nothing does not change the
        // choice either.
        if (variants.empty() || !renderer) return;
        // Goes round the list: with 3 variants, index 2 becomes 3 and then 0. From the default of
        // 0, the first call shows the second variant, or the same one again if it is alone.
        if (++variantChoice >= std::ssize(variants)) variantChoice = 0;
        renderer->OwnMaterial()->SetTextureOffset(variants.at(variantChoice).uvCoordinates);
    }

private:
    std::string AvatarItemID, AvatarItemName;
    AvatarCategory AvatarItemCategory = AvatarCategory::Hats;
    std::shared_ptr<const Texture> AvatarItemTexture;
    std::vector<AvatarItemVariant> variants;
    int variantChoice = 0;
};

const Registered<AvatarItemData> registered;

}  // namespace ZurazUdez
