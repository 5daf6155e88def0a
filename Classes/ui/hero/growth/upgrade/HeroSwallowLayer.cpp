/*
 * Wraps the swallow list in a screen and turns its result into a form of its own before closing.
 * The list's confirmation and an agreed warning both go out as a result under the list's tag,
 * which updateForm answers by closing with the data. Notifications rebuild the list from ids whose
 * first entry is the hero being upgraded.
 */
#include "ui/hero/growth/upgrade/HeroSwallowLayer.h"

#include "control/GameControl.h"
#include "model/ModelNotifyId.h"
#include "ui/common/list/ListSwap.h"
#include "ui/common/widget/TabBar.h"
#include "ui/hero/growth/GrowthParts.h"
#include "ui/hero/growth/upgrade/HeroSwallowBackpack.h"

bool HeroSwallowLayer::init() {
    // The list's constructor and updateNotify take the first id unchecked, so an empty vector has
    // to be refused here.
    if (!RZDrawLayer::init() || m_heroIds.empty()) return false;
    TabBar* title = TabBar::create(
        {}, {.strip = "UIHeroRes/yingxiongjiemian_xuanzetunshiyingxiongjiemianbiaoti.png", .bottom = 952});
    title->addBackButton([this] { close(kFormClosed, nullptr); }, 20);
    addContentNode(title);
    showList(m_heroIds, false);
    setTag(kTagHeroSwallow);
    GameControl::getControl()->updateForForm(kTagHeroSwallow, 0, kFormAct);
    return true;
}

// The hero being upgraded, then the heroes to show ticked.
void HeroSwallowLayer::showList(const std::vector<uint32_t>& ids, bool keepPlace) {
    m_backpack = kit::replaceList(getContentNode(), m_backpack, HeroSwallowBackpack::create(ids), growth::kListOrigin,
                                  keepPlace);
}

// Sends the form first: the data may belong to the list on this screen or to a caller still
// running, and has to be read before the screen goes.
void HeroSwallowLayer::close(uint32_t formType, const void* data) {
    GameControl::getControl()->updateForForm(kTagHeroSwallow, 0, formType, 0, data);
    GameControl::getControl()->closeSubScreen();
}

int HeroSwallowLayer::updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t value, const void* data) {
    if (tag == kTagHeroSwallowBackpack && type == kFormResult) {
        close(kFormResult, data);
        return 1;
    }
    if (tag == kFormMsgBoxAnswer && type == MsgNotify::kAnswerOk && value == kMsgSwallowHighStar) {
        // The message box brings back no ids, so the ticks are read from the list again.
        const std::vector<uint32_t> chosen = m_backpack->getSelectList();
        GameControl::getControl()->updateForForm(kTagHeroSwallowBackpack, 0, kFormResult, 0, &chosen);
        return 1;
    }
    return 0;
}

// A hero that has just been protected must leave the list. After a retry the list is the model's again, and the ticks
// stay on the heroes that it still holds.
int HeroSwallowLayer::updateNotify(int code, int result, const void*) {
    if (code == kCmdHeroProtect && result == 0) showList(m_heroIds, false);
    if (code == kNotifyResynced && m_backpack) {
        // The target comes first, then the ticks as they are now: with m_heroIds {5, 8} and 9 and
        // 12 ticked, the new list gets {5, 9, 12}.
        std::vector<uint32_t> ids{m_heroIds.front()};
        const std::vector<uint32_t> chosen = m_backpack->getSelectList();
        ids.insert(ids.end(), chosen.begin(), chosen.end());
        showList(ids, true);
    }
    return 0;
}
