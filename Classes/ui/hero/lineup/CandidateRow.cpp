/*
 * Builds one hero's row for the choosers and redraws its changing parts on demand. The constructor
 * lays out what stays the same for the hero, and creates the mark group, tick box, lock and cover
 * that setLook later fills, shows or hides. The row decides nothing itself: its owner passes a
 * complete look each time the hero's state changes, and a tap goes to the handler given at
 * creation.
 */
#include "ui/hero/lineup/CandidateRow.h"

#include "config/hero/HeroResCfg.h"
#include "control/GameControl.h"
#include "stage/scene/Sprite.h"
#include "stage/text/Label.h"
#include "stage/widget/Button.h"
#include "stage/widget/CheckBox.h"
#include "ui/common/hero/HeroLookup.h"
#include "ui/common/hero/HeroParts.h"
#include "ui/common/layout/Builders.h"
#include "ui/common/list/ListParts.h"

using namespace stage;
using kit::Place;

namespace {

// Above the head, which lies at 2, so that the cover hides it too; the warning goes one higher.
constexpr int kCoverZOrder = 3;

}  // namespace

CandidateRow* CandidateRow::create(uint32_t heroId, int place, std::function<void()> onTap) {
    Button* body = Button::create("UICommonFile/tongyonglang_N.png", "UICommonFile/tongyonglang_S.png");
    body->onTap(std::move(onTap));
    return initialized(new CandidateRow(body, heroId, place));
}

CandidateRow::CandidateRow(Widget* body, uint32_t heroId, int place) : ListRow(body, place) {
    const Node* head = kit::addHeroHead(body, heroId, Place::inside(kAnchorMiddleLeft).z(2),
                                        [heroId] { GameControl::getControl()->switchToHeroProperty(heroId); });
    const float left = head->getContentSize().width;
    const float middle = body->getContentSize().height / 2;
    kit::addNamePlate(body, kit::getHeroTitle(heroId), {left - 5, middle, kAnchorBottomLeft});
    // Stays empty until the first setLook, which puts either the mark or the warning in it.
    m_mark = kit::addGroup(body, {left + 295, middle});
    addValues(heroId, left + 15);

    m_box = kit::addTickBox(body, false, Place::inside(kAnchorMiddleRight).moved(-30, 0));
    // The lock hangs on the tick box and so moves with it.
    m_lock = kit::addPicture(m_box, "UIHeroRes/yingxiongjiemian_chushouyingxiongjiemian_suo.png");
    // The empty handler makes a tap on a covered row do nothing.
    m_cover = kit::addTapArea(body, body->getContentSize(), Place().z(kCoverZOrder), {});
    kit::addPicture(m_cover, "UICommonFile/tongyonglanzhelan.png");
}

void CandidateRow::addValues(uint32_t heroId, float left) {
    const Hero* hero = kit::lookUpHero(heroId).hero;
    // A row without a known hero stays usable but shows no values.
    if (!hero) return;
    const std::pair<const char*, uint32_t> values[] = {
        {"UIHeroRes/shengjijiemian_shengmin.png", hero->getProTotalValue(kHeroHp)},
        {"UIHeroRes/shengjijiemian_gongji.png", hero->getProTotalValue(kHeroAtk)},
        {"UIHeroRes/jinhuajiemian_xuanzeyingxiong_lingdaoli.png",
         ResPool::getHeroResCfg()->getQualityExceedLead(hero->getQuality(), hero->getExceedLv())},
    };
    for (const auto& [icon, value] : values) {
        kit::addValuePanel(getBody(), icon, std::to_string(value), {left, getContentSize().height * 3 / 20}, "");
        // The parameter serves as a running position, so the three panels start at left, left +
        // 140 and left + 280.
        left += 140;
    }
}

// Sets every changing part, so no trace of the former look remains and it can be called any number
// of times.
void CandidateRow::setLook(const Look& look) {
    const Place markPlace{0, 0, kAnchorBottomLeft};
    // Without this, each call would lay another picture or label over the last.
    m_mark->removeAllChildren();
    // Red words cannot be read through the cover.
    m_mark->setLocalZOrder(look.leadWarning ? kCoverZOrder + 1 : 0);
    if (look.leadWarning) {
        kit::addLabel(m_mark, "领导力不足", 20, markPlace, color::kRed);
    } else {
        kit::addPicture(m_mark, kit::getLineupMark(look.mark), markPlace);
    }
    m_box->setSelected(look.ticked);
    m_lock->setVisible(look.locked);
    m_cover->setVisible(look.covered);
    // Touch goes together with visibility, so that taps on an uncovered row reach its button and
    // its head.
    m_cover->setTouchEnabled(look.covered);
}
