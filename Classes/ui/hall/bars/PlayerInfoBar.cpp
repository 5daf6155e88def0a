/*
 * Builds the hall's top frame once and then refreshes its figures at three rates. init creates the
 * labels and gauges empty, and freshPlayerInfo fills them from the player. After that update
 * rewrites stamina and its countdown on each frame and looks for claimable tasks when the poll is
 * due. Name, VIP level, balances, level and experience change on screen only when freshPlayerInfo
 * is called, so whoever changes them must see that it runs.
 */
#include "ui/hall/bars/PlayerInfoBar.h"

#include "control/GameControl.h"
#include "control/game/Shortcuts.h"
#include "model/mission/MissionManage.h"
#include "model/progress/LayerStatus.h"
#include "ui/common/layout/Builders.h"
#include "ui/common/widget/RedDot.h"
#include "ui/hall/StaminaClock.h"
#include "ui/hall/bars/BulletinBoard.h"

using namespace stage;
using kit::Place;
using shortcuts::game;
using shortcuts::player;

namespace {

constexpr kit::GlyphSheet kVipDigits{"UIHallRes/zhujiemian_shuzi.png", 20, 27, '0'};
constexpr Color3 kGoldColor{255, 192, 0};
constexpr Color3 kDiamondColor{117, 203, 255};
// An x of 1 pins the right edge, so a balance that gains digits grows to the left, inside its
// frame.
constexpr Vec2 kBalanceAnchor{1, 0.6f};
constexpr float kButtonBottom = 120;
constexpr float kBalanceBottom = 75;
constexpr float kGaugeBottom = 30;

// 45 of 60 gives 75. A whole of 0 gives 0 instead of a division by zero. Nothing is capped here:
// 130 of 100 gives 130.
float percentOf(uint32_t part, uint32_t whole) {
    return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole) * 100;
}

void VIPTouchEvent() {
    // The tab is stored before the switch, so it is already in place when the recharge screen
    // opens.
    LayerStatus::getInstance()->setVIPStat(LayerStatus::kVIPTabPrivilege);
    game().switchToRechargeLayer(kTagHall);
}

void infoWidgetTouchEvent() {
    game().switchToPlayerInfoView();
}

void rewardTouchEvent() {
    game().switchToTaskLayer();
}

}  // namespace

bool PlayerInfoBar::init() {
    Node* background =
        kit::addPicture(this, "UIHallRes/zhujiemian_shangkuang.png", {kit::kDesignWidth / 2, 0, kAnchorMiddleBottom});
    setContentSize(background->getContentSize());
    kit::addTapArea(this, getContentSize(), {}, infoWidgetTouchEvent);
    m_nameLabel = kit::addLabel(background, "", 24, Place::share(0.5, 1).moved(15, -36));
    // These three calls create the labels and bars that freshPlayerInfo writes to, so they must
    // come before it.
    addButtons();
    addBalances();
    addGauges();
    // Must exist before updates start, since update advances it without a null check.
    m_bulletin = kit::add(this, BulletinBoard::create(), {kit::kDesignWidth / 2, 14, kAnchorMiddleTop});
    freshPlayerInfo();
    scheduleUpdate();
    return true;
}

void PlayerInfoBar::addButtons() {
    Node* vip = addShadowedButton("UICommonFile/zhujiemian_vip_N.png", "UICommonFile/zhujiemian_vip_S.png", 40,
                                  "UIHallRes/zhujiemian_vipyingzi.png", 120, VIPTouchEvent);
    m_vipLabel = kit::addNumber(vip, "", kVipDigits, {100, 26});
    m_vipLabel->setAdditionalKerning(-5);
    // Placed from the VIP button's right edge: if that button is 100 wide, it ends at 140 and this
    // one starts at 560.
    m_rewardButton = addShadowedButton("UICommonFile/zhujiemian_jiangli_N.png", "UICommonFile/zhujiemian_jiangli_S.png",
                                       vip->getBoundingBox().getMaxX() + 420,
                                       "UIHallRes/zhujiemian_dinkuang_jiangliyingzi.png", 125, rewardTouchEvent);
}

Node* PlayerInfoBar::addShadowedButton(const std::string& normal, const std::string& pressed, float left,
                                       const std::string& shadow, float shadowY, std::function<void()> onTap) {
    // The shadow is added first to lie beneath the button, but gets its position afterwards,
    // because its x is the middle of the button's box.
    Node* shade = kit::addPicture(this, shadow);
    Node* button = kit::addButton(this, normal, pressed, {left, kButtonBottom, kAnchorBottomLeft}, std::move(onTap));
    shade->setPosition(button->getBoundingBox().getMidX(), shadowY);
    return button;
}

void PlayerInfoBar::addBalances() {
    Node* gold =
        kit::addPicture(this, "UIHallRes/zhujiemian_jinqiankuang.png", {20, kBalanceBottom, kAnchorBottomLeft});
    m_goldLabel = kit::addLabel(gold, "", 24, Place::share(1, 0.5, kBalanceAnchor).moved(-30, 0), kGoldColor);
    // The left edge depends on the width of the gold frame, so a wider gold picture pushes the
    // diamonds to the right.
    Node* diamonds = kit::addPicture(this, "UIHallRes/zhujiemian_zuanshikuang.png",
                                     {gold->getBoundingBox().getMaxX() + 283, kBalanceBottom, kAnchorBottomLeft});
    m_diamondLabel = kit::addLabel(diamonds, "", 24, Place::share(1, 0.5, kBalanceAnchor).moved(-10, 0), kDiamondColor);
}

void PlayerInfoBar::addGauges() {
    Node* stamina = kit::addPicture(this, "UIHallRes/zhujiemian_tilikuang.png", {18, kGaugeBottom, kAnchorBottomLeft});
    // Track and bar share this place, so the bar, added second, fills up exactly over its track.
    const Place atLeft = Place::inside(kAnchorBottomLeft).moved(3, 5);
    const Size track = kit::addPicture(stamina, "UIHallRes/zhujiemian_tilitiao_D.png", atLeft)->getContentSize();
    m_strengthBar = kit::addBar(stamina, "UIHallRes/zhujiemian_tilitiao_N.png", 0, atLeft);
    m_countdownLabel = kit::addLabel(stamina, "", 18, {85, track.height + 6, kAnchorBottomLeft}, color::kGreen);
    m_strengthLabel = kit::addLabel(stamina, "", 18, {160, track.height + 6, kAnchorBottomLeft}, color::kGreen);

    // Starts from the width of the stamina track, not of its frame: a track 200 wide puts the left
    // edge at 18 + 200 + 189 = 407.
    Node* level = kit::addPicture(this, "UIHallRes/zhujiemian_dengjikuang.png",
                                  {18 + track.width + 189, kGaugeBottom, kAnchorBottomLeft});
    // The same pairing as for stamina, measured from the right corner, hence the negative x.
    const Place atRight = Place::inside(kAnchorBottomRight).moved(-3, 5);
    const Size expTrack = kit::addPicture(level, "UIHallRes/zhujiemian_dengjitiao_D.png", atRight)->getContentSize();
    m_expBar = kit::addBar(level, "UIHallRes/zhujiemian_dengjitiao_N.png", 0, atRight);
    m_levelLabel = kit::addLabel(level, "", 18, atRight.moved(-12, expTrack.height + 1), color::kGreen);
}

// Stamina and its countdown move with time, without any event to announce them, so they are
// written on each frame. The task check loops over all mission types and waits for the poll.
void PlayerInfoBar::update(float dt) {
    if (m_poll.isDue()) pollTasks();
    setStrengthLabel();
    setDownCountLabel();
    m_bulletin->advance(dt);
}

void PlayerInfoBar::freshPlayerInfo() {
    m_nameLabel->setString(player().getName());
    m_vipLabel->setString(std::to_string(player().getVipLv()));
    m_goldLabel->setString(std::to_string(player().getCoinSum()));
    m_diamondLabel->setString(std::to_string(player().getDiamondSum()));
    m_levelLabel->setString(format("%d级", player().getPlayerLv()));
    setExpProgressTimer();
    setStrengthLabel();
    setDownCountLabel();
}

void PlayerInfoBar::setExpProgressTimer() {
    m_expBar->setPercentage(percentOf(player().getLvCurExp(), player().getLvMaxExp()));
}

void PlayerInfoBar::setStrengthLabel() {
    const uint32_t points = player().getCurStrength();
    const uint32_t maximum = stamina::getMaxPoints(player());
    m_strengthLabel->setString(format("%u/%u", points, maximum));
    m_strengthBar->setPercentage(percentOf(points, maximum));
}

// The label is hidden when there is no countdown; its old text stays in it unseen and is replaced
// before it matters again.
void PlayerInfoBar::setDownCountLabel() {
    const std::optional<std::string> countdown = stamina::getCountdown(player());
    m_countdownLabel->setVisible(countdown.has_value());
    if (countdown) m_countdownLabel->setString(*countdown);
}

// Without a mission manager the dot keeps its last state.
void PlayerInfoBar::pollTasks() {
    const MissionManage* missions = MissionManage::getManage();
    if (!missions) return;
    bool claimable = false;
    for (uint32_t type = 0; type < MissionManage::kMissionTypeCount; ++type) {
        // One claimable type is enough: once claimable is true, the remaining types are no longer
        // asked.
        claimable = claimable || missions->getNotify(static_cast<MissionRes::MissionType>(type));
    }
    claimable ? setNewRemind() : reSetNewRemind();
}

void PlayerInfoBar::setNewRemind() {
    kit::setRedDot(m_rewardButton, true, Place::share(1, 0.8));
}

void PlayerInfoBar::reSetNewRemind() {
    kit::setRedDot(m_rewardButton, false);
}
