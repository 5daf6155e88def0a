/*
 * Provides the row layout that several lists share: functions that return places, and functions
 * that add heads, values and text to a row the caller passes in. Names, values and text lines are
 * offset from kHeadWidth, so changing it shifts them together. Nothing is kept between calls.
 */
#include "ui/hero/collection/CollectionParts.h"

#include "config/hero/HeroRes.h"
#include "control/game/Shortcuts.h"
#include "model/item/Hero.h"
#include "ui/common/hero/HeroParts.h"

using namespace shortcuts;
using namespace stage;
using kit::Place;

namespace collection {
namespace {

constexpr float kValueStep = 148;

// The height is a share of the row's height, not a distance.
void addLine(Node* row, const std::string& text, double height, const Color3& color = color::kWhite) {
    kit::addLabel(row, text, 20, Place::share(0, height, kAnchorMiddleLeft).moved(kHeadWidth + 30, 0), color);
}

}  // namespace

Place getHeadPlace() {
    return Place::inside(kAnchorMiddleLeft).moved(4, 0).z(2);
}

Place getNamePlace() {
    return Place::share(0, 0.5, kAnchorBottomLeft).moved(kHeadWidth - 5, 8);
}

Place getValuePlace(int column) {
    // Columns start at 120 + 10 + 148 * column, so columns 0, 1 and 2 lie at 130, 278 and 426.
    // Life and attack take the first two, which leaves column 2 to the caller.
    return Place::share(0, 1.0 / 6, kAnchorBottomLeft)
        .moved(kHeadWidth + 10 + kValueStep * static_cast<float>(column), 0);
}

Button* addHead(Node* row, uint32_t heroId) {
    return kit::addHeroHead(row, heroId, getHeadPlace(), [heroId] { game().switchToHeroProperty(heroId); });
}

void addLifeAndAttack(Node* row, const Hero& hero, const std::string& plate) {
    kit::addValuePanel(row, "UIHeroRes/shengjijiemian_shengmin.png", std::to_string(hero.getProTotalValue(kHeroHp)),
                       getValuePlace(0), plate);
    kit::addValuePanel(row, "UIHeroRes/shengjijiemian_gongji.png", std::to_string(hero.getProTotalValue(kHeroAtk)),
                       getValuePlace(1), plate);
}

void addThreeLines(Node* row, const std::string& name, const std::string& middle, const std::string& bottom) {
    // Added before the text so that the name is drawn over it.
    kit::addPicture(row, "UIHeroRes/suipianjiemian_mingzitiao.png",
                    Place::inside(kAnchorMiddleLeft).moved(kHeadWidth - 15, 0));
    // The outer lines lie 0.29 above and below the middle one, which spaces the three evenly.
    addLine(row, name, 0.79, {255, 233, 222});
    addLine(row, middle, 0.5);
    addLine(row, bottom, 0.21);
}

Sprite* makeFragmentIcon(uint32_t resId, HeroQuality quality) {
    const HeroRes* res = game().getHeroRes(resId);
    // An id without a HeroRes still gets an icon with the fragment frame, so callers need not test
    // for null.
    Sprite* icon = kit::makePicture(res ? res->getIconName(quality) : "", true);
    kit::addPicture(icon, "UICommonFile/suipiankuang.png");
    return icon;
}

void addFragmentHead(Node* row, const std::string& frame, uint32_t resId, HeroQuality quality, uint32_t sampleHeroId) {
    // The same image serves for both button states. A sample id of 0 means that there is no
    // sample, and the tap then does nothing.
    Button* head = kit::addButton(row, frame, frame, getHeadPlace(), [sampleHeroId] {
        if (sampleHeroId != 0) game().switchToHeroProperty(sampleHeroId);
    });
    kit::add(head, makeFragmentIcon(resId, quality));
}

}  // namespace collection
