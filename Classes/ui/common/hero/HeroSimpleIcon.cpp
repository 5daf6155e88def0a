/*
 * Shows a hero's picture with a foot that alternates between the exceed number and the level. Both
 * lie in one group, `m_switch`, whose opacity does the fading, while `showEntry` decides which of
 * them is visible. `update` runs the cycle of holding, fading out, swapping and fading in. Without
 * an exceed level there is only one entry and nothing to alternate.
 */
#include "ui/common/hero/HeroSimpleIcon.h"

#include "ui/common/hero/HeroLookup.h"
#include "ui/common/layout/Builders.h"

using namespace stage;
using kit::Place;

namespace {

constexpr float kHoldSeconds = 1.5f;
// The step must divide 255: fifteen frames then end exactly on 0 or 255, which the tests in
// `update` wait for. Holding is measured in seconds, fading in frames.
constexpr int kFadeStep = 17;

Node* addLevel(Node* parent, int level) {
    Node* group = kit::addGroup(parent, Place::inside(kAnchorMiddleBottom));
    group->setCascadeOpacityEnabled(true);
    const Node* badge = kit::addPicture(group, "UICommonFile/shengjijiemian_LV.png", {0, 0, kAnchorBottomLeft});
    const Node* number = kit::addNumber(group, std::to_string(level), kit::kSmallDigits, Place::rightOf(badge, 5));
    // The size is known only once the number is placed: a badge 30 wide, the gap of 5 and a number
    // 20 wide make 55. The group is centred by this width.
    group->setContentSize({number->getBoundingBox().getMaxX(), number->getContentSize().height});
    return group;
}

}  // namespace

bool HeroSimpleIcon::init(uint32_t itemId) {
    const auto [hero, res] = kit::lookUpHero(itemId);
    return res && init(res->getIconName(hero->getQuality()), static_cast<int>(hero->getExceedLv()),
                       static_cast<int>(hero->getLv()));
}

bool HeroSimpleIcon::init(const std::string& picture, int exceedLv, int level) {
    if (!Node::init()) return false;
    setAnchorPoint(kAnchorMiddle);
    setCascadeOpacityEnabled(true);
    setContentSize(kit::addArt(this, picture, {0, 0, kAnchorBottomLeft})->getContentSize());

    m_switch = kit::addGroup(this, {0, 0}, getContentSize());
    // The opacity has to pass through every group down to the pictures, or the fade would not
    // reach them.
    m_switch->setCascadeOpacityEnabled(true);
    if (exceedLv > 0) {
        m_rotation.push_back(kit::addNumber(m_switch, stage::format("/%d", exceedLv), kit::kSmallDigits,
                                            Place::inside(kAnchorMiddleBottom)));
    }
    // The level is added in any case, so the rotation is never empty. Being last, it is also the
    // entry shown first.
    m_rotation.push_back(addLevel(m_switch, level));
    showEntry(m_rotation.size() - 1);
    return true;
}

void HeroSimpleIcon::onEnter() {
    if (m_rotation.size() > 1) scheduleUpdate();
}

void HeroSimpleIcon::update(float dt) {
    // `didResume` schedules the update for icons with a single entry too; this stops it again.
    if (m_rotation.size() == 1) return unscheduleUpdate();

    switch (m_phase) {
        case Phase::kHolding:
            m_heldTime += dt;
            if (m_heldTime <= kHoldSeconds) break;
            // The remainder counts towards the next hold: after 1.52 seconds, 0.02 are carried
            // over.
            m_heldTime -= kHoldSeconds;
            m_phase = Phase::kFadingOut;
            break;
        case Phase::kFadingOut:
            m_switch->setOpacity(static_cast<uint8_t>(m_switch->getOpacity() - kFadeStep));
            if (m_switch->getOpacity() > 0) break;
            // The swap happens at opacity 0, where it cannot be seen. With two entries the index
            // goes from 1 to 0 and back.
            showEntry((m_index + 1) % m_rotation.size());
            m_phase = Phase::kFadingIn;
            break;
        case Phase::kFadingIn:
            m_switch->setOpacity(static_cast<uint8_t>(m_switch->getOpacity() + kFadeStep));
            if (m_switch->getOpacity() == 255) m_phase = Phase::kHolding;
            break;
    }
}

void HeroSimpleIcon::showEntry(size_t index) {
    m_index = index;
    for (Node* entry : m_rotation) entry->setVisible(entry == m_rotation[index]);
}
