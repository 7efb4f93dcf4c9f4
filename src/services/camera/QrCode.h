// Finding and reading a QR code in a picture.
#pragma once

#include <optional>
#include <string>

namespace Engine {
class Bitmap;
}

namespace Services {

// The text as UTF-8; nothing when the picture shows no readable code. May throw std::exception.
std::optional<std::string> ReadQrCode(const Engine::Bitmap& picture);

}  // namespace Services
