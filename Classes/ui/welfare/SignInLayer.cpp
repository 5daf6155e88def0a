/*
 * Shows the month's SignRes record and the state in WelfareInformation as one board, and turns
 * taps into requests. updateNotify writes a successful reply into the model and opens a message
 * box, and updateForm redraws when that box is answered with OK. m_isFill and m_curTier carry what
 * was asked for from the tap to the reply, whose handlers read them. showState has to run before
 * showTier, which uses the tabs and the panel that it builds.
 */
#include "ui/welfare/SignInLayer.h"

#include "config/ResPool.h"
#include "config/welfare/SignRes.h"
#include "control/game/Shortcuts.h"
#include "model/battle/DropItemInfor.h"
#include "model/welfare/WelfareInformation.h"
#include "ui/common/item/BagFlow.h"
#include "ui/common/item/OfferBox.h"
#include "ui/common/layout/Builders.h"
#include "ui/common/layout/Strips.h"
#include "ui/welfare/WelfareParts.h"

using namespace stage;
using kit::Place;
using shortcuts::game;
using shortcuts::player;

namespace {

constexpr int kBoardSlices = 6;
constexpr int kDaysInWeek = 7;
// The question in askToFill spells out the same 50, so the two have to change together.
constexpr uint32_t kResignPrice = 50;
constexpr const char* kCheckMark = "UITaskRes/duigou.png";

struct Tier {
    const char* text;
    const IdList& (SignRes::*drops)() const;
    float nudge;
};

// A row's position is the tier index used for the claimed flags, the receive days, the tabs and
// the claim that is posted, so reordering rows would pair captions with the wrong state.
constexpr std::array<Tier, SignInLayer::kTierCount> kTiers{{
    {"签到5次", &SignRes::getDropItemId1, -1},
    {"签到10次", &SignRes::getDropItemId2, 0},
    {"签到15次", &SignRes::getDropItemId3, 0},
    {"签到20次", &SignRes::getDropItemId4, 0},
    {"全  勤", &SignRes::getDropItemId5, 1},
}};

WelfareInformation& state() {
    return *WelfareInformation::getInstance();
}

bool isClaimed(size_t tier) {
    const std::vector<uint32_t>& flags = state().getCumuFlags();
    return tier < flags.size() && flags[tier] == WelfareInformation::kCumuClaimed;
}

// Today is not missed yet.
uint32_t getMissedDays() {
    // On day 10 with 3 days signed and today open, 4 are accounted for and 6 missed; signing today
    // leaves it at 6. The comparison below keeps the unsigned subtraction from wrapping: on day 1
    // with nothing signed, 1 is not above 1 and the result is 0.
    const uint32_t accountedFor = state().getSignCount() + (state().getIsSign() ? 0 : 1);
    return state().getDayNow() > accountedFor ? state().getDayNow() - accountedFor : 0;
}

// A new month may begin before the answer, and the question goes once there is nothing left to fill.
std::optional<offer_box::Question> askToFill() {
    if (!ResPool::getSignResPool()->getRes(state().getSignResId()) || getMissedDays() == 0) return std::nullopt;
    return offer_box::Question{MsgNotify::kOkCancel, "是否花费50钻石进行补签并领取奖励", kMsgResign};
}

Node* addBoard(Node* parent) {
    Node* board = kit::addStrips(parent, "UITaskRes/qiandaojianglijiemianditu", kBoardSlices,
                                 {kit::kDesignCenter, kAnchorMiddle});
    kit::addLabel(board, "签到", 30, Place::share(0.5, 1).moved(-5, -67))->enableOutline({color::kBlack, 180}, 3);
    return board;
}

}  // namespace

// Without a record for the month it fails before anything is drawn, as the calendar and the tiers
// read m_month unchecked. The tier to open can be told only once showState has filled
// m_receiveStatus.
bool SignInLayer::init() {
    m_month = ResPool::getSignResPool()->getRes(state().getSignResId());
    if (!m_month || !RZDrawLayer::init()) return false;
    kit::addTouchBlocker(getContentNode());
    showState();
    showTier(getFirstTier());
    return true;
}

// Removing the board takes its widgets along, so the members that point at them are stale until
// the three add methods set them again. The unticked cells and the statuses are cleared first
// because addCalendar appends to the one, and addTiers never writes a locked status into the
// other.
void SignInLayer::showState() {
    if (m_board) m_board->removeFromParent();
    m_unsignedDays.clear();
    m_receiveStatus = {};
    m_board = addBoard(getContentNode());
    addCalendar(m_board);
    addTiers(m_board);
    addButtons(m_board);
}

uint32_t SignInLayer::getTickedDays() const {
    return m_month->getDay() - static_cast<uint32_t>(m_unsignedDays.size());
}

// Stops at the last tier even when that one is claimed too, so the result is a valid index: with
// all five claimed it is 4.
size_t SignInLayer::getFirstTier() const {
    size_t first = 0;
    while (first + 1 < kTierCount && m_receiveStatus[first] == kTierClaimed) ++first;
    return first;
}

// Signing counts days, not dates: the first cells are ticked, whichever days were signed.
void SignInLayer::addCalendar(Node* board) {
    const IdList& rewards = m_month->getDayDropItemId();
    for (uint32_t day = 0; day < m_month->getDay(); ++day) {
        const auto column = static_cast<float>(day % kDaysInWeek);
        const auto row = static_cast<float>(day / kDaysInWeek);
        // Columns are counted from the middle one, 3: day index 9 falls in column 2 of row 1,
        // which gives x = -5 - 80 = -85 and y = -160 - 110 = -270.
        Node* cell = kit::addPicture(board, "UITaskRes/tongyongxiaokuang.png",
                                     Place::share(0.5, 1).moved(-5 + (column - 3) * 80, -160 - row * 110));
        kit::addLabel(cell, std::to_string(day + 1), 15, Place::share(0, 1).moved(-5, 5));
        if (day < rewards.size()) welfare::addRewardPicture(cell, DropItemInfor(rewards[day]), 0.6f);
        if (day < state().getSignCount()) {
            kit::addPicture(cell, kCheckMark);
        } else {
            // Kept in day order, so the front is the next cell for showSignedDay to tick.
            m_unsignedDays.push_back(cell);
        }
    }
}

void SignInLayer::addTiers(Node* board) {
    m_rewardPanel = kit::addPicture(board, "UITaskRes/qiandaokuang.png", Place::share(0.5, 0).moved(-5, 255));
    const Rect panel = m_rewardPanel->getBoundingBox();
    for (size_t tier = 0; tier < kTierCount; ++tier) {
        Button* tab = Button::create("UITaskRes/fenlan_N.png", "UITaskRes/fenlan_S.png", "UITaskRes/fenlan_S.png");
        // The middle of the tier's fifth of the panel: with a width of 500, 50 from the left edge
        // for tier 0 and 450 for tier 4. The tabs hang on the board because createReceiveItem
        // clears the panel's children.
        const float x = panel.getMinX() + panel.size.width * (static_cast<float>(tier) + 0.5f) / kTierCount;
        kit::add(board, tab, Place(x + kTiers[tier].nudge, panel.getMaxY() - 1, kAnchorMiddleBottom).z(1));
        kit::addLabel(tab, kTiers[tier].text, 20, Place().moved(0, -4));
        tab->onTap([this, tier] { showTier(tier); });
        m_tierButtons[tier] = tab;
        if (isClaimed(tier)) m_receiveStatus[tier] = kTierClaimed;
    }
    m_receiveDays = state().getReceiveDay();
    checkReceiveStatus();
}

void SignInLayer::addButtons(Node* board) {
    const Place left = Place::share(0.5, 0).moved(-155, 140);
    m_fillButton =
        kit::addGeneralButton(board, 1, "UIButtonLabel/anniuwenzi_buqian.png", left, [this] { fillTouchEvent(); });
    m_fillCountLabel = kit::addLabel(board, "", 20, left.moved(0, -60), color::kGray);

    const Place right = Place::share(0.5, 0).moved(145, 140);
    m_signButton =
        kit::addGeneralButton(board, 1, "UIButtonLabel/anniuwenzi_qiandao.png", right, [this] { signInTouchEvent(); });
    m_signCountLabel = kit::addLabel(board, "", 20, right.moved(0, -60), color::kGray);
    showCounts();

    kit::addCloseButton(board, Place::inside(kAnchorTopRight).moved(-37, -37), [this] { closeTouchEvent(); });
}

const IdList& SignInLayer::getTierDrops(size_t tier) const {
    return (m_month->*kTiers[tier].drops)();
}

// Raises locked tiers only, so a claimed one stays claimed. A tier that asks for 5 days opens at a
// count of 5, not 4; one without an entry in m_receiveDays stays locked.
void SignInLayer::checkReceiveStatus() {
    for (size_t tier = 0; tier < std::min(kTierCount, m_receiveDays.size()); ++tier) {
        if (m_receiveStatus[tier] == kTierLocked && m_receiveDays[tier] <= state().getSignCount()) {
            m_receiveStatus[tier] = kTierClaimable;
        }
    }
}

void SignInLayer::showTier(size_t tier) {
    m_curTier = tier;
    for (Button* tab : m_tierButtons) kit::setUsable(tab, tab != m_tierButtons[tier]);
    createReceiveItem();
}

// Fills the panel anew for m_curTier, with frames at 55, 150, 245 and so on. A claimed tier gets a
// picture in place of the button, and a locked one a button that is greyed out.
void SignInLayer::createReceiveItem() {
    m_rewardPanel->removeAllChildren();
    float x = 55;
    for (const uint32_t dropId : getTierDrops(m_curTier)) {
        const DropItemInfor reward(dropId);
        Node* frame =
            kit::addPicture(m_rewardPanel, "UITaskRes/tongyongxiaokuang3.png", Place::share(0, 0.5).moved(x, 0));
        welfare::addRewardPicture(frame, reward, 0.75f);
        kit::addLabel(frame, std::to_string(reward.getCount()), 15, Place::share(0.5, 0).moved(0, 10))
            ->enableOutline({color::kBlack, 255}, 2);
        x += 95;
    }

    const Place right = Place::inside(kAnchorMiddleRight).moved(-30, 0);
    if (m_receiveStatus[m_curTier] == kTierClaimed) {
        kit::addPicture(m_rewardPanel, "UITaskRes/yilingqu.png", right);
        return;
    }
    Button* claim = kit::addGeneralButton(m_rewardPanel, 2, "UIButtonLabel/anniuwenzi_lingqu.png", right,
                                          [this] { receiveTouchEvent(); });
    if (m_receiveStatus[m_curTier] == kTierLocked) welfare::greyOut(claim);
}

// Only greys buttons out and never brings one back; a usable one comes from addButtons with a new
// board.
void SignInLayer::showCounts() {
    m_signCountLabel->setString(format("已签到次数:%u", state().getSignCount()));
    m_fillCountLabel->setString(format("可补签次数:%u", getMissedDays()));
    if (state().getIsSign()) welfare::greyOut(m_signButton);
    if (getMissedDays() == 0) welfare::greyOut(m_fillButton);
}

void SignInLayer::showSignedDay() {
    if (!m_unsignedDays.empty()) {
        kit::addPicture(m_unsignedDays.front(), kCheckMark);
        m_unsignedDays.pop_front();
    }
    showCounts();
    checkReceiveStatus();
    createReceiveItem();
}

void SignInLayer::signInTouchEvent() {
    m_isFill = false;
    game().postSignIn(m_isFill);
}

void SignInLayer::fillTouchEvent() {
    // Set before the question, as updateForm posts it on OK. Declining leaves it set, and
    // signInTouchEvent resets it before its own request.
    m_isFill = true;
    offer_box::ask(askToFill);
}

void SignInLayer::receiveTouchEvent() const {
    game().postReceiveReward(static_cast<uint32_t>(m_curTier));
}

void SignInLayer::closeTouchEvent() {
    game().closeCoveredPopup(this);
}

void SignInLayer::applySignIn(const NewItemIdList* newIds) {
    if (m_isFill) {
        // The amount taken is capped at what the player holds, so 30 diamonds end at 0 rather than
        // wrapping.
        player().setDiamondSum(player().getDiamondSum() - std::min(kResignPrice, player().getDiamondSum()));
    } else {
        state().setIsSign(1);
    }
    // The old count is the zero-based index of the cell just signed: with 3 days signed before, it
    // is 3, the fourth day's reward.
    const uint32_t day = state().getSignCount();
    state().setSignCount(day + 1);

    const IdList& rewards = m_month->getDayDropItemId();
    if (day >= rewards.size()) return game().loadMsgNotify(MsgNotify::kOk, "签到成功", kMsgSignedIn);
    // The reward is granted once for each new id, or once with id 0 when the reply brings none.
    for (const uint16_t itemId : newIds && !newIds->empty() ? *newIds : NewItemIdList{0}) {
        game().getSomeItems(rewards[day], itemId);
    }
    const DropItemInfor reward(rewards[day]);
    game().loadMsgNotify(MsgNotify::kOk, format("签到成功，获得%s * %u", reward.getName().c_str(), reward.getCount()),
                         kMsgSignedIn);
}

void SignInLayer::applyTierReward(const NewItemIdLists* newIds) const {
    state().changeCumuFlag(static_cast<uint32_t>(m_curTier), WelfareInformation::kCumuClaimed);
    welfare::grantRewards(getTierDrops(m_curTier), newIds);
    game().loadMsgNotify(MsgNotify::kOk, "领取成功", kMsgSignRewardClaimed);
}

int SignInLayer::updateNotify(int code, int result, const void* data) {
    if (code == kNotifyResynced) {
        // A new month may have begun meanwhile.
        m_month = ResPool::getSignResPool()->getRes(state().getSignResId());
        if (m_month) {
            showState();
            showTier(m_curTier);
        } else {
            closeTouchEvent();
        }
        return 0;
    }
    if (result != 0) return 0;
    if (code == kCmdSignIn) applySignIn(static_cast<const NewItemIdList*>(data));
    if (code == kCmdReceiveReward) applyTierReward(static_cast<const NewItemIdLists*>(data));
    return 0;
}

int SignInLayer::updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t value, const void*) {
    if (tag != kFormMsgBoxAnswer || type != MsgNotify::kAnswerOk) return 0;
    switch (value) {
        case kMsgResign:
            // Checked when the answer comes: 50 diamonds are enough, 49 lead to the recharge
            // offer.
            if (player().getDiamondSum() < kResignPrice) {
                BagFlow::offerRecharge();
            } else {
                game().postSignIn(m_isFill);
            }
            break;
        case kMsgGoRecharge: game().switchToRechargeLayer(kTagHall); return 1;
        // A calendar built after the reply, as a retry builds it, shows the day already.
        case kMsgSignedIn:
            // With a count of 4, a board that ticks 3 days gets its fourth tick; one rebuilt since
            // then ticks 4 and is left alone.
            if (getTickedDays() < state().getSignCount()) showSignedDay();
            break;
        // A new month fetched since the reply holds its own tiers, unclaimed.
        case kMsgSignRewardClaimed:
            if (isClaimed(m_curTier)) m_receiveStatus[m_curTier] = kTierClaimed;
            createReceiveItem();
            break;
        default: break;
    }
    return 0;
}
