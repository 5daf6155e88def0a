/*
 * Runs the loading of the player's state as a chain in which each reply triggers the next request:
 * entering the server, the player's record, the id list, then the state lists. Each notification
 * first moves the chain on and then redraws the bar from the counters in DataWait. Once the lists
 * have been requested and nothing is pending, the controller is asked to finish.
 */
#include "ui/hall/LoadDataLayer.h"

#include "config/device/ConfigData.h"
#include "control/GameControl.h"
#include "framework/image/CutImage.h"
#include "framework/scene/Placement.h"
#include "login/platform/GameSdk.h"
#include "login/resource/ResProgressBar.h"
#include "model/Model.h"
#include "stage/text/Label.h"
#include "ui/common/DataWait.h"

using namespace stage;

namespace {

constexpr int kCentreX = ConfigData::kDesignWidth / 2;
constexpr int kCaptionY = ConfigData::kDesignHeight / 6;

}  // namespace

bool LoadDataLayer::init() {
    if (!RZDrawLayer::init()) return false;
    addBackdrop();
    // The caption is added first, because its height is needed to create the bar.
    m_bar = ResProgressBar::create(kCaptionY - addCaption());
    addContentNode(m_bar);
    return true;
}

void LoadDataLayer::addBackdrop() {
    CutImage* backdrop = CutImage::create(CutImage::kLoadingBackdrop);
    backdrop->setPosition(getDesignSize().center());
    addBgNode(backdrop);
}

float LoadDataLayer::addCaption() {
    Label* caption = Label::createWithSystemFont("数据加载中，请稍后...", "Arial", 32);
    caption->setColor({0, 128, 255});
    caption->setPosition(kCentreX, kCaptionY);
    addContentNode(caption);
    return caption->getContentSize().height;
}

int LoadDataLayer::updateNotify(int code, int result, const void* /*data*/) {
    // Comes before the counters are read, so that they reflect what the chain has just requested.
    advanceChain(code, result);

    // With 8 commands in total and 2 pending the bar shows 75. If the total then grows to 12 with
    // 6 pending, the result is 50 and the bar stays at 75.
    const uint32_t total = DataWait::getDataWait()->getCmdSum();
    const uint32_t pending = DataWait::getDataWait()->getCmdSize();
    if (pending == 0 && !m_listsRequested) return 0;

    // The total grows as the chain goes on, and the bar must not move back.
    m_bar->setPercent(std::max(m_bar->getPercent(), static_cast<int>(uint64_t{total - pending} * 100 / total)));
    if (pending == 0) {
        // Cleared before the handover, so a later notification does not finish the load a second
        // time.
        m_listsRequested = false;
        GameControl& control = *GameControl::getControl();
        if (control.finishStateLists()) control.dataReceiveFinish();
    }
    return 0;
}

void LoadDataLayer::advanceChain(int code, int result) {
    if (code != kCmdEnterPartServer && code != kCmdGetPlayerInfo && code != kCmdPlayerIdList) return;
    GameControl& control = *GameControl::getControl();
    // A reply from any stage voids an earlier request for the lists; only a successful id list
    // sets the flag again.
    m_listsRequested = false;

    // An empty player would restart the tutorial and overwrite the real one's progress.
    if (result != kErrNone) {
        control.reportLoadFailure();
    } else if (code == kCmdEnterPartServer) {
        // Emptied before the record is requested, so that the replies fill an empty model.
        Model::getModel()->resetData();
        // Before the record, which then holds what came of it.
        control.sendOwedBattleEnd();
        control.getPlayerInfo();
    } else if (code == kCmdGetPlayerInfo) {
        GameSdk::submitLoginGameRole();
        control.getPlayerIdList();
    } else {
        requestLists();
    }
}

void LoadDataLayer::requestLists() {
    // updateNotify reads this right after the chain step, so the load can finish even if the
    // request leaves nothing pending.
    m_listsRequested = true;
    GameControl::getControl()->requestStateLists();
}
