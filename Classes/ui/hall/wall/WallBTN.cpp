/*
 * Shows a picture and tests touches against its pixels. Creation starts one decoding whose result
 * the texture and the touch test share, so the file is read once.
 */
#include "ui/hall/wall/WallBTN.h"

#include "stage/base/Files.h"
#include "stage/base/Log.h"
#include "stage/input/TouchListener.h"
#include "stage/render/Texture.h"
#include "stage/scene/Sprite.h"
#include "ui/common/layout/Place.h"

using namespace stage;

namespace {

constexpr uint8_t kFaintestHit = 5;

}  // namespace

bool WallBTN::init(const std::string& picture, const std::string& /*secondPicture*/) {
    std::optional<std::string> bytes = Files::read(picture);
    std::optional<DecodingImage> image = bytes ? ImageDecoder::start(std::move(*bytes)) : std::nullopt;
    if (!image) return false;
    // Taken before the image is moved into the texture. The shared future keeps the pixels within
    // reach.
    m_pixels = image->pixels;
    Sprite* sprite = Sprite::createWithTexture(Texture::create(std::move(*image), picture));
    setContentSize(sprite->getContentSize());
    kit::add(this, sprite);

    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    sprite->addTouchListener(listener);
    return true;
}

bool WallBTN::onTouchBegan(const Touch& touch) {
    const Vec2 point = convertToNodeSpace(touch.getLocation());
    const Size size = getContentSize();
    // Node coordinates count from the bottom, pixel rows from the top: at height 100, a point at y
    // 99.5 falls in row 0.
    const float fromTop = size.height - point.y;
    if (point.x < 0 || point.x >= size.width || fromTop < 0 || fromTop >= size.height) return false;
    // Waits if the decoding is still running; a failed one claims no touch.
    const std::optional<Image>& image = m_pixels.get();
    if (!image) return false;
    const uint8_t alpha = image->getPixel(static_cast<int>(point.x), static_cast<int>(fromTop)).a;
    log("pixc.a = %d", alpha);
    return alpha >= kFaintestHit;
}
