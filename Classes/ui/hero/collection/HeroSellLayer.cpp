/*
 * Puts the sell list under a title bar and turns incoming notifications into calls on it. A
 * successful sale replaces the list with a new one, while a resync or a change of protection
 * updates the present one and so keeps its ticks.
 */
#include "ui/hero/collection/HeroSellLayer.h"

#include "config/media/SoundRes.h"
#include "control/game/Shortcuts.h"
#include "model/ModelNotifyId.h"
#include "model/settings/SoundManage.h"
#include "stage/base/Log.h"
#include "ui/common/layout/Place.h"
#include "ui/common/widget/TabBar.h"
#include "ui/hero/collection/HeroSellBackpack.h"

using namespace shortcuts;

bool HeroSellLayer::init(uint32_t callerTag) {
    if (!RZDrawLayer::init()) return false;
    m_callerTag = callerTag;
    setTag(kTagHeroSell);
    addTitleBar();
    showFreshList();
    return true;
}

void HeroSellLayer::addTitleBar() {
    TabBar* bar = TabBar::create(
        {}, {.strip = "UIHeroRes/yingxiongjiemian_chushouyingxiongjiemian_yingxiongchushou.png", .bottom = 952});
    bar->addBackButton([this] { m_callerTag == kTagHeroSell ? game().switchToHeroBag() : game().switchToHallLayer(); });
    addContentNode(bar);
}

void HeroSellLayer::showFreshList() {
    getContentNode()->removeChild(m_backpack);
    m_backpack = kit::add(getContentNode(), HeroSellBackpack::create(), {0, 139});
}

int HeroSellLayer::updateNotify(int code, int result, const void*) {
    if (code == kNotifyResynced) m_backpack->refresh();
    if (code != kCmdSellHero) return 0;
    if (result != kErrNone) {
        game().loadMsgNotify(MsgNotify::kOk, "英雄出售失败！");
        return 1;
    }
    // Read before showFreshList swaps the list, as the new one starts with a sum of 0.
    const uint32_t coins = m_backpack->getCoinSun();
    showFreshList();
    game().loadMsgNotify(MsgNotify::kOk, stage::format("英雄出售成功,获得%d金币", coins));
    SoundManage::getManage()->playEffect(SoundRes::kSoundSale);
    return 1;
}

int HeroSellLayer::updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void*) {
    // Here sub carries the protection change and value the hero's id.
    if (tag == kTagHeroProperty && type == kFormRefresh) {
        m_backpack->freshView(value, sub);
        return 1;
    }
    // The answer to the question raised by HeroSellBackpack::confirm, recognised by its message
    // id. Other answers sell nothing and leave the ticks as they are.
    if (tag == kFormMsgBoxAnswer && value == kMsgSellHighStar && type == MsgNotify::kAnswerOk) {
        m_backpack->include4LVHero();
        return 1;
    }
    return 0;
}
