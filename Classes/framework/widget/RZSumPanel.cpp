#include "framework/widget/RZSumPanel.h"

using namespace stage;

namespace {

Vec2 centerFromTopLeft(const Vec2& corner, const Size& size) {
    return {corner.x + size.width / 2, corner.y - size.height / 2};
}

}  // namespace

RZSumPanel* RZSumPanel::create(Sprite* background, Sprite* icon, Label* text, int iconInset, int textInset) {
    return stage::create<RZSumPanel>(background, icon, text, iconInset, textInset);
}

bool RZSumPanel::init(Sprite* background, Sprite* icon, Label* text, int iconInset, int textInset) {
    if (!Node::init()) return false;
    m_iconPadding = {iconInset, 0};
    m_textPadding = {textInset, 0};
    m_background.set(background);
    m_icon.set(icon);
    m_label.set(text);
    layOut(background ? background->getContentSize() : Size());
    return true;
}

void RZSumPanel::layOut(Size size) {
    setContentSize(size);
    m_background.cover(size);
    m_icon.cover(size);
    m_label.cover(size);

    const Vec2 center = size.center();
    if (m_background) m_background->setPosition(center);
    if (m_icon) m_icon->setPosition(m_iconPadding.x + m_icon->getContentSize().width / 2, center.y);
    if (m_label) {
        const float besideRightEdge = size.width - m_textPadding.x - m_label->getContentSize().width / 2;
        m_label->setPosition(m_icon ? besideRightEdge : center.x, center.y);
    }
}

void RZSumPanel::setBg(Sprite* background) {
    m_background.set(background);
    if (background) layOut(background->getContentSize());
}

void RZSumPanel::setIcon(Sprite* icon) {
    m_icon.set(icon);
    layOut(getContentSize());
}

void RZSumPanel::setText(const std::string& text) {
    if (!m_label) return;
    m_label->setString(text);
    layOut(getContentSize());
}

void RZSumPanel::setIconPadding(const Vec2& padding) {
    m_iconPadding = padding;
    if (m_icon) m_icon->setPosition(centerFromTopLeft(padding, m_icon->getContentSize()));
}

void RZSumPanel::setTextPadding(const Vec2& padding) {
    if (!m_label) return;
    m_textPadding = padding;
    m_label->setPosition(centerFromTopLeft(padding, m_label->getContentSize()));
}
