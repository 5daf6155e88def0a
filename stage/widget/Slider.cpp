/*
 * Shows a whole percentage as a cropped progress picture and a ball on a bar, and sets it from the
 * finger's position. Touches go to follow(), which turns the position into a percentage, calls
 * setPercent() and then tells the listener. Changes of size, picture or percentage end in
 * updateLook(), which places the parts anew.
 */
#include "stage/widget/Slider.h"

#include <algorithm>
#include <cmath>

#include "stage/widget/WidgetPicture.h"

namespace stage {
namespace {

constexpr int kFull = 100;
constexpr int kBallZOrder = 1;

}  // namespace

Slider* Slider::create() {
    return stage::create<Slider>();
}

Slider::Slider()
    : m_bar(WidgetPicture::addTo(*this)),
      m_progress(Sprite::create()),
      m_ball(WidgetPicture::addTo(*this)),
      m_ballPressed(WidgetPicture::addTo(*this)) {
    m_progress->setAnchorPoint(kAnchorMiddleLeft);
    addPart(m_progress);
    m_ball->setLocalZOrder(kBallZOrder);
    m_ballPressed->setLocalZOrder(kBallZOrder);
    setTouchEnabled(true);
    setPropagateTouchEvents(false);
}

void Slider::loadBarTexture(const std::string& file) {
    m_bar->load(file);
    setContentSize(m_bar->getNaturalSize());
}

void Slider::loadProgressBarTexture(const std::string& file) {
    m_progress->setTexture(file);
    // Stored before updateLook() crops the sprite, because each crop is computed from the full
    // picture.
    m_progressSize = m_progress->getContentSize();
    updateLook();
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed) {
    m_ball->load(normal);
    m_ballPressed->load(pressed);
    updateLook();
}

void Slider::setPercent(int percent) {
    m_percent = std::clamp(percent, 0, kFull);
    updateLook();
}

void Slider::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    m_bar->fitOwner(false);
    updateLook();
}

bool Slider::onTouchBegan(const Touch& touch) {
    if (!Widget::onTouchBegan(touch)) return false;
    follow(touch);
    return true;
}

void Slider::onTouchMoved(const Touch& touch) {
    Widget::onTouchMoved(touch);
    follow(touch);
}

// A bar is too thin to hit, so the whole path of the ball counts.
Rect Slider::getTouchArea() const {
    const Size bar = getContentSize();
    const Size ball = m_ball->getNaturalSize();
    // Adds half a ball at either end: a bar of 200x10 with a ball of 40x40 can be touched over
    // 240x40.
    return Rect::centeredAt(bar.center(), {bar.width + ball.width, std::max(bar.height, ball.height)});
}

void Slider::updateLook() {
    const Size size = getContentSize();
    const float share = static_cast<float>(m_percent) / kFull;
    m_progress->setTextureRect({0, 0, m_progressSize.width * share, m_progressSize.height});
    // The full picture is centred on the bar and the sprite is anchored at its left edge, so that
    // edge stays put while the crop grows.
    m_progress->setPosition((size.width - m_progressSize.width) / 2, size.height / 2);

    // Without a loaded pressed picture the normal ball stays visible during a touch.
    const WidgetPicture* shown = isHighlighted() && m_ballPressed->isLoaded() ? m_ballPressed : m_ball;
    for (WidgetPicture* ball : {m_ball, m_ballPressed}) {
        ball->setPosition(size.width * share, size.height / 2);
        ball->setVisible(ball == shown);
        ball->setColor(isBright() ? color::kWhite : kDimmed);
    }
}

void Slider::follow(const Touch& touch) {
    const float width = getContentSize().width;
    // Keeps the division below from meeting a width of 0.
    if (width <= 0) return;
    const float share = std::clamp(convertToNodeSpace(touch.getLocation()).x / width, 0.0f, 1.0f);
    // Rounds to the nearest percent: x = 75 on a width of 200 is 37.5 and gives 38. Moves within
    // the same percent end at the next line and fire no event.
    const int percent = static_cast<int>(std::lround(share * kFull));
    if (percent == m_percent) return;
    setPercent(percent);
    if (const Callback callback = m_callback) callback(this, EventType::PercentChanged);
}

}  // namespace stage
