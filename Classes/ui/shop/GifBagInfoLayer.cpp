/*
 * Turns the drop ids of a gift pack into names and pictures and lays them out in a GiftBox. The
 * mall id leads to the goods, and their item id to the pack; if either is missing, init fails
 * before anything is drawn.
 */
#include "ui/shop/GifBagInfoLayer.h"

#include <algorithm>

#include "config/ResPool.h"
#include "config/drop/PresentRes.h"
#include "config/pool/ResIdCfgPool.h"
#include "control/game/Shortcuts.h"
#include "model/battle/DropItemInfor.h"
#include "ui/bag/GiftBox.h"
#include "ui/shop/Goods.h"

using namespace shortcuts;
using namespace stage;

namespace {

struct Entry {
    std::string name;
    std::string image;
    bool fragment = false;
};

// Looks at the type of what the drop contains, not at the type of the drop itself.
bool holdsPresent(uint32_t dropId) {
    return ResPool::getResIdCfgPool()->getResType(game().getDropItem(dropId).getContentResId()) == kResPresent;
}

// A fragment is listed once for each unit and shown once, with its count.
std::vector<Entry> getNameAndImage(const std::vector<uint32_t>& dropIds) {
    std::vector<Entry> entries;
    std::set<uint32_t> shownFragments;
    for (const uint32_t dropId : dropIds) {
        const ResItemType type = ResPool::getResIdCfgPool()->getResType(dropId);
        // The test relies on the drop types lying together in the enum, from hero to consume. An
        // id outside them is logged and skipped, and the rest of the pack is still shown.
        if (type < kResDropHero || type > kResDropConsume) {
            log("[%s][%d], ERROR! %d", __func__, __LINE__, static_cast<int>(type));
            continue;
        }
        const DropItemInfor drop(dropId);
        Entry entry{drop.getName(), drop.getImageName(), type == kResDropFrag};
        // Drops without a picture and drops that hold another present are left out without a log
        // entry.
        if (entry.image.empty() || holdsPresent(dropId)) continue;
        if (type == kResDropConsume) entry.name += "*" + std::to_string(drop.getCount());
        if (entry.fragment) {
            // The first copy makes the entry and counts the whole list, so the ids 7, 7, 7 give
            // one entry ending in 碎片*3, at the place of the first. A single copy gets 碎片 with no
            // number.
            if (!shownFragments.insert(dropId).second) continue;
            const auto count = std::ranges::count(dropIds, dropId);
            entry.name += count > 1 ? "碎片*" + std::to_string(count) : "碎片";
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace

bool GifBagInfoLayer::init(uint32_t mallId) {
    const MallRes* goods = shop::findGoods(mallId);
    const PresentRes* pack = goods ? ResPool::getPresentResPool()->getRes(goods->getItemId()) : nullptr;
    if (!pack || !RZDrawLayer::init()) return false;

    // The box and the close button share this handler, so both ways out close the same popup.
    const auto closeTouchEvent = [this] { game().closeCoveredPopup(this); };
    GiftBox box(getContentNode(), pack->getName() + "包含以下物品", closeTouchEvent);
    kit::addPicture(box.getNode(), "UITitleLabel/biaotiwenzi_libaoyulan.png", box.getTitlePlace());
    for (const Entry& entry : getNameAndImage(pack->getDropItemId()))
        box.addItem(entry.image, entry.name, entry.fragment);
    kit::addGeneralButton(box.getNode(), 1, "UIButtonLabel/anniuwenzi_guanbi.png", box.getButtonPlace(),
                          closeTouchEvent);
    return true;
}
