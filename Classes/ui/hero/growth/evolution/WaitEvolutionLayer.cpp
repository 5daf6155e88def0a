/*
 * Fills a screen with the heroes that GameControl lists for evolution and passes the picked one
 * on. The list is built in init and again after each resync, both times through showList. A result
 * from the list goes out under this layer's tag, and then the screen closes; the back button
 * reports a plain close instead.
 */
#include "ui/hero/growth/evolution/WaitEvolutionLayer.h"

#include "control/GameControl.h"
#include "model/ModelNotifyId.h"
#include "ui/common/list/ListSwap.h"
#include "ui/common/widget/TabBar.h"
#include "ui/hero/growth/GrowthParts.h"
#include "ui/hero/growth/evolution/WaitEvoluBackpack.h"

bool WaitEvolutionLayer::init() {
    if (!RZDrawLayer::init()) return false;
    TabBar* title = TabBar::create({}, {.strip = growth::kChooseHeroTitle, .bottom = 958});
    title->addBackButton(backTouchEvent, 0);
    addContentNode(title);
    showList();
    return true;
}

void WaitEvolutionLayer::showList() {
    // Asked for anew on each call, so a rebuilt list doesn't rest on ids from before the resync.
    GameControl::IdList heroIds;
    GameControl::getControl()->getHeroEvoluList(heroIds);
    m_backpack =
        kit::replaceList(getContentNode(), m_backpack, WaitEvoluBackpack::create(heroIds), growth::kListOrigin);
}

// After a retry the heroes are the model's again.
int WaitEvolutionLayer::updateNotify(int code, int, const void*) {
    if (code == kNotifyResynced) showList();
    return 0;
}

// Static, so nothing here touches the layer once its screen has been told to close.
void WaitEvolutionLayer::backTouchEvent() {
    GameControl::getControl()->closeSubScreen();
    GameControl::getControl()->updateForForm(kTagWaitEvolution, 0, kFormClosed);
}

int WaitEvolutionLayer::updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t, const void* data) {
    if (tag != kTagWaitEvoluBackpack) return 0;
    if (type == kFormResult) {
        // The choice goes out before the screen closes, while the list's pointer is still good.
        GameControl::getControl()->updateForForm(kTagWaitEvolution, 0, kFormResult, 0, data);
        GameControl::getControl()->closeSubScreen();
    }
    return 1;
}
