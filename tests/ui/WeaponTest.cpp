/*
 * Checks a hero's weapon from two sides at once: the model's arithmetic, and the texts that three
 * freshly built screens display. Both are held against the same figure, the weapon's getBasePro(),
 * so that model and screens cannot drift apart unnoticed.
 */
#include "config/equip/SancRes.h"
#include "model/item/Hero.h"
#include "model/item/Sanctity.h"
#include "tests/ui/KitFixture.h"
#include "ui/equipment/weapon/SancEvolutionLayer.h"
#include "ui/equipment/weapon/SancUpgradeLayer.h"
#include "ui/equipment/weapon/WeaponPropertyInfo.h"

using testing::Contains;
using testing::Not;

namespace {

class Weapon : public KitFixture {};

// The record's base effect is not the hero's: what the weapon gives is the value at its level and form alone, and the
// popup and both workshop panes show that.
TEST_F(Weapon, ThePopupAndThePanesShowTheBaseAttributesThatTheHeroReceives) {
    Hero& hero = *control().getHero(kCaptain);
    Sanctity& weapon = *hero.getSanctity();
    // Set before the screens are created, so that they are built with the weapon already at level
    // 7.
    weapon.setLv(7);
    const SancRes& res = *control().getSancRes(weapon.getResId());
    const std::pair<const char*, stage::Node*> screens[] = {{"popup", WeaponPropertyInfo::create(kCaptain)},
                                                            {"upgrade", SancUpgradeLayer::create(kCaptain, 1)},
                                                            {"evolution", SancEvolutionLayer::create(kCaptain)}};
    for (const auto& [name, screen] : screens) {
        const Texts shown = textsIn(screen);
        for (uint32_t slot = 0; slot < SancRes::kBasePropertyCount; ++slot) {
            const auto property = static_cast<HeroProperty>(res.getProperty(slot));
            const uint32_t received = weapon.getBasePro(property);
            SCOPED_TRACE(std::string(name) + " " + std::to_string(property));
            EXPECT_EQ(hero.getSancProValue(property), received + weapon.getAdditionPro(property));
            EXPECT_THAT(shown, Contains("+" + std::to_string(received)));
            // With 40 received and an effect of 5, "+40" must be among the texts and "+45" must
            // not. An effect of 0 would make the two expectations contradict each other, so each
            // slot needs a nonzero one.
            EXPECT_THAT(shown, Not(Contains("+" + std::to_string(received + res.getEffect(slot)))));
        }
    }
}

}  // namespace
