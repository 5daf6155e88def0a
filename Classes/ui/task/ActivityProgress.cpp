/*
 * Draws the day's points as a bar with three chests along it, and lets a tapped chest claim or
 * preview its reward. init builds the nodes once, and reFlashData later brings the points and
 * chest looks in line with the mission data. A claim goes out from buttonTouchEvent while
 * m_claimedMissionId keeps its id; the host then calls pointBTNEvent, which takes that id and
 * opens the reward.
 */
#include "ui/task/ActivityProgress.h"

#include "control/game/Shortcuts.h"
#include "model/mission/MissionManage.h"
#include "ui/common/layout/Builders.h"

using namespace stage;
using kit::Place;
using shortcuts::game;

namespace {

constexpr uint32_t kFullPoints = 100;
constexpr auto kChestList = MissionRes::kMissionActivityChest;
constexpr kit::GlyphSheet kPointDigits{"UITaskRes/richangrenwu_shuzi.png", 24, 28, '/'};

struct ChestLook {
    const char* picture;
    const char* dimLabel;
    const char* litLabel;
    float share;  // of the bar's length
};

constexpr ChestLook kChestLooks[ActivityProgress::kChestCount] = {
    {"UICommonFile/baoxiang1_N.png", "UICommonFile/40jifen_D.png", "UICommonFile/40jifen_N.png", 0.4f},
    {"UICommonFile/baoxiang2_N.png", "UICommonFile/80jifen_D.png", "UICommonFile/80jifen_N.png", 0.8f},
    {"UICommonFile/baoxiang3_N.png", "UICommonFile/100jifen_D.png", "UICommonFile/100jifen_N.png", 1},
};

MissionManage& missions() {
    return *MissionManage::getManage();
}

}  // namespace

bool ActivityProgress::init() {
    if (!RZDrawLayer::init()) return false;
    const int count = missions().getMissionCount(kChestList);
    // A wrong count is logged and init goes on: addChest disables a chest without a mission, and
    // reFlashData stops at the smaller count.
    if (count != kChestCount) log("[%s], ERROR! %d", "init", count);

    const Node* background =
        kit::addPicture(this, "UITaskRes/richangrenwu_beijinglan.png", {kit::kDesignWidth / 2, 0, kAnchorMiddleBottom});
    setContentSize({kit::kDesignWidth, background->getContentSize().height});
    setAnchorPoint(kAnchorMiddle);

    kit::addLabel(this, "活跃度第二天凌晨4点重置", 20, Place::share(0.5, 1 / 6.0, kAnchorMiddleBottom));
    const Place barPlace = Place::share(0.5, 0.25, kAnchorMiddleBottom);
    const Rect track = kit::addPicture(this, "UITaskRes/richangrenwu_jindutiao.png", barPlace)->getBoundingBox();
    m_fill = kit::addBar(this, "UITaskRes/richangrenwu_jindutiaozhezhao.png", 0, barPlace);
    for (int index = 0; index < kChestCount; ++index) addChest(index, track);

    const Node* caption = kit::addPicture(this, "UITaskRes/richangrenwu_huoyuedu.png",
                                          Place::share(0.5, 1, kAnchorTopRight).moved(0, -15));
    m_pointsLabel = kit::addNumber(this, "", kPointDigits, Place::rightOf(caption, 10));
    showPoints();
    return true;
}

void ActivityProgress::addChest(int index, const Rect& track) {
    const ChestLook& look = kChestLooks[index];
    Button* button = Button::create(look.picture, look.picture, "UICommonFile/baoxiang_D.png");
    const float halfWidth = button->getContentSize().width / 2;
    // On a track from 100 to 500 with chests 60 wide, the shares give 260, 420 and 500; the last
    // is held back to 470 so that it doesn't stick out past the bar.
    const float x = std::min(track.getMinX() + track.size.width * look.share, track.getMaxX() - halfWidth);
    kit::add(this, button, {x, track.getMaxY(), Vec2(0.5, 0.4)});
    Sprite* label = kit::addPicture(button, look.dimLabel);
    label->setPositionY(label->getContentSize().height * 2 / 3);
    m_chests[static_cast<size_t>(index)] = {button, label};

    const MissionStatus* mission = missions().getMission(kChestList, index);
    if (!mission) return kit::setUsable(button, false);
    // The id is bound rather than the mission pointer, so a tap looks the mission up again and
    // sees its status at that moment.
    button->onTap([this, id = mission->getResId()] { buttonTouchEvent(id); });
    showChest(index, mission->getStatus());
}

void ActivityProgress::showPoints() {
    // Points above the full mark are cut: 130 shows as 100/100. As the full mark is 100, the
    // points serve unchanged as the bar's percentage.
    const uint32_t points = std::min(shortcuts::player().getActivePoint(), kFullPoints);
    m_pointsLabel->setString(format("%u/%u", points, kFullPoints));
    m_fill->setPercentage(static_cast<float>(points));
}

void ActivityProgress::showChest(int index, uint32_t status) {
    const Chest& chest = m_chests[static_cast<size_t>(index)];
    const bool claimed = status == MissionStatus::kMissionClaimed;
    // Finished and claimed chests are bright, others dim. The claimed label is set here, the lit
    // label of a finished chest in reFlashData.
    chest.button->setBright(claimed || status == MissionStatus::kMissionFinished);
    if (claimed) kit::setPicture(chest.label, "UICommonFile/baoxiangyilingqu_N.png");
}

void ActivityProgress::reFlashData() {
    showPoints();
    // The smaller count keeps both lookups in range; with 2 missions the third chest is left as
    // addChest made it.
    for (int index = 0; index < std::min(kChestCount, missions().getMissionCount(kChestList)); ++index) {
        const uint32_t status = missions().getMission(kChestList, index)->getStatus();
        const bool claimable = status == MissionStatus::kMissionFinished;
        const Chest& chest = m_chests[static_cast<size_t>(index)];
        showChest(index, status);
        chest.button->setTouchEnabled(claimable);
        if (claimable) kit::setPicture(chest.label, kChestLooks[index].litLabel);
    }
}

void ActivityProgress::pointBTNEvent() {
    // The exchange clears the id as it takes it, so a second call opens nothing and just
    // refreshes; 0 stands for no id.
    if (const uint32_t missionId = std::exchange(m_claimedMissionId, 0)) game().loadActivityReward(missionId, false);
    reFlashData();
}

void ActivityProgress::buttonTouchEvent(uint32_t missionId) {
    m_claimedMissionId = missionId;
    const MissionStatus* mission = missions().getMissionById(kChestList, missionId);
    if (!mission) return;
    // A finished mission is claimed by a request, and its reward opens later through
    // pointBTNEvent; any other status opens the preview right away.
    if (mission->getStatus() == MissionStatus::kMissionFinished) {
        game().postMissionObtain(kChestList, missionId);
    } else {
        game().loadActivityReward(missionId, true);
    }
}
