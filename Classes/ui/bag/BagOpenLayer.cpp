/*
 * Builds a hidden frame for each gained item, then lets a timer show them in order until none is
 * left. The button and the box share one closing handler, which either returns to a rebuilt bag or
 * takes down the gift-code popup as well.
 */
#include "ui/bag/BagOpenLayer.h"

#include "control/game/Shortcuts.h"
#include "stage/action/Tweens.h"
#include "ui/bag/GiftBox.h"
#include "ui/bag/PropsBag.h"
#include "ui/common/LayerStack.h"

using namespace shortcuts;
using namespace stage;

namespace {

constexpr const char* kRevealTimer = "reveal";
constexpr float kRevealInterval = 0.2f;
constexpr uint32_t kGainedEquFragment = 4;
// This popup and the gift-code popup, each with its cover.
constexpr int kGiftCodeLayers = 4;

}  // namespace

bool BagOpenLayer::init(const GainedItemMap& items, const std::string& title, bool popupOnly) {
    if (!RZDrawLayer::init()) return false;
    m_popupOnly = popupOnly;
    GiftBox box(getContentNode(), "恭喜您获得以下物品", [this] { closeTouchEvent(); });
    kit::addLabel(box.getNode(), title, 28, box.getTitlePlace())->enableOutline({0, 100, 100, 180}, 3);
    for (const auto& [entry, kind] : items) {
        // An entry is itself a map of pictures to captions, so one entry can give several frames,
        // all of the same kind.
        for (const auto& [image, caption] : entry) {
            Node* frame = box.addItem(image, caption, kind == kGainedFragment || kind == kGainedEquFragment);
            frame->setVisible(false);
            m_frames.push_back(frame);
        }
    }
    kit::addGeneralButton(box.getNode(), 2, "UIButtonLabel/anniuwenzi_queding.png", box.getButtonPlace(),
                          [this] { closeTouchEvent(); });
    schedule(kRevealTimer, kRevealInterval, [this](float) { showItem(); });
    return true;
}

void BagOpenLayer::showItem() {
    // The timer ends on the tick after the last frame: three items appear at about 0.2, 0.4 and
    // 0.6 seconds and it stops at 0.8. Without items it stops at the first tick.
    if (m_next >= m_frames.size()) return unschedule(kRevealTimer);
    Node* frame = m_frames[m_next++];
    frame->setVisible(true);
    // Lets the picture and caption inside the frame fade with it.
    frame->setCascadeOpacityEnabled(true);
    frame->setOpacity(0);
    frame->runAction(FadeIn::create(1));
}

void BagOpenLayer::closeTouchEvent() const {
    if (!m_popupOnly) {
        // The bag is built anew for the new holdings; the player finds its list as it was left.
        const PropsBag* below = kit::findTopmost<PropsBag>();
        // Copied out before the bag is closed, since `below` may be gone after the next call.
        const auto place = below ? below->getListPlace() : std::nullopt;
        game().closeBagOpenLayer();
        PropsBag* rebuilt = kit::findTopmost<PropsBag>();
        if (rebuilt && place) rebuilt->returnTo(*place);
        return;
    }
    // Uses no member of this layer, which is itself among the layers removed.
    for (int i = 0; i < kGiftCodeLayers; ++i) game().removeLastLayer(false);
}
