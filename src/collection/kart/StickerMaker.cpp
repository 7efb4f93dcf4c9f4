/*
 * Blends a sticker into a copy of a texture's pixels, then writes the copy back and sets the
 * texture on the kart's material.
 */
#include "collection/kart/StickerMaker.h"

namespace ZurazUdez {

const Registered<StickerMaker> registered;

void StickerMaker::ApplyImage(const std::shared_ptr<Texture>& base, const Texture& overlay, int x, int y) {
    Bitmap pixels = base->Pixels();
    const Bitmap& sticker = overlay.Pixels();
    // With x at -3 the columns start at 0, where the sticker is read from its column 3.
    for (int row = std::max(y, 0); row < std::min(y + sticker.Height(), pixels.Height()); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + sticker.Width(), pixels.Width()); ++column) {
            pixels.At(column, row) = Blend(pixels.ColorAt(column, row), sticker.ColorAt(column - x, row - y)).ToBytes();
        }
    }
    base->SetPixels(std::move(pixels));
    renderer->OwnMaterial()->SetTexture(base);
}

}  // namespace ZurazUdez
