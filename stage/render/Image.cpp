/*
 * Holds pixels as tightly packed RGBA rows and moves them in and out through SDL surfaces.
 * Decoding brings whatever format the file had to RGBA32 first, then copies it into the image's
 * own bytes, while saving wraps those bytes in a surface. Pixel access, flipping and
 * premultiplying work on the same buffer, with getPitch() as the length of a row.
 */
#include "stage/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "stage/render/Surface.h"

namespace stage {
namespace {

constexpr int kBytesPerPixel = 4;

Surface decodeSurface(const void* bytes, size_t size) {
    // SDL takes the size as an int, so larger input is refused, not truncated.
    SDL_RWops* source = size <= INT_MAX ? SDL_RWFromConstMem(bytes, static_cast<int>(size)) : nullptr;
    if (!source) return nullptr;
    // Downloaded bytes must not reach the library's many other decoders.
    Surface surface(IMG_isPNG(source) || IMG_isJPG(source) ? IMG_Load_RW(source, SDL_FALSE) : nullptr);
    // SDL_FALSE left the source open, so it is closed here whether or not the decoding worked.
    SDL_RWclose(source);
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    return Surface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

}  // namespace

// Negative sizes become 0. m_bytes is sized through getPitch(), so m_width must stay declared
// before it.
Image::Image(int width, int height, Color4 fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_bytes(static_cast<size_t>(getPitch()) * m_height) {
    if (fill == Color4()) return;
    for (size_t at = 0; at < m_bytes.size(); at += kBytesPerPixel) std::memcpy(&m_bytes[at], &fill, kBytesPerPixel);
}

std::optional<Image> Image::decode(const void* bytes, size_t size) {
    const Surface surface = decodeSurface(bytes, size);
    if (!surface) return std::nullopt;
    Image image(surface->w, surface->h);
    // The surface may pad its rows, so both pitches are given; a plain copy of the block could
    // skew the picture.
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.data(), image.getPitch());
    return image;
}

bool Image::savePng(const std::string& path) const {
    // The surface borrows the pixels without copying or freeing them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(data()), m_width, m_height,
                                                             kBytesPerPixel * 8, getPitch(), SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

int Image::getPitch() const {
    return m_width * kBytesPerPixel;
}

Color4 Image::getPixel(int x, int y) const {
    // The position must lie inside the image. In one 4 pixels wide, (2, 1) starts at byte 1 * 16 +
    // 2 * 4 = 24.
    const uint8_t* pixel = &m_bytes[y * getPitch() + x * kBytesPerPixel];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Image::setPixel(int x, int y, Color4 color) {
    std::memcpy(&m_bytes[y * getPitch() + x * kBytesPerPixel], &color, kBytesPerPixel);
}

void Image::flipVertically() {
    const size_t pitch = getPitch();
    std::vector<uint8_t> flipped(m_bytes.size());
    // With no width the buffer is empty and must not be indexed, hence the check of the pitch.
    for (int y = 0; y < m_height && pitch > 0; ++y) {
        std::memcpy(&flipped[y * pitch], &m_bytes[(m_height - 1 - y) * pitch], pitch);
    }
    m_bytes = std::move(flipped);
}

// Works in place, so a second call would darken translucent pixels again.
void Image::premultiplyAlpha() {
    // The library knows one format only, but all that matters is that alpha comes last, as it does in this one.
    constexpr Uint32 kAlphaLast = SDL_PIXELFORMAT_BGRA32;
    SDL_PremultiplyAlpha(m_width, m_height, kAlphaLast, data(), getPitch(), kAlphaLast, data(), getPitch());
}

}  // namespace stage
