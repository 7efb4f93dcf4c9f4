/*
 * Keeps the last dropped picture that could be decoded as a texture, and hands out that same
 * texture until another drop replaces it or Stop clears it.
 */
#include "services/camera/DroppedPictureCamera.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"

namespace Services {
namespace {

using namespace Engine;

constexpr uintmax_t kMaxFileBytes = 32 << 20;
// The longest side that every graphics driver takes.
constexpr int kMaxSide = 2048;

std::optional<Bitmap> ReadPicture(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::file_size(file, error) > kMaxFileBytes || error) return std::nullopt;
    std::optional<Bitmap> bitmap = Bitmap::Decode(ReadFile(file).value_or(""));
    if (!bitmap) return std::nullopt;
    // Rounds up, so the longest side fits after shrinking: 5000 pixels give 7047 / 2048 = 3, while
    // 2048 give 1 and stay as they are.
    const int factor = (std::max(bitmap->Width(), bitmap->Height()) + kMaxSide - 1) / kMaxSide;
    if (factor > 1) bitmap = bitmap->Shrunk(factor);
    return bitmap->IsEmpty() ? std::nullopt : bitmap;
}

}  // namespace

void DroppedPictureCamera::Stop() {
    isRunning = false;
    picture.reset();
}

std::shared_ptr<const Texture> DroppedPictureCamera::Picture() {
    // Files are read only in a frame that has a drop; a failed one leaves the former picture in
    // place.
    if (isRunning && !Input().DroppedFiles().empty()) {
        if (std::optional<Bitmap> bitmap = ReadPicture(Input().DroppedFiles().back())) {
            picture = std::make_shared<Texture>(std::move(*bitmap));
        } else {
            Log::Warning("The dropped file is no PNG or JPEG picture");
        }
    }
    return picture;
}

}  // namespace Services
