/*
 * Keeps pictures and render targets in OpenGL textures, and reads targets back into bitmaps.
 * Bitmaps hold straight alpha and textures premultiplied, so Upload multiplies on the way in and
 * ReadBand divides on the way out. An Image takes the pending changes from its texture whenever it
 * is bound. A Target draws either straight into its textures or into multisampled buffers made on
 * first demand, and Resolve copies those samples into the textures before they are read or drawn
 * over.
 */
#include "engine/render/gl/Image.h"

namespace Engine::Gl {
namespace {

constexpr int kSamples = 4;
// These budgets bind only temporary render textures; others are held to the device's largest
// texture size alone.
constexpr int kTemporaryPixelsInSoftware = 1'500'000;
constexpr int kTemporaryPixels = 6'000'000;
constexpr int kShrunkRowsPerBand = 32;

// Most pixels of a drawing are clear or opaque, which premultiplying leaves as they are.
void AddPremultiplied(std::span<const Pixel> source, std::vector<Pixel>& pixels) {
    for (const Pixel& pixel : source) {
        if (pixel.a == UINT8_MAX) {
            pixels.push_back(pixel);
        } else if (pixel.a == 0) {
            pixels.emplace_back(0);
        } else {
            // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100. The
            // result never exceeds alpha.
            pixels.emplace_back((glm::ivec3(pixel) * int{pixel.a} + 127) / 255, pixel.a);
        }
    }
}

// True for an empty box, so a caller for whom that matters must test for emptiness first.
bool AllOpaque(const Bitmap& bitmap, PixelBox box) {
    for (int y = box.min.y; y < box.max.y; ++y) {
        const auto row = bitmap.Pixels().subspan(y * bitmap.Width() + box.min.x, box.max.x - box.min.x);
        if (!std::ranges::all_of(row, [](const Pixel& pixel) { return pixel.a == UINT8_MAX; })) return false;
    }
    return true;
}

// Counts the levels down to 1x1: a longer side of 300 gives 9 (300, 150, 75, 37, 18, 9, 4, 2, 1).
int LevelCount(Vec2i size, Sampling sampling) {
    return sampling.filter == TextureFilter::Mipmaps ? std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)))
                                                     : 1;
}

// Each pixel of the smaller level is the mean of the pixels of the larger that it covers: two by two, or three
// along a side that is odd.
std::vector<Pixel> Halved(std::span<const Pixel> pixels, Vec2i size, Vec2i half) {
    // The first pixel rounds down and the end rounds up, so neighbours share a pixel on an odd
    // side: from 5 to 2, the first covers 0 to 2 and the second 2 to 4. A side already 1 long
    // covers its one pixel.
    const auto cover = [](int i, int from, int to) { return Vec2i(i * from / to, ((i + 1) * from + to - 1) / to); };
    std::vector<Pixel> small(static_cast<size_t>(half.x) * half.y);
    if (size == half * 2) {
        // Each is the mean of two by two, as below, with less to work out: most levels are so.
        for (int y = 0; y < half.y; ++y) {
            const Pixel* above = &pixels[2 * y * size.x];
            const Pixel* below = above + size.x;
            for (int x = 0; x < half.x; ++x) {
                const glm::ivec4 sum = glm::ivec4(above[2 * x]) + glm::ivec4(above[2 * x + 1]) +
                                       glm::ivec4(below[2 * x]) + glm::ivec4(below[2 * x + 1]);
                // Adding 2 rounds to the nearest, so a sum of 10 gives 3. The pixels are already
                // premultiplied, so clear ones bring no colour into the mean.
                small[y * half.x + x] = Pixel((sum + 2) / 4);
            }
        }
        return small;
    }
    for (int y = 0; y < half.y; ++y) {
        const Vec2i rows = cover(y, size.y, half.y);
        for (int x = 0; x < half.x; ++x) {
            const Vec2i columns = cover(x, size.x, half.x);
            glm::ivec4 sum(0);
            for (int row = rows.x; row < rows.y; ++row) {
                for (int column = columns.x; column < columns.y; ++column)
                    sum += glm::ivec4(pixels[row * size.x + column]);
            }
            const int count = (rows.y - rows.x) * (columns.y - columns.x);
            small[y * half.x + x] = Pixel((sum + count / 2) / count);
        }
    }
    return small;
}

// The box of the bitmap goes to `corner` of the texture. The smaller levels are made here and not by the driver, which
// in software first builds a program for the work; each is made again from all the pixels.
void Upload(const Bitmap& bitmap, PixelBox box, Vec2i corner, Sampling sampling) {
    const int levels = bitmap.IsEmpty() ? 1 : LevelCount(bitmap.Size(), sampling);
    if (levels > 1) box = {{0, 0}, bitmap.Size()};
    if (box.IsEmpty()) return;
    const Vec2i size = box.max - box.min;
    std::vector<Pixel> pixels;
    pixels.reserve(static_cast<size_t>(size.x) * size.y);
    for (int y = box.min.y; y < box.max.y; ++y)
        AddPremultiplied(bitmap.Pixels().subspan(y * bitmap.Width() + box.min.x, size.x), pixels);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    Vec2i levelSize = size;
    for (int level = 1; level < levels; ++level) {
        // OpenGL sizes the levels by the same rule, halving downwards but never below 1, so each
        // level fills its storage exactly: 5x1, 2x1, 1x1.
        const Vec2i half = glm::max(levelSize / 2, 1);
        pixels = Halved(pixels, levelSize, half);
        levelSize = half;
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, half.x, half.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
}

void Upload(const Bitmap& bitmap, PixelBox box, Sampling sampling) {
    Upload(bitmap, box, box.min, sampling);
}

// What falls outside the sheet is dropped.
void Upload(const Texture::Piece& piece, Vec2i sheetSize, Sampling sampling) {
    // Clips in sheet coordinates, then takes the corner off again to find the part of the piece.
    // An 8x8 piece at (-2, 0) is cut to (0, 0)-(6, 8) on the sheet, which is (2, 0)-(8, 8) of its
    // own pixels.
    const Vec2i min = glm::clamp(piece.corner, Vec2i(0), sheetSize);
    const Vec2i max = glm::clamp(piece.corner + piece.pixels.Size(), Vec2i(0), sheetSize);
    Upload(piece.pixels, {min - piece.corner, max - piece.corner}, min, sampling);
}

// Leaves the new texture bound, which the uploads in Image's constructor rely on. The storage is
// fixed from here on and neither side may be 0, hence the callers' maximum with 1.
GLuint MakeTexture(GLenum format, Vec2i size, Sampling sampling, const Context& context) {
    const int levels = LevelCount(size, sampling);
    const GLint filter = sampling.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint mipmapFilter = context.software ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    const GLint wrap = sampling.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    // Mipmaps serve only when shrinking, and a texture with a single level takes the plain filter
    // even if mipmaps were asked for.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? mipmapFilter : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return name;
}

Vec2i AffordableSize(const RenderTexture& texture, const Context& context) {
    Vec2i size = glm::max(texture.Size(), 1);
    const int budget = context.software ? kTemporaryPixelsInSoftware : kTemporaryPixels;
    // The side test comes first, so the product is worked out only for sides within the limit. In
    // software a temporary 1920x1080 has 2,073,600 pixels, over budget, and becomes 960x540. The
    // limit must be at least 1, since halving stops there.
    while (std::max(size.x, size.y) > context.maxTextureSize || (texture.IsTemporary() && size.x * size.y > budget)) {
        size = glm::max(size / 2, 1);
    }
    return size;
}

// A band of rows from the top, in straight alpha.
Bitmap ReadBand(Vec2i size, int top, int rows) {
    Bitmap band({size.x, rows});
    // Reads from the framebuffer bound for reading, whose rows count from the bottom: with a
    // height of 100, the top 32 rows start at 68. The loop below then turns the band the right way
    // up.
    glReadPixels(0, size.y - top - rows, size.x, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.Pixels().data());
    for (int y = 0; y < rows / 2; ++y) {
        std::swap_ranges(&band.At(0, y), &band.At(0, y) + size.x, &band.At(0, rows - 1 - y));
    }
    for (Pixel& pixel : band.Pixels()) {
        // Light that was added over nothing has no alpha of its own.
        const int alpha = std::max({pixel.r, pixel.g, pixel.b, pixel.a});
        // Alpha is now at least as large as every channel, so the division cannot pass 255: (100,
        // 50, 0) with alpha 0 becomes (255, 127, 0) with alpha 100.
        if (alpha > 0 && alpha < 255) pixel = Pixel(glm::ivec3(pixel) * 255 / alpha, alpha);
        pixel.a = alpha;
    }
    return band;
}

}  // namespace

Image::Image(const std::shared_ptr<const Context>& context, const Texture& texture)
    : GpuObject(context), source(texture) {
    if (texture.IsSheet()) {
        size = glm::max(texture.Size(), 1);
        name = MakeTexture(GL_RGBA8, size, texture.GetSampling(), *context);
        UploadChanges(texture);
    } else {
        const Bitmap& bitmap = texture.Pixels();
        size = glm::max(bitmap.Size(), 1);
        name = MakeTexture(GL_RGBA8, size, texture.GetSampling(), *context);
        // The result is dropped because the whole picture is uploaded below; left pending, the
        // change would be sent again at the first Bind.
        texture.TakeChangedBox();
        const PixelBox whole{{0, 0}, bitmap.Size()};
        // AllOpaque holds for an empty box, so an empty picture is ruled out first.
        opaque = !whole.IsEmpty() && AllOpaque(bitmap, whole);
        Upload(bitmap, whole, texture.GetSampling());
        // Comes last, as `bitmap` is a reference to the texture's own pixels.
        texture.ReleasePixels();
    }
    // A bare pointer, which the destructor must take out again while the context lives.
    context->images.insert(this);
}

Image::~Image() {
    const std::shared_ptr<const Context> context = LiveContext();
    if (!context) return;
    context->images.erase(this);
    glDeleteTextures(1, &name);
}

void Image::Bind(const Texture& texture) {
    // Bound before the upload, which writes to whichever texture is current.
    glBindTexture(GL_TEXTURE_2D, name);
    UploadChanges(texture);
}

void Image::UploadChanges(const Texture& texture) {
    for (const Texture::Piece& piece : texture.TakePieces()) Upload(piece, texture.Size(), texture.GetSampling());
    const PixelBox changed = texture.TakeChangedBox();
    if (changed.IsEmpty()) return;
    const Bitmap& bitmap = texture.Pixels();
    // A picture that is opaque again all over is not known to be so until it is uploaded whole.
    const bool whole = changed.min == Vec2i(0) && changed.max == bitmap.Size();
    opaque = (whole || opaque) && AllOpaque(bitmap, changed);
    // Each level of a texture with mipmaps is made again from all of it, as Upload knows.
    Upload(bitmap, changed, texture.GetSampling());
    texture.ReleasePixels();
}

Target::Target(const std::shared_ptr<const Context>& context, const RenderTexture& texture)
    : GpuObject(context), size(AffordableSize(texture, *context)) {
    color = MakeTexture(GL_RGBA8, size, {}, *context);
    // OpenGL ES cannot filter depth linearly, so any other filter would leave this texture
    // incomplete for sampling.
    depth = MakeTexture(GL_DEPTH_COMPONENT24, size, {TextureFilter::Nearest}, *context);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    // New storage has undefined contents, so colour starts out clear. Depth is not cleared here.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

Target::~Target() {
    if (!IsAlive()) return;
    // OpenGL ignores the name 0, so a target that never had samples needs no test.
    for (GLuint name : {framebuffer, sampledFramebuffer}) glDeleteFramebuffers(1, &name);
    for (GLuint name : {sampledColor, sampledDepth}) glDeleteRenderbuffers(1, &name);
    for (GLuint name : {color, depth}) glDeleteTextures(1, &name);
}

void Target::AddSamples() {
    glGenFramebuffers(1, &sampledFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, sampledFramebuffer);
    const auto attach = [&](GLuint& name, GLenum format, GLenum attachment) {
        glGenRenderbuffers(1, &name);
        glBindRenderbuffer(GL_RENDERBUFFER, name);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, name);
    };
    // The formats match those of the textures, as a multisampled blit in OpenGL ES requires.
    attach(sampledColor, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(sampledDepth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void Target::BindForDrawing(bool multisampled) {
    if (multisampled && !sampledFramebuffer) AddSamples();
    // Before the flag is overwritten, since Resolve reads it. Plain drawing then continues over
    // what the samples held. Nothing is copied the other way: samples start from their own
    // contents, and the next Resolve replaces the whole plain framebuffer.
    if (!multisampled) Resolve();
    unresolved = multisampled;
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled ? sampledFramebuffer : framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void Target::Resolve() {
    // Clearing the flag makes repeated calls free. A real resolve changes both framebuffer
    // bindings, so callers bind theirs afterwards.
    if (!std::exchange(unresolved, false)) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampledFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
}

void Target::BindForReading() {
    Resolve();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
}

void Target::CopyFrom(Target& source, Rect area) {
    const auto pixels = [&](const Target& target) {
        // The area is in fractions of a target, scaled by each one's own size: 0.25 to 0.75 across
        // is 200 to 600 in a width of 800 and 100 to 300 in one of 400.
        return glm::ivec4(glm::round(Vec4(area.min, area.max) * Vec4(target.size, target.size)));
    };
    const glm::ivec4 from = pixels(source), to = pixels(*this);
    source.BindForReading();
    // After BindForReading, which may resolve the source and so change the draw binding.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(from.x, from.y, from.z, from.w, to.x, to.y, to.z, to.w, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Target::Read(int shrink) {
    BindForReading();
    if (shrink <= 1) return ReadBand(size, 0, size.y);
    // Band by band, so that a large target never needs a copy of all its pixels.
    const int bandRows = shrink * kShrunkRowsPerBand;
    Bitmap shrunk(size / shrink);
    for (int top = 0; top + shrink <= size.y; top += bandRows) {
        // Rows that do not fill a whole shrunk row are left out, and bands are multiples of
        // `shrink`, so no shrunk row straddles two. Height 1000 shrunk by 3 uses 999 rows: ten
        // bands of 96, then 39, giving 333 rows.
        const int rows = std::min(bandRows, size.y / shrink * shrink - top);
        shrunk.Paste(ReadBand(size, top, rows).Shrunk(shrink), {0, top / shrink});
    }
    return shrunk;
}

}  // namespace Engine::Gl
