// A soft round shadow on the road below its object, fading with height. The scene's BlobShadowRenderer draws it, and
// the road is looked for only then.
#pragma once

#include "engine/Vocabulary.h"
#include "framework/general/OptimizedGameObject.h"

namespace ZurazUdez {

class BlobShadowRenderer;

class BlobShadow : public OptimizedGameObject {
public:
    static void Describe(Schema<BlobShadow>& schema);

    void UpdatePosition();
    // Does so if it follows its object, or if that has been put somewhere new.
    void Refresh();
    Bounds GetMaxBounds() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // On the road.
    Vec3 position, normal = kUp;
    // 1 just above the road, and 0 or less high over it or where there is none.
    float intensity = 1;
    // Half its width in x, and half its length in z.
    Vec3 size{1};
    // From the object to where the search for the road starts.
    Vec3 offset = kUp;
    bool update = false;

private:
    Ref<BlobShadowRenderer> blobSHadowRenderer;
    bool placed = false;
};

}  // namespace ZurazUdez
