/*
 * Builds a hero's card and makes its picture swell and shrink. The `init` overloads form a chain:
 * an id is resolved to a hero, the hero to three picture names, and those to the child nodes. The
 * last of them also records whether the card pulses, which `onEnter` reads to start `update`. The
 * exceed mark exists only on pulsing cards made from a hero, so `update` has to work without it.
 */
#include "ui/common/hero/HeroSimpleCar.h"

#include <cmath>

#include "config/ResPool.h"
#include "config/hero/HeroRes.h"
#include "config/hero/HeroResCfg.h"
#include "model/item/Hero.h"
#include "model/pool/HeroPool.h"
#include "ui/common/layout/Builders.h"

using namespace stage;
using kit::Place;

namespace {

enum ZOrder { kZShadow = 1, kZButton = 2, kZPicture = 4, kZBadge = 5, kZExceed = 6 };

// The scale moves one percent per step, so a swing from 97 to 108 takes eleven steps. The mark's
// opacity changes by 20 each time, 220 in all, which stays within a byte; a step above 23 would
// wrap round.
constexpr float kPulseSeconds = 0.1f;
constexpr long kLargestPercent = 108;
constexpr long kSmallestPercent = 97;
constexpr int kOpacityStep = 20;

}  // namespace

bool HeroSimpleCar::init(const std::string& background, const std::string& picture, const std::string& badge,
                         bool pulse, bool shadow) {
    if (!Widget::init()) return false;
    Button* face = Button::create(background, background);
    // The card is as large as its button; `addExceedMark` relies on this size and so must come
    // after this `init`.
    setContentSize(face->getContentSize());
    m_button = kit::add(this, face, Place().z(kZButton));
    m_picture = kit::addArt(this, picture, Place().z(kZPicture));
    kit::addPicture(this, badge, Place(126, 29).z(kZBadge));
    if (shadow) kit::addPicture(this, "UIHeroRes/kapaiyinying.png", Place().moved(-15, -10).z(kZShadow));
    m_pulses = pulse;
    return true;
}

bool HeroSimpleCar::init(uint32_t itemId, bool showCurrent, bool pulse, bool shadow) {
    const Hero* hero = HeroPool::getHeroPool()->getHeroInfo(itemId);
    return hero && init(*hero, showCurrent, pulse, shadow);
}

bool HeroSimpleCar::init(const Hero& hero, bool showCurrent, bool pulse, bool shadow) {
    const HeroRes* res = ResPool::getHeroPool()->getRes(hero.getResId());
    if (!res) return false;

    // These start as the hero's present values, so without the rules table the card shows the hero
    // as it is, even when the next step was asked for.
    HeroQuality quality = hero.getQuality();
    uint32_t exceedLv = hero.getExceedLv();
    if (const HeroResCfg* rules = ResPool::getHeroResCfg(); rules && !showCurrent) {
        rules->getNextQualityExceedLv(hero.getQuality(), hero.getExceedLv(), quality, exceedLv);
    }
    if (!init(HeroRes::getCardQuaBG(quality), res->getCardName(quality), res->getCardCharactor(), pulse, shadow)) {
        return false;
    }
    if (pulse) addExceedMark(exceedLv);
    return true;
}

void HeroSimpleCar::addExceedMark(uint32_t exceedLv) {
    // The holder is made even at level 0, where it stays empty. It passes its opacity on to the
    // number, so `update` needs to fade only the holder.
    m_exceedHolder = kit::addGroup(this, Place::inside(kAnchorMiddle).z(kZExceed), getContentSize());
    m_exceedHolder->setCascadeOpacityEnabled(true);
    if (exceedLv == 0) return;
    kit::addNumber(m_exceedHolder, stage::format("/%u", exceedLv), kit::kSmallDigits,
                   Place::inside(kAnchorMiddleBottom).moved(0, 5));
}

void HeroSimpleCar::onEnter() {
    Widget::onEnter();
    if (m_pulses) scheduleUpdate();
}

// The mark fades as the picture grows and returns as it shrinks, jumping at each turn.
void HeroSimpleCar::update(float dt) {
    m_pulseTime += dt;
    if (m_pulseTime <= kPulseSeconds) return;
    // The excess is dropped, so a long frame still makes a single step.
    m_pulseTime = 0;

    // Rounding recovers the whole percent from the float. Cutting off could read 106.99 as 106,
    // and the next step would then set 107 again.
    const long percent = std::lround(m_picture->getScale() * 100);
    int opacity = m_exceedHolder ? m_exceedHolder->getOpacity() : 0;
    // At 108 the mark drops to 0 and the same step raises it to 20; at 97 it jumps to 255 and goes
    // on to 235.
    if (percent >= kLargestPercent || percent <= kSmallestPercent) {
        m_shrinking = percent >= kLargestPercent;
        opacity = m_shrinking ? 0 : 255;
    }
    const int growth = m_shrinking ? -1 : 1;
    m_picture->setScale(static_cast<float>(percent + growth) / 100);
    if (m_exceedHolder) m_exceedHolder->setOpacity(static_cast<uint8_t>(opacity - growth * kOpacityStep));
}
