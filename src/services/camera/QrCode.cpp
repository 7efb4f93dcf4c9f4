/*
 * Flattens the picture to one grey byte a pixel and lets ZXing look for QR codes only.
 */
#include "services/camera/QrCode.h"

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include "engine/render/Bitmap.h"

namespace Services {

std::optional<std::string> ReadQrCode(const Engine::Bitmap& picture) {
    if (picture.IsEmpty()) return std::nullopt;
    // Laid on white, because codes are often saved as black on nothing.
    std::vector<uint8_t> grey;
    grey.reserve(picture.Pixels().size());
    for (const Engine::Pixel& pixel : picture.Pixels()) {
        // Green counts double. Opaque black gives 255 - 255 * 255 / 255 = 0, fully transparent
        // black gives 255, and black at alpha 128 gives 127.
        grey.push_back(255 - (255 - (pixel.r + 2 * pixel.g + pixel.b) / 4) * pixel.a / 255);
    }
    const ZXing::Result code =
        ZXing::ReadBarcode({grey.data(), picture.Width(), picture.Height(), ZXing::ImageFormat::Lum},
                           ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode));
    return code.isValid() ? std::optional(code.text()) : std::nullopt;
}

}  // namespace Services
