/*
 * Keeps a picture's pixels until its first draw, then hands them to the GL and lets them go. A
 * texture starts with straight pixels, a decode under way, or blank. bind() uploads what it has,
 * while the atlas takes the pixels through usePixels() to write them into a sheet. A handle counts
 * only while m_context equals the shared sm_context, so forgetContext() makes all earlier handles
 * stale at once.
 */
#include "stage/render/Texture.h"

#include <GLES2/gl2.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <utility>

#include "stage/app/Director.h"
#include "stage/render/TextureCache.h"

namespace stage {

Texture* Texture::create(Image image, std::string name) {
    return autoreleased(new Texture(std::move(image), std::move(name)));
}

Texture* Texture::create(DecodingImage image, std::string name) {
    return autoreleased(new Texture(std::move(image), std::move(name)));
}

Texture* Texture::createWithData(const void* bytes, size_t size, std::string name) {
    return createWithData(std::string(static_cast<const char*>(bytes), size), std::move(name));
}

Texture* Texture::createWithData(std::string bytes, std::string name) {
    std::optional<DecodingImage> image = ImageDecoder::start(std::move(bytes));
    return image ? create(std::move(*image), std::move(name)) : nullptr;
}

Texture* Texture::load(const std::string& file) {
    return Director::getInstance()->getTextureCache()->load(file);
}

Texture::Texture(Image image, std::string name)
    : m_name(std::move(name)), m_width(image.getWidth()), m_height(image.getHeight()), m_pending(std::move(image)) {}

Texture::Texture(DecodingImage image, std::string name)
    : m_name(std::move(name)), m_width(image.width), m_height(image.height), m_decoding(std::move(image.pixels)) {}

Texture::Texture(int width, int height, Contents contents)
    : m_width(width), m_height(height), m_blank(true), m_clear(contents == Contents::Clear) {}

// A handle from an earlier context is left alone, since its number may now name another texture. A
// texture never uploaded has context 0, while sm_context starts at 1.
Texture::~Texture() {
    if (m_sheet) m_sheet->release(m_room);
    if (m_context == sm_context) glDeleteTextures(1, &m_handle);
}

bool Texture::bind() {
    if (m_context == sm_context) {
        glBindTexture(GL_TEXTURE_2D, m_handle);
        return true;
    }
    return upload();
}

bool Texture::awaitsUpload() const {
    return m_context != sm_context && (m_blank || !m_pending.isEmpty() || m_decoding.valid());
}

// A blank texture has no pixels to send early. The wait of zero seconds only polls the decoder.
bool Texture::isReadyToUpload() const {
    if (!awaitsUpload() || m_blank) return false;
    return !m_decoding.valid() || m_decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool Texture::canShareASheet() const {
    return !m_sheet && !m_blank && awaitsUpload() && TextureAtlas::fits(m_width, m_height);
}

void Texture::placeOnSheet(TextureSheet* sheet, const TextureSheet::Room& room) {
    m_sheet = sheet;
    m_room = room;
}

// Both members are emptied first, so a second call finds nothing and returns false. The locals own
// the pixels while `use` runs, so it must not keep the pointer. Only straight pixels are
// premultiplied here; decoded ones are passed on as they are.
bool Texture::usePixels(const std::function<void(const void* pixels)>& use) {
    Image straight = std::exchange(m_pending, {});
    const std::shared_future<std::optional<Image>> decoding = std::exchange(m_decoding, {});
    const void* pixels = nullptr;
    if (!straight.isEmpty()) {
        straight.premultiplyAlpha();
        pixels = straight.data();
    } else if (decoding.valid()) {
        pixels = decoding.get() ? decoding.get()->data() : nullptr;
        if (!pixels) Director::getInstance()->getTextureCache()->reportMissing(m_name);
    }
    if (pixels) use(pixels);
    return pixels != nullptr;
}

bool Texture::upload() {
    // The flag is spent on the first upload. After the context is lost there are no pixels to fall
    // back on, and bind() returns false.
    if (!std::exchange(m_blank, false)) {
        return usePixels([&](const void* pixels) { createHandle(pixels); });
    }
    // Memory from calloc is clear without being written, so a blank page costs no pass of its own over it.
    const std::unique_ptr<void, decltype(&std::free)> zeros(
        m_clear ? std::calloc(static_cast<size_t>(m_width) * m_height, 4) : nullptr, std::free);
    createHandle(zeros.get());
    return true;
}

void Texture::createHandle(const void* pixels) {
    m_context = sm_context;
    glGenTextures(1, &m_handle);
    glBindTexture(GL_TEXTURE_2D, m_handle);
    // The default filter needs mipmaps, which are not made here, and plain ES 2 samples sizes that
    // are not powers of two only with clamped edges. Without these lines the texture could read as
    // black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

// bind() creates the storage first if need be. The region must lie within the texture, or GL
// rejects the write.
void Texture::replaceRegion(int x, int y, Image image) {
    if (image.isEmpty() || !bind()) return;
    image.premultiplyAlpha();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.getWidth(), image.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE,
                    image.data());
}

void Texture::forgetContext() {
    ++sm_context;
}

}  // namespace stage
