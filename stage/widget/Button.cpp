/*
 * Stacks three pictures and an optional title, and shows one picture at a time. Loading a normal
 * or disabled picture, resizing and switching the stretching end in arrangeParts, which fits the
 * pictures to the content size, centres the title and calls updateLook. updateLook picks the
 * picture from the bright and highlighted states, then sets the tint and the zoom.
 */
#include "stage/widget/Button.h"

#include <utility>

#include "stage/action/Tweens.h"
#include "stage/text/Label.h"
#include "stage/widget/WidgetPicture.h"

namespace stage {
namespace {

constexpr float kPressedScale = 1.08f;
constexpr float kZoomSeconds = 0.05f;
constexpr float kDefaultTitleSize = 24;

}  // namespace

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    Button* button = stage::create<Button>();
    button->loadTextures(normal, pressed, disabled);
    return button;
}

Button::Button()
    : m_normal(WidgetPicture::addTo(*this)),
      m_pressed(WidgetPicture::addTo(*this)),
      m_disabled(WidgetPicture::addTo(*this)) {
    setTouchEnabled(true);
}

// The normal picture comes last because loadTextureNormal sets the size and arranges all the
// parts, so one pass covers the other two as well.
void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    m_pressed->load(pressed);
    m_disabled->load(disabled);
    loadTextureNormal(normal);
}

void Button::loadTextureNormal(const std::string& file) {
    m_normal->load(file);
    // With stretching on and a size of 200x60, a new 50x50 picture leaves 200x60; with stretching
    // off the button becomes 50x50. A picture that did not load leaves the size as it was.
    const bool keepsSize = m_stretches && getContentSize() != Size();
    if (m_normal->isLoaded() && !keepsSize) Widget::setContentSize(m_normal->getNaturalSize());
    arrangeParts();
}

void Button::loadTextureDisabled(const std::string& file) {
    m_disabled->load(file);
    arrangeParts();
}

void Button::setScale9Enabled(bool enabled) {
    m_stretches = enabled;
    arrangeParts();
}

void Button::setFlippedX(bool flipped) {
    for (WidgetPicture* picture : {m_normal, m_pressed, m_disabled}) picture->setFlippedX(flipped);
}

void Button::setTitleText(const std::string& text) {
    getTitleLabel()->setString(text);
}

void Button::setTitleFontName(const std::string& fontFile) {
    Label* title = getTitleLabel();
    title->setFont(fontFile, title->getFontSize());
}

void Button::setTitleFontSize(float fontSize) {
    getTitleLabel()->setFontSize(fontSize);
}

void Button::setTitleColor(const Color3& color) {
    getTitleLabel()->setTextColor(color);
}

Label* Button::getTitleLabel() {
    if (!m_title) {
        m_title = Label::createWithTTF("", "", kDefaultTitleSize);
        addPart(m_title);
        // Centres the new title at once, since no size change may follow.
        arrangeParts();
    }
    return m_title;
}

void Button::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    arrangeParts();
}

void Button::updateLook() {
    const WidgetPicture* shown = pictureForState();
    for (WidgetPicture* picture : {m_normal, m_pressed, m_disabled}) picture->setVisible(picture == shown);
    // Only the normal picture is dimmed: it stands in when no disabled picture is loaded, while a
    // loaded one shows in its own colours.
    m_normal->setColor(isBright() ? color::kWhite : kDimmed);
    setZoomed(m_zoomsWhenPressed && isBright() && isHighlighted());
}

WidgetPicture* Button::pictureForState() const {
    if (!isBright()) return m_disabled->isLoaded() ? m_disabled : m_normal;
    return isHighlighted() && m_pressed->isLoaded() ? m_pressed : m_normal;
}

void Button::arrangeParts() {
    for (WidgetPicture* picture : {m_normal, m_pressed, m_disabled}) picture->fitOwner(m_stretches);
    if (m_title) m_title->setPosition(getContentSize().center());
    updateLook();
}

// Shrinking is not animated: the tap often takes the button out of the scene, which would freeze it half way.
void Button::setZoomed(bool zoomed) {
    // updateLook runs after many changes, so only a real change of state gets past here; otherwise
    // each call would restart the growth.
    if (std::exchange(m_zoomed, zoomed) == zoomed) return;
    for (Node* part : getParts()) {
        // A growth still running would go on changing the scale after the reset to 1.
        part->stopAllActions();
        part->setScale(1);
        if (zoomed) part->runAction(ScaleTo::create(kZoomSeconds, kPressedScale));
    }
}

}  // namespace stage
