/*
 * Fills a strip from both ends: init lays the tabs out from the left, and later buttons are added
 * from the right. m_freeRight holds the left edge of the last button added there, so the order of
 * the calls is the order on screen. Taps on tabs go to the owner's handler with the tab's number,
 * and setCurrent changes the look.
 */
#include "ui/common/widget/TabBar.h"

#include "control/GameControl.h"
#include "framework/scene/RZDrawLayer.h"
#include "ui/common/layout/Builders.h"

using namespace stage;
using kit::Place;

namespace {

constexpr unsigned kTabStyle = 1;
constexpr unsigned kSideButtonStyle = 3;
constexpr float kSideButtonScale = 0.8f;
constexpr float kSideButtonGap = 5;

}  // namespace

bool TabBar::init(const std::vector<std::string>& words, const TabBarLayout& layout) {
    if (!Node::init()) return false;
    const Size strip = kit::addPicture(this, layout.strip, {0, 0, kAnchorBottomLeft})->getContentSize();
    setContentSize(strip);
    setPosition((kit::kDesignWidth - strip.width) / 2, layout.bottom);
    m_freeRight = strip.width;

    float left = layout.left;
    for (const std::string& word : words) {
        // Taken before the tab is stored, so the numbers start at 0 and match the places in
        // m_tabs.
        const int index = static_cast<int>(m_tabs.size());
        Button* tab =
            kit::addGeneralButton(this, kTabStyle, word, {left, strip.height / 2, kAnchorMiddleLeft}, [=, this] {
                // The handler is looked up at the tap, so it may be set after the tabs are made.
                if (const auto handler = m_onSelect) handler(index);
            });
        tab->setPressedActionEnabled(true);
        // A negative gap makes neighbours overlap: with -5, a tab 120 wide at 0 is followed by one
        // at 115.
        left += tab->getContentSize().width + layout.gap;
        m_tabs.push_back(tab);
    }
    return true;
}

void TabBar::pushAsLayer() {
    RZDrawLayer* layer = stage::create<RZDrawLayer>();
    layer->addContentNode(this);
    GameControl::getControl()->addLayer(layer, false, false);
}

// With kNoTab no button matches, so all the tabs turn grey and take touches.
void TabBar::setCurrent(int tab) {
    m_current = tab;
    for (Button* button : m_tabs) {
        const bool isCurrent = button == getTab(tab);
        button->setTouchEnabled(!isCurrent);
        button->setColor(isCurrent ? color::kWhite : color::kGray);
    }
}

void TabBar::setLocked(int tab, bool locked) {
    if (Button* button = getTab(tab)) button->setBright(!locked);
}

Button* TabBar::getTab(int tab) const {
    // A negative number turns into a huge unsigned one, so the single comparison rejects it too.
    const auto index = static_cast<size_t>(tab);
    return index < m_tabs.size() ? m_tabs[index] : nullptr;
}

Button* TabBar::addBackButton(std::function<void()> onTap, float margin) {
    const Place place(m_freeRight - margin, getContentSize().height / 2, kAnchorMiddleRight);
    Button* button = kit::addBackButton(this, place, std::move(onTap));
    m_freeRight = button->getBoundingBox().getMinX();
    return button;
}

Button* TabBar::addSideButton(const std::string& word, std::function<void()> onTap) {
    const Place place(m_freeRight - kSideButtonGap, getContentSize().height / 2, kAnchorMiddleRight);
    Button* button = kit::addGeneralButton(this, kSideButtonStyle, word, place, std::move(onTap));
    button->setPressedActionEnabled(true);
    button->setScale(kSideButtonScale);
    // Read after the scaling, so that the next button stands beside the shrunken one.
    m_freeRight = button->getBoundingBox().getMinX();
    return button;
}
