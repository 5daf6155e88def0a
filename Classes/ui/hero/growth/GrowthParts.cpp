/*
 * Lays out hero rows from shared measures: the head at the left, the name from the middle upwards
 * and three values side by side below it. The two row makers differ in the row they create, then
 * hand its body to the same helper, so plain and tickable rows look alike. Remarks and covers are
 * put on a finished row.
 */
#include "ui/hero/growth/GrowthParts.h"

#include "control/GameControl.h"
#include "ui/common/hero/HeroLookup.h"
#include "ui/common/hero/HeroParts.h"

using namespace stage;
using kit::Place;

namespace growth {
namespace {

constexpr float kHeadWidth = 120;
// With the spacing below, the three values start at 135, 275 and 415.
constexpr float kFirstValueLeft = kHeadWidth + 15;
constexpr float kValueSpacing = 140;
constexpr float kNameHeight = 36;
constexpr int kCoverZOrder = 10000;
constexpr const char* kRowPicture = "UICommonFile/tongyonglang_N.png";
constexpr const char* kRowPressedPicture = "UICommonFile/tongyonglang_S.png";

}  // namespace

std::string formatFraction(size_t part, size_t whole) {
    return std::to_string(part) + "/" + std::to_string(whole);
}

namespace {

void addHeroParts(Widget* body, uint32_t heroId, const RowValue& lastValue, kit::TapHandler onHeadTap) {
    const float height = body->getContentSize().height;
    kit::addHeroHead(body, heroId, Place::inside(kAnchorMiddleLeft).z(2), std::move(onHeadTap));
    kit::addNamePlate(body, kit::getHeroTitle(heroId), {kHeadWidth - 5, height / 2, kAnchorBottomLeft});

    const Hero* hero = kit::lookUpHero(heroId).hero;
    // The head and name are already in place, so an id without a hero still gives a row, just
    // without values.
    if (!hero) return;
    const RowValue values[] = {
        {kLifeMark, std::to_string(hero->getProTotalValue(kHeroHp))},
        {kAttackMark, std::to_string(hero->getProTotalValue(kHeroAtk))},
        lastValue,
    };
    float left = kFirstValueLeft;
    for (const RowValue& value : values) {
        // A row 100 high puts the values at a height of 15.
        kit::addValuePanel(body, value.mark, value.text, {left, height * 3 / 20}, "");
        left += kValueSpacing;
    }
}

}  // namespace

ListRow* makeHeroRow(uint32_t heroId, int place, const RowValue& lastValue, kit::TapHandler onTap,
                     kit::TapHandler onHeadTap) {
    ListRow* row = ListRow::create(kRowPicture, kRowPressedPicture, place, std::move(onTap));
    addHeroParts(row->getBody(), heroId, lastValue, std::move(onHeadTap));
    return row;
}

kit::TickRow makeHeroTickRow(uint32_t heroId, int place, const RowValue& lastValue, bool ticked,
                             std::function<void(bool ticked)> onChange, kit::TapHandler onHeadTap) {
    const kit::TickRow row = kit::makeTickRow(kRowPicture, kRowPressedPicture, place, ticked, std::move(onChange));
    addHeroParts(row.body, heroId, lastValue, std::move(onHeadTap));
    return row;
}

Label* addRowRemark(ListRow* row, const std::string& text, const Color3& color) {
    // Works out to 415 from the left, where the third value starts, and 18 above the middle, which
    // is half the name's height and so level with the name.
    const Place place = Place::inside(kAnchorMiddleLeft).moved(kFirstValueLeft + 2 * kValueSpacing, kNameHeight / 2);
    Label* remark = kit::addLabel(row->getBody(), text, 20, place, color);
    remark->enableOutline({color::kBlack, 255}, 2);
    return remark;
}

Widget* addRowCover(ListRow* row, const std::string& picture) {
    // The empty handler makes the cover take taps and do nothing with them. Its z order lies far
    // above the head's 2, so the head is covered too, and the picture is its child, so hiding the
    // cover hides both.
    Widget* cover = kit::addTapArea(row->getBody(), row->getContentSize(), Place().z(kCoverZOrder), {});
    kit::addPicture(cover, picture);
    return cover;
}

}  // namespace growth
