#include "framework/widget/RZProgressBar.h"

using namespace stage;

RZProgressBar* RZProgressBar::create(Sprite* background, Sprite* bar, int maximum, int value, int leftInset,
                                     int spare) {
    return stage::create<RZProgressBar>(background, bar, maximum, value, leftInset, spare);
}

bool RZProgressBar::init(Sprite* background, Sprite* bar, int maximum, int value, int leftInset, int /*spare*/) {
    if (!Node::init()) return false;
    m_leftInset = leftInset;
    m_background.set(background);
    m_bar.set(bar);
    if (bar) m_fullBarSize = bar->getTextureRect().size;

    setContentSize(background ? background->getContentSize() : Size());
    setValue(value, maximum);
    return true;
}

void RZProgressBar::setValue(int value, int maximum) {
    const Size size = getContentSize();
    m_background.cover(size);
    m_bar.cover(size);
    if (m_background) m_background->setPosition(size.center());
    if (!m_bar) return;

    const float fraction = maximum > 0 ? static_cast<float>(value) / static_cast<float>(maximum) : 0;
    const float width = fraction * m_fullBarSize.width;
    m_bar->setTextureRect({0, 0, width, m_fullBarSize.height});
    m_bar->setPosition(static_cast<float>(m_leftInset) + width / 2, size.height / 2);
}
