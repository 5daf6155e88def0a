/*
 * Walks the fragment pool from its first index to the first null and lays the known kinds out in a
 * scrolling list of rows. A slot's exchange button carries only the pool index, and the fragment
 * is looked up again on the tap, so the request names whatever the pool holds at that moment. The
 * reply is not heard here: PropsBag takes it, shows a notice and rebuilds this pane once the
 * player confirms.
 */
#include "ui/bag/EquipFlagList.h"

#include "config/equip/EquRes.h"
#include "control/game/Shortcuts.h"
#include "framework/GameFont.h"
#include "model/pool/EquFragPool.h"
#include "stage/widget/Layout.h"
#include "stage/widget/RichText.h"
#include "ui/bag/BagParts.h"
#include "ui/common/item/BagFlow.h"
#include "ui/common/item/ItemLooks.h"
#include "ui/common/layout/Strips.h"
#include "ui/common/list/ListParts.h"

using namespace shortcuts;
using namespace stage;
using kit::Place;

namespace {

constexpr int kSlotsPerRow = 4;
constexpr float kRoomUnderFrame = 110;

// Too few fragments are left for the server to refuse.
void exchangeTouchEvent(uint32_t index) {
    // Without room in the item bag the tap ends here and no request goes out.
    if (!BagFlow::checkRoom(BagFlow::kItemBag)) return;
    if (const EquFrag* fragment = EquFragPool::getFragPool()->getFragment(index)) {
        game().postEquSynth(fragment->getResId(), fragment->getQuality());
    }
}

void addSlot(Node* row, float x, uint32_t index, const EquFrag& fragment, const EquRes& kind) {
    Node* frame =
        kit::addButton(row, bag::kItemFrame, bag::kItemFrame, {x, row->getContentSize().height - 10, kAnchorMiddleTop});
    kit::addArt(frame, kind.getImageName());
    kit::addPicture(frame, bag::kFragmentMark);
    Label* name = kit::addLabel(row, kind.getName(), 23, Place::below(frame, 5));
    const Color3 tone = kit::getQualityColor(fragment.getQuality());
    name->setTextColor(tone);
    // Pure blue would vanish on the dark panel.
    if (tone == color::kBlue) name->enableOutline({215, 230, 255, 255}, 2);

    // Owning exactly the needed number is enough: with 10 needed, 10 gives a green "10/10" and a
    // bright button, 9 a red "9/10" and a dimmed one.
    const bool enough = fragment.getCount() >= kind.getSynthCount();
    const std::string share = format("%u/%u", fragment.getCount(), kind.getSynthCount());
    const float y = name->getBoundingBox().getMinY() - 10;
    kit::add(
        row,
        RichText::create({{"碎片: ", kGameFont, 21}, {share, kGameFont, 21, enough ? color::kGreen : color::kRed}}),
        {x, y});

    Button* button = Button::create("UIProps/duihuan_N.png", "UIProps/duihuan_S.png", "UIProps/duihuan_D.png");
    button->onTap([index] { exchangeTouchEvent(index); });
    button->setBright(enough);
    kit::add(row, button, {x, y - 15, kAnchorMiddleTop});
}

}  // namespace

bool EquipFlagList::init() {
    if (!Node::init()) return false;
    setTag(kMsgExchanged);
    const Size size = kit::addStrips(this, "UIProps/zhuangbeisuipiandiceng", 4, {0, 0})->getContentSize();
    ListView* list = kit::addList(this, {0, 10, size.width, size.height - 20});

    const Size rowSize{size.width, kit::makePicture(bag::kItemFrame)->getContentSize().height + kRoomUnderFrame};
    const float spacing = (size.width + 100) / 5;
    const EquFragPool& pool = *EquFragPool::getFragPool();
    Layout* row = nullptr;
    int shown = 0;
    for (uint32_t index = 0; const EquFrag* fragment = pool.getFragment(index); ++index) {
        const EquRes* kind = game().getEquRes(fragment->getResId());
        if (!kind) continue;
        // Counts only the fragments that get a slot, so a skipped unknown kind leaves no gap,
        // while index stays the pool position that the button needs.
        const int slot = shown++ % kSlotsPerRow;
        if (slot == 0) {
            row = Layout::create();
            row->setContentSize(rowSize);
            row->setTouchEnabled(true);
            list->pushBackCustomItem(row);
        }
        // Centres the four slots: a width of 600 gives a spacing of 140 and offsets of -210, -70,
        // 70 and 210 from the middle.
        addSlot(row, size.width / 2 + (static_cast<float>(slot) - 1.5f) * spacing, index, *fragment, *kind);
    }
    return true;
}
