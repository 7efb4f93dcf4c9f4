// The player's picture on the social network.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/ui/Image.h"

namespace ZurazUdez {

// Shows it, if there is one, on the object tagged "profilePic" and on these images.
Routine ShowSocialPicture(std::vector<Ref<Image>> images = {});

}  // namespace ZurazUdez
