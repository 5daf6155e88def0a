// The strip of heads at the top of the lineup screen.
#include <algorithm>

#include "config/ResPool.h"
#include "config/player/PlayerResCfg.h"
#include "control/game/Shortcuts.h"
#include "model/progress/UnlockStatusManage.h"
#include "stage/base/Log.h"
#include "stage/scene/Sprite.h"
#include "stage/text/Label.h"
#include "stage/widget/Button.h"
#include "ui/common/hero/HeroSimpleIcon.h"
#include "ui/common/layout/Builders.h"
#include "ui/hall/FunctionGate.h"
#include "ui/hero/lineup/HeroSquad.h"

using namespace stage;
using namespace shortcuts;
using kit::Place;

namespace {

constexpr const char* kSlotPicture = "UIHeroRes/zhenrongjiemian_touxiangkuang.png";
constexpr float kGap = 8;
constexpr int kBenchPlaces = 3;

// The function that opens a place in the team; none for those that are always open.
std::optional<UnlockFunctionRes::FunctionType> getTeamGate(size_t slot) {
    // Slots count from 0, so these are the fourth and fifth places of the team.
    if (slot == 3) return UnlockFunctionRes::kFunctionMember4;
    if (slot == 4) return UnlockFunctionRes::kFunctionMember5;
    return std::nullopt;
}

std::string describeOpening(uint32_t level) {
    return format("%u级开启", level);
}

}  // namespace

void HeroSquad::addStrip() {
    m_strip = kit::addPicture(m_rootNode, "UIHeroRes/zhenrongjiemian_shangmiankuang.png", {0, 887, kAnchorBottomLeft});
    Place place = Place::inside(kAnchorMiddleLeft).moved(20, 0);
    for (size_t slot = 0; slot < kSlotCount; ++slot) {
        // Each button is placed by its left neighbour, so the loop's order is the order on screen,
        // and the switch button takes the place after the last slot.
        m_slots[slot] =
            kit::addButton(m_strip, kSlotPicture, kSlotPicture, place, unlessSliding([=, this] { tapSlot(slot); }));
        place = Place::rightOf(m_slots[slot], kGap);
    }
    m_switchButton = kit::addButton(
        m_strip, m_isMaster ? "UIHeroRes/zhenrongjiemian_zhuzhanzhenrong_N.png" : "UIHeroRes/zhuzhanzhenrong_N.png",
        m_isMaster ? "UIHeroRes/zhenrongjiemian_zhuzhanzhenrong_S.png" : "UIHeroRes/zhuzhanzhenrong_S.png", place,
        unlessSliding([this] { tapSwitch(); }));
    // The lists draw into m_slots, so the buttons must exist by now. The select frame is added
    // later, to lie over the heads.
    m_isMaster ? createMasterHeroList() : createSlaveHeroList();

    m_selectFrame = kit::addPicture(m_strip, "UIHeroRes/zhenrongjiemian_duizhangkuang.png");
    freshSelectFrame();
    // Slot 0 holds the captain on both sides of the strip, so the mark suits either list.
    const Rect first = m_slots[0]->getBoundingBox();
    kit::addPicture(m_strip, "UIHeroRes/zhenrongjiemian_duizhangbiaozhi.png",
                    {first.getMinX(), first.getMaxY(), kAnchorTopLeft});
}

void HeroSquad::createMasterHeroList() {
    for (size_t slot = 0; slot < kSlotCount; ++slot) {
        const uint32_t heroId = player().getMasterHeroId(static_cast<int>(slot));
        const auto gate = getTeamGate(slot);
        // A hero already in a gated slot is drawn even while the function is closed. An empty slot
        // gets the plus if it has no gate or an open one; otherwise it is locked with its opening
        // level, or with no text when no status is found.
        if (heroId != 0 || !gate || game().getIsUnlock(*gate)) {
            fillSlot(slot, heroId);
            continue;
        }
        const UnlockStatus* status = UnlockStatusManage::getUnlockStatusManage()->getUnlockStatus(*gate);
        lockSlot(slot, status ? describeOpening(status->getUnlockLV()) : "");
    }
}

void HeroSquad::createSlaveHeroList() {
    // The bench starts one slot to the right, after the captain. With two places open, places 0
    // and 1 go to slots 1 and 2, slot 3 is locked with its level, and slot 4 is locked without
    // text.
    fillSlot(0, player().getCaptain());
    for (int place = 0; place < kBenchPlaces; ++place) {
        if (place < player().getCurMaxSlaveCount()) {
            fillSlot(place + 1, player().getSlaveHeroId(place));
        } else {
            lockSlot(place + 1, describeOpening(ResPool::getPlayerResCfg()->getSlaveHeroLv(place)));
        }
    }
    lockSlot(kSlotCount - 1, "");
}

void HeroSquad::fillSlot(size_t slot, uint32_t heroId) {
    if (heroId == 0) {
        kit::addPicture(m_slots[slot], "UIHeroRes/zhenrongjiemian_jiahao.png");
    } else {
        kit::add(m_slots[slot], HeroSimpleIcon::create(heroId));
    }
}

void HeroSquad::lockSlot(size_t slot, const std::string& text) {
    // With touch off, a tap on a locked slot does not reach tapSlot.
    m_slots[slot]->setTouchEnabled(false);
    kit::addPicture(m_slots[slot], "UIHeroRes/zhenrongjiemian_toumingsuo.png");
    kit::addLabel(m_slots[slot], text, 18)->enableOutline({0, 0, 0, 255}, 2);
}

void HeroSquad::freshSelectFrame() {
    const std::vector<uint32_t> shown = getShownList();
    // A member who is not in the list gives shown.size() here, and the frame stays where it was.
    // The bound also keeps the index inside m_slots.
    const size_t slot = std::ranges::find(shown, m_heroId) - shown.begin();
    if (slot >= std::min(shown.size(), kSlotCount)) return;
    const Rect box = m_slots[slot]->getBoundingBox();
    m_selectFrame->setPosition(box.origin + box.size.center());
}

void HeroSquad::tapSlot(size_t slot) {
    const auto gate = getTeamGate(slot);
    // The gates belong to team slots; on the bench the same slot numbers mean other places.
    if (m_isMaster && gate && !checkUnlocked(*gate)) return;

    const std::vector<uint32_t> shown = getShownList();
    // With three ids shown, slots 0 to 2 pick a member and slot 3 opens the replace screen.
    if (slot >= shown.size()) return game().switchToHeroReplaceLayer(m_isMaster);
    if (shown[slot] == m_heroId) return;
    m_heroId = shown[slot];
    initLayerNode();
}

void HeroSquad::tapSwitch() {
    m_isMaster = !m_isMaster;
    // The captain heads both lists, so a panel showing the captain can stay and the strip alone is
    // built again.
    if (m_heroId != player().getMasterHeroId(0)) return selectCaptainAndRebuild();
    m_strip->removeFromParent();
    addStrip();
}
