/*
 * Shows a level badge, its number and a progress bar, and can make the number and the bar blink
 * between two values each. A blink is a ring of two methods: the one shows the first value, the
 * other the second, and `blinkOnce` calls the next when its fade is over. The plain setters end
 * the blinking of their own part and show a fixed value.
 */
#include "ui/common/panel/RZProgressFrame.h"

#include "stage/action/Callback.h"
#include "stage/action/Composites.h"
#include "stage/action/Tweens.h"
#include "ui/common/layout/Builders.h"

using namespace stage;
using kit::Place;

namespace {

// From the badge to the middle of the number, and from there to the bar.
constexpr float kSpacing = 27;
constexpr float kFadeSeconds = 1;

void stopBlinking(Node* node) {
    node->stopAllActions();
    // A blink can be stopped at any point of its fade, which would leave the node half transparent
    // or unseen.
    node->setOpacity(255);
}

}  // namespace

RZProgressFrame* RZProgressFrame::createWithFile() {
    RZProgressFrame* frame = stage::create<RZProgressFrame>();
    return frame->initWithFile() ? frame : nullptr;
}

bool RZProgressFrame::initWithFile() {
    const Node* badge = kit::addPicture(this, "UIHeroRes/shengjijiemian_LV.png", {0, 0, kAnchorBottomLeft});
    const Size badgeSize = badge->getContentSize();
    // With a badge 50 wide, the number's middle is at 77 and the bar's track starts at 50 + 54 =
    // 104.
    m_level = kit::addNumber(this, "", kit::kLevelDigits, {badgeSize.width + kSpacing, badgeSize.height / 2});

    const Place barPlace = Place::rightOf(badge, 2 * kSpacing);
    const Rect track = kit::addPicture(this, "UIHeroRes/shengjijiemian_LVdengjitiao_D.png", barPlace)->getBoundingBox();
    m_bar = kit::addBar(this, "UIHeroRes/shengjijiemian_LVdengjitiao_N.png", 0, track.center());
    // The height is the badge's alone; the track does not add to it.
    setContentSize({track.getMaxX(), badgeSize.height});
    return true;
}

void RZProgressFrame::setLevelLabel(const std::string& text) {
    // Without this, a later `didResume` would start the blinking again over the fixed text, since
    // the pair of levels is kept.
    m_animating = false;
    stopBlinking(m_level);
    m_level->setString(text);
}

void RZProgressFrame::setPercentage(float percentage) {
    m_animating = false;
    stopBlinking(m_bar);
    m_bar->setPercentage(percentage);
}

void RZProgressFrame::setAnimateLV(int from, int to) {
    m_animating = true;
    // The first pair stays; a later call starts the blinking again with it.
    if (!m_levels) m_levels = {from, to};
    animateLVbegan();
}

void RZProgressFrame::setAnimateEXP(float from, float to) {
    m_animating = true;
    if (!m_fills) m_fills = {from, to};
    animateEXPbegan();
}

void RZProgressFrame::didPause() {
    if (!m_animating) return;
    // Only the actions stop. The flag and the pairs remain, and from them `didResume` starts each
    // blink again at its first value.
    m_level->stopAllActions();
    m_bar->stopAllActions();
}

void RZProgressFrame::didResume() {
    if (m_animating && m_levels) animateLVbegan();
    if (m_animating && m_fills) animateEXPbegan();
}

void RZProgressFrame::animateLVbegan() {
    m_level->setString(std::to_string(m_levels->first));
    blinkOnce(m_level, &RZProgressFrame::animateLVcall);
}

void RZProgressFrame::animateLVcall() {
    m_level->setString(std::to_string(m_levels->second));
    blinkOnce(m_level, &RZProgressFrame::animateLVbegan);
}

void RZProgressFrame::animateEXPbegan() {
    m_bar->setPercentage(m_fills->first);
    blinkOnce(m_bar, &RZProgressFrame::animateEXPcall);
}

void RZProgressFrame::animateEXPcall() {
    m_bar->setPercentage(m_fills->second);
    blinkOnce(m_bar, &RZProgressFrame::animateEXPbegan);
}

// Shows the node's present value for one fade in and one fade out, two seconds together, and then
// calls `next`, which sets the other value and comes back here.
void RZProgressFrame::blinkOnce(Node* node, void (RZProgressFrame::*next)()) {
    // An earlier round must not run on beside the new one, or both would keep swapping the value.
    node->stopAllActions();
    node->runAction(Sequence::create(FadeIn::create(kFadeSeconds), FadeOut::create(kFadeSeconds),
                                     Callback::create([this, next] { (this->*next)(); })));
}
