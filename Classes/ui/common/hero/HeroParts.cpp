/*
 * The add functions hang a finished piece on the parent passed in and return it, so that a caller
 * can hang more on it, as the padlock is hung on a head. Hero data is read once, while a piece is
 * built, so a title or mark does not follow later changes of the hero.
 */
#include "ui/common/hero/HeroParts.h"

#include "model/Model.h"
#include "model/player/GMPlayer.h"
#include "ui/common/hero/HeroLookup.h"
#include "ui/common/hero/HeroSimpleIcon.h"
#include "ui/common/layout/Builders.h"

using namespace stage;

namespace kit {
namespace {

constexpr const char* kHeadFrame = "UIGeneral/tongyongkuang1.png";

}  // namespace

const char* getLineupMark(uint32_t lineType) {
    switch (lineType) {
        case GMPlayer::kLineCaptain: return "UIHeroRes/zhenrongjiemian_duizhangbiaozhi.png";
        case GMPlayer::kLineMaster: return "UIHeroRes/zhengrongjiemian_zhuliduiyuan.png";
        case GMPlayer::kLineSlave: return "UIHeroRes/zhengrongjiemian_tibuduiyuan.png";
        default: return "";
    }
}

std::string getHeroTitle(uint32_t heroId) {
    // The lookup gives both or neither, so the test of `res` also covers the use of `hero` below.
    const auto [hero, res] = lookUpHero(heroId);
    if (!res) return {};
    return hero->getExceedLv() > 0 ? res->getName() + "+" + std::to_string(hero->getExceedLv()) : res->getName();
}

Button* addHeroHead(Node* parent, uint32_t heroId, const Place& place, std::function<void()> onTap) {
    Button* head = addButton(parent, kHeadFrame, kHeadFrame, place, std::move(onTap));
    // The icon is a child of the button and so moves with its frame.
    add(head, HeroSimpleIcon::create(heroId));
    return head;
}

Sprite* addProtectionLock(Node* head) {
    return addPicture(head, "UIHeroRes/yingxiongjiemian_chushouyingxiongjiemian_suo.png",
                      Place::inside(kAnchorTopRight).moved(-5, -5));
}

Sprite* addNamePlate(Node* parent, const std::string& name, const Place& place, float fontSize) {
    Sprite* plate = addPicture(parent, "UICommonFile/yingxiongjiemian_mingzikuang.png", place);
    // Anchored at its left edge, the text keeps its start whatever its length: on a plate 200 wide
    // it begins at 20 and grows to the right.
    addLabel(plate, name, fontSize, Place::share(0.1, 0.5, kAnchorMiddleLeft));
    return plate;
}

Sprite* addLineupMark(Node* parent, uint32_t heroId, const Place& place) {
    return addPicture(parent, getLineupMark(Model::getModel()->getPlayer()->getHeroLineType(heroId)), place);
}

RZPannelFrame* addValuePanel(Node* parent, const std::string& caption, const std::string& value, const Place& place,
                             const std::string& plate, int gap) {
    // Mind the order: the gap comes before the plate here, but after it in this function's own
    // parameters.
    RZPannelFrame* panel = RZPannelFrame::createWithFiles(caption, gap, plate);
    panel->setLabelString(value);
    return add(parent, panel, place);
}

}  // namespace kit
