/*
 * Shows the candidates under a title bar and carries the pick to the server. The list sends its
 * pick to updateForm, which posts it; the reply comes to updateNotify, and closeChooser then
 * removes the screen and passes the answer on.
 */
#include "ui/hero/lineup/SelectCaptainLayer.h"

#include "control/game/Shortcuts.h"
#include "model/ModelNotifyId.h"
#include "ui/common/Resync.h"
#include "ui/common/layout/Place.h"
#include "ui/common/widget/TabBar.h"
#include "ui/hero/lineup/SelectCaptainBackpack.h"

using namespace shortcuts;

namespace {

void closeChooser(FormMessageType answer) {
    // Uses no member of the layer, as the layer goes with this first call.
    game().removeLastGroup();
    game().updateForForm(kTagSelectCaptain, 0, answer);
}

}  // namespace

bool SelectCaptainLayer::init() {
    if (!RZDrawLayer::init()) return false;
    setTag(kTagSelectCaptain);
    TabBar* title = TabBar::create({}, {.strip = "UIHeroRes/xuanzeyingxiong_genghuanduizhang.png", .bottom = 960});
    title->addBackButton([] { closeChooser(kFormClosed); }, 0);
    kit::add(getContentNode(), SelectCaptainBackpack::create(), {0, 0});
    addContentNode(title);
    return true;
}

// A captain chosen whose answer was lost is captain in the fetched state, and the chooser goes as the answer would have
// closed it.
int SelectCaptainLayer::updateNotify(int code, int result, const void* data) {
    if (code == kNotifyResynced) {
        const SentRequest* pick = kit::getResyncNotice(data).findSent(this, kCmdPostCaptain);
        if (pick && player().getCaptain() == pick->number(0)) closeChooser(kFormResult);
        return 0;
    }
    if (code != kCmdPostCaptain) return 0;
    // A refused pick leaves the chooser open for another.
    if (result == 0) closeChooser(kFormResult);
    return 0;
}

int SelectCaptainLayer::updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t value, const void*) {
    if (tag != kTagSelectCaptainBackpack) return 0;
    // kFormClosed is reported as handled, other types are not.
    if (type != kFormResult) return type == kFormClosed;
    // A non-zero return closes at once; after 0 the chooser waits for the reply in updateNotify.
    if (game().postCaptain(value) != 0) closeChooser(kFormResult);
    return 1;
}
