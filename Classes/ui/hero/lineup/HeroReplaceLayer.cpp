/*
 * Hosts the team list or the bench list under a tab bar and commits the ticks before moving on.
 * Confirming and choosing a tab both go through commit, which notes what is to follow and sends
 * the list. The answer comes back through updateNotify, or is inferred after a resync, and goOn
 * then closes the chooser or shows the other list. The back button closes without a commit,
 * dropping the ticks.
 */
#include "ui/hero/lineup/HeroReplaceLayer.h"

#include <algorithm>

#include "control/game/Shortcuts.h"
#include "model/ModelNotifyId.h"
#include "model/progress/GuideManage.h"
#include "ui/common/Resync.h"
#include "ui/common/layout/Place.h"
#include "ui/common/widget/TabBar.h"
#include "ui/hero/lineup/HeroReplaceBackpack.h"

using namespace shortcuts;

namespace {

// In the order of the pictures handed to TabBar::create.
enum Tab : int { kTabTeam, kTabBench };

}  // namespace

bool HeroReplaceLayer::init() {
    if (!RZDrawLayer::init()) return false;
    setTag(kTagHeroReplace);
    m_bar = TabBar::create({"UIButtonLabel/anniuwenzi_genghuanzhuli.png", "UIButtonLabel/anniuwenzi_genghuantibu.png"},
                           {.strip = "UIHeroRes/caidangtongyonglan.png", .bottom = 960, .left = 10});
    // A tab does not switch at once: the list on show is committed first, and stays if the commit
    // is refused.
    m_bar->onSelect([this](int tab) { commit(tab == kTabTeam ? kSwitchToMaster : kSwitchToSlave); });
    m_bar->addBackButton([] { close(kFormClosed); }, 0);
    addContentNode(m_bar);
    showList(m_isMaster);
    return true;
}

void HeroReplaceLayer::showList(bool master) {
    // Unsent ticks live in the list and go with it.
    if (m_backpack) m_backpack->removeFromParent();
    // Also decides which of the two commands the next commit sends.
    m_isMaster = master;
    m_backpack = kit::add(getContentNode(), HeroReplaceBackpack::create(master), {0, 0});
    m_bar->setCurrent(master ? kTabTeam : kTabBench);
}

void HeroReplaceLayer::commit(PendingSwitch next) {
    // Stored before sending, because the answer arrives in a later call that must know where to
    // go. Each commit overwrites it, so a refused one leaves nothing behind.
    m_pendingSwitch = next;
    const std::vector<uint32_t> ids = m_backpack->getCommitData();
    // A nonzero return is taken as nothing to change; the chooser then moves on without waiting
    // for an answer.
    const bool unchanged = (m_isMaster ? game().masterList(ids) : game().slaveList(ids)) != 0;
    if (unchanged) goOn(kFormClosed);
}

// A change of lists whose answer was lost is in the fetched state when it was carried out, and the chooser goes on as
// the answer would have made it; otherwise it shows the fetched lists, or in the lesson points at its confirm button
// again beside the ticks that it taught.
void HeroReplaceLayer::showResynced(const ResyncNotice& notice) {
    const SentRequest* request = notice.findSent(this, m_isMaster ? kCmdMasterList : kCmdSlaveList);
    if (!request) return;
    std::vector<uint32_t> sent = request->numbers;
    std::vector<uint32_t> held = m_isMaster ? player().getMasterHeroList() : player().getSlaveHeroList();
    // Copies are sorted so that order does not count: 7, 3, 9 sent and 7, 9, 3 held are the same
    // list.
    std::ranges::sort(sent);
    std::ranges::sort(held);
    if (sent == held) return committed();
    game().getCurStep() == GuideManage::kGuideLineup ? m_backpack->setGuide() : showList(m_isMaster);
}

void HeroReplaceLayer::committed() {
    // Must precede goOn, which may build a new list whose init would show the confirm step again.
    HeroReplaceBackpack::catchUpLesson();
    goOn(kFormResult);
}

void HeroReplaceLayer::goOn(FormMessageType answer) {
    m_pendingSwitch == kSwitchNone ? close(answer) : showList(m_pendingSwitch == kSwitchToMaster);
}

void HeroReplaceLayer::close(FormMessageType answer) {
    // This function is static and uses no member, so it does not depend on the layer still
    // existing after the removal.
    game().removeLastGroup();
    game().updateForForm(kTagHeroReplace, 0, answer);
}

int HeroReplaceLayer::updateNotify(int code, int result, const void* data) {
    if (code == kNotifyResynced) showResynced(kit::getResyncNotice(data));
    if (code != kCmdMasterList && code != kCmdSlaveList) return 0;
    // On a refusal the chooser stays open with its ticks, ready for another try.
    if (result == 0) committed();
    return 0;
}

int HeroReplaceLayer::updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t, const void*) {
    if (tag != kTagHeroReplaceBackpack) return 0;
    // Kept apart from the tabs: a confirmed list closes the chooser.
    if (type == kFormResult) commit(kSwitchNone);
    return 1;
}
