// The ways in which screens open and close. The switches to the screens themselves are in screens/.
#include "control/GameControl.h"

#include "control/game/Shortcuts.h"
#include "framework/scene/Placement.h"
#include "model/progress/LayerStatus.h"
#include "stage/base/Log.h"
#include "ui/common/BlackConverLayer.h"

using namespace shortcuts;

namespace {

// A sub-screen with both bars: the screen, the player bar and the bottom bar.
constexpr int kSubScreenLayers = 3;

}  // namespace

// The stack is emptied before the bars go in; in the other order they would be removed with the
// rest.
void GameControl::beginHome(Bars bars) {
    removeAllLayers();
    beginSubScreen(bars);
}

// Only the top group is attached, so each group has bars of its own.
void GameControl::beginSubScreen(Bars bars) {
    addBottomBar();
    if (bars == Bars::kBoth) addPlayerBar();
}

void GameControl::showScreen(RZDrawLayer* screen) {
    addLayer(screen, false, false);
}

void GameControl::slideInScreen(RZDrawLayer* screen) {
    // Checked here because the screen is set up below, before addLayer gets it.
    if (!screen) return;
    screen->setIgnoreAnchorPointForPosition(false);
    screen->setAnchorPoint({0, 0});
    // With the anchor at the lower left corner, an x of the design width puts the screen just past
    // the right edge. On a design 640 wide it starts at x 640 and slides to 0.
    screen->setPosition(getDesignSize().width, 0);
    screen->setLayerAniType(RZDrawLayer::kAniMoveLeft);
    screen->setLayerAniDestPos({0, 0});
    addLayer(screen, false, true);
}

void GameControl::showPopup(RZDrawLayer* popup) {
    addLayer(popup, false, true);
}

void GameControl::loadBlackConver() {
    addLayer(BlackConverLayer::create(), false, false);
}

void GameControl::loadMsgNotify(MsgNotify::MsgType type, const std::string& text, uint32_t msgId, const void* data) {
    showPopup(MsgNotify::create(type, text, msgId, data));
}

void GameControl::closePopup(RZDrawLayer* popup) {
    if (!popup) return;
    popup->setLayerAniType(RZDrawLayer::kAniScaleSmall);
    removeLayer(popup, true);
}

// The cover is the layer one index before the popup: for a popup at 3, layers 3 and 2 go. Nothing
// happens if the popup is at index 0 or not in the stack, and the loop starts at 1 so that i - 1
// is a valid index.
void GameControl::closeCoveredPopup(RZDrawLayer* popup) {
    for (int i = 1; i < getLayerCount(); ++i) {
        if (getLayer(i) != popup) continue;
        // Fetched before the popup is closed, as a removal can shift the indexes; for the same
        // reason the loop is left straight afterwards.
        RZDrawLayer* cover = getLayer(i - 1);
        closePopup(popup);
        removeLayer(cover, false);
        return;
    }
}

// Counts layers without looking at what they are, so it fits only a screen opened with Bars::kBoth
// and with nothing left above it. A group with the bottom bar alone has two layers, and the third
// removal would reach into the group beneath.
void GameControl::closeSubScreen() {
    for (int i = 0; i < kSubScreenLayers; ++i) removeLastLayer(false);
}

void GameControl::removeLayersAbove(int count) {
    // The excess is fixed before the first removal: 5 layers and a count of 2 remove 3. A stack
    // already at or under the count is left alone.
    for (int excess = getLayerCount() - count; excess > 0; --excess) removeLastLayer(false);
}

// returnTag reaches only the recharge screen; the other destinations drop it.
void GameControl::switchToLayer(AccessToType dest, uint32_t returnTag, const void* /*data*/) {
    switch (dest) {
        case kAccessRecharge: return switchToRechargeLayer(returnTag);
        // Upgrade and evolve open the same screen for the captain, told apart by the second
        // argument, 0 or 1.
        case kAccessHeroUpgrade: return switchToUELayer(player().getCaptain(), 0, kTagUESwitch);
        case kAccessHeroEvolve: return switchToUELayer(player().getCaptain(), 1, kTagUESwitch);
        case kAccessEquStrong:
        case kAccessEquBaptize:
        case kAccessPropsBag: return switchToPropsBag();
        case kAccessFriends: return switchToFriendsLayer(0);
        case kAccessAltar: return switchToAltarSummonLayer(0);
        case kAccessNormalStory: return switchScriptLayer(kStoryNormal);
        case kAccessExpertStory: return switchScriptLayer(kStoryExpert);
        case kAccessActivityStory: return switchScriptLayer(kStoryActivity);
        case kAccessHeroBag: return switchToHeroBag();
        case kAccessEquipBag:
            // The tab is stored before the switch, so that it is in place when the bag opens. The
            // destinations above that share the bag set no tab.
            LayerStatus::getInstance()->setPropsListStat(LayerStatus::kBagTabEqu);
            return switchToPropsBag();
        case kAccessSquad: return switchToSquad();
        case kAccessMail: return switchToEmailLayer();
        case kAccessShop:
            LayerStatus::getInstance()->setMallListStat(LayerStatus::kMallTabProps);
            return switchToPropsShop();
        default:
            // A value up to kAccessShop that has no case is passed over silently; only one beyond
            // it is logged.
            if (dest > kAccessShop) stage::log("[%s], ERROR! %d", __func__, static_cast<int>(dest));
    }
}
