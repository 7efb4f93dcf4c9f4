/*
 * Fetches a square picture of 100 by 100 and puts it on the given images and the tagged one;
 * without a picture, they all keep what they show.
 */
#include "app/account/SocialPicture.h"

#include "engine/render/Sprite.h"
#include "services/Phone.h"

namespace ZurazUdez {

Routine ShowSocialPicture(std::vector<Ref<Image>> images) {
    const std::shared_ptr<const Texture> picture =
        co_await Services::Phone().signIn->FetchSocialPicture("/me/picture?type=square&height=100&width=100");
    Log::Debug("DownloadProfilePicture: {}", picture ? "a picture" : "no picture");
    if (!picture) co_return;
    if (const SceneObject* tagged = FindObjectWithTag("profilePic"))
        images.push_back(&tagged->RequireComponent<Image>());
    // One sprite is shared by all the images, so the texture is wrapped once.
    const auto sprite = std::make_shared<Sprite>(Sprite{picture});
    for (Image* image : images) image->SetSprite(sprite);
}

}  // namespace ZurazUdez
