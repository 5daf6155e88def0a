/*
 * Lets the player pick one or several runs, sends the sweep and reveals its runs on a timer. A tap
 * leads to sweepBegin, directly when the runs are free, or by way of a price box whose OK comes
 * back through updateForm. sweepBegin fills the shared SweepStatus, posts the request and starts
 * the reveal without waiting for the answer. m_sweepsShown climbs to m_sweepCount, and
 * updateUserInterface gives the buttons back once both the reveal and the answer are done,
 * whichever comes last.
 */
#include "ui/story/sweep/SweepLayer.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "config/ResPool.h"
#include "config/story/StoryResCfg.h"
#include "control/GameControl.h"
#include "control/game/Shortcuts.h"
#include "framework/image/CutImage.h"
#include "model/ModelNotifyId.h"
#include "model/battle/BattleStatus.h"
#include "model/battle/SweepStatus.h"
#include "stage/base/Log.h"
#include "stage/scene/Sprite.h"
#include "stage/text/Label.h"
#include "stage/widget/Button.h"
#include "stage/widget/ListView.h"
#include "ui/common/DataWait.h"
#include "ui/common/Resync.h"
#include "ui/common/item/OfferBox.h"
#include "ui/common/item/StaminaOffer.h"
#include "ui/common/layout/Builders.h"
#include "ui/story/Campaign.h"
#include "ui/story/sweep/SweepEntry.h"

using namespace stage;
using namespace shortcuts;
using campaign::kGrey;
using kit::Place;

namespace {

constexpr float kFontSize = 24;
constexpr uint32_t kMostAtOnce = 5;
const std::string kRevealTimer = "reveal";

uint32_t paidRunsOf(uint32_t count) {
    // With 3 free sweeps left, 5 runs leave 2 to pay; with 8 left, the min keeps the unsigned
    // difference at 0.
    return count - std::min(count, player().getRemainSweep());
}

uint32_t costOf(uint32_t count) {
    return paidRunsOf(count) * ResPool::getStoryResCfg()->getSweepDiamondNum();
}

// The caption lights up under the finger.
void setCaption(Button* button, const std::string& text, Color3 color, Color3 pressed, kit::TapHandler onTap) {
    button->removeAllChildren();
    Label* caption = kit::addLabel(button, text, kFontSize, {}, color);
    button->addTouchEventListener([=](Widget*, TouchPhase phase) {
        // Every phase other than Began and Moved restores the normal colour, not just the end of a
        // tap.
        if (phase != TouchPhase::Moved) caption->setColor(phase == TouchPhase::Began ? pressed : color);
        if (phase == TouchPhase::Ended) onTap();
    });
}

bool isExpert(uint32_t storyId) {
    return game().getStoryType(storyId) == kStoryExpert;
}

// While free sweeps are left, the left button offers no more than those.
uint32_t countOffered(uint32_t storyId, uint32_t sectionId) {
    uint32_t count = kMostAtOnce;
    if (isExpert(storyId)) count = std::min(count, campaign::getTriesLeft(kStoryExpert, sectionId));
    if (player().getRemainSweep() > 0) count = std::min(count, player().getRemainSweep());
    return count;
}

// The price of the runs that the button offers now, or of one run; nothing once they are free or none is left. The box
// carries the count that its text names, so that its OK sweeps what it showed.
offer_box::Asker askPrice(uint32_t storyId, uint32_t sectionId, bool once) {
    auto count = std::make_shared<uint32_t>(0);
    // The count is worked out anew at each call. The question holds a bare pointer to it, so the
    // number lives only as long as a copy of this lambda does.
    return [=]() -> std::optional<offer_box::Question> {
        *count = std::min(once ? 1 : kMostAtOnce, countOffered(storyId, sectionId));
        if (*count == 0 || paidRunsOf(*count) == 0) return std::nullopt;
        // Runs are paid here only when no free sweep is left, so the paid runs named in the text
        // equal the count that OK will sweep.
        return offer_box::Question{MsgNotify::kOkCancel,
                                   format("花费%u钻石扫荡%u次，是否继续？", costOf(*count), paidRunsOf(*count)),
                                   once ? kMsgSweepOnceCost : kMsgSweepManyCost, count.get()};
    };
}

}  // namespace

bool SweepLayer::init() {
    if (!RZDrawLayer::init()) return false;
    // The panel comes first, because initUserInterface writes into the frame and the buttons that
    // addPanel creates.
    addPanel();
    initUserInterface();
    return true;
}

void SweepLayer::addPanel() {
    Node* panel =
        kit::addCutImage(getContentNode(), CutImage::kHalfPanel, {kit::kDesignWidth / 2, 139, kAnchorMiddleBottom});
    kit::addPicture(getContentNode(), "UIPVERes/saodangjiemian1_saodang.png", Place::above(panel, 5));
    m_infoFrame =
        kit::addPicture(panel, "UIPVERes/saodangjiemian1_kuang.png", Place::inside(kAnchorMiddleTop).moved(0, -35));

    const float line = m_infoFrame->getBoundingBox().getMinY() - 80;
    m_nTimeButton = kit::addGeneralButton(panel, 4, "", Place::share(0.25, 0, kAnchorMiddleBottom).moved(0, line));
    m_onceButton = kit::addGeneralButton(panel, 4, "", Place::share(0.75, 0, kAnchorMiddleBottom).moved(0, line));

    Node* picture = kit::makePicture("UIPVERes/saodangjiemian1_tupian.png");
    m_viewNode =
        kit::addGroup(panel, Place::share(0.5, 0, kAnchorMiddleTop).moved(0, line - 20), picture->getContentSize());
    kit::add(m_viewNode, picture);
    m_closeButton = kit::addGeneralButton(panel, 1, "UIButtonLabel/anniuwenzi_guanbi.png", Place::below(m_viewNode, 20),
                                          [this] { game().switchSectionLayer(m_storyId); });
}

void SweepLayer::initUserInterface() {
    setRemindData(campaign::getSectionTitle(m_storyId, m_sectionId, "  "));
    setSweepNtimeButton();
}

void SweepLayer::setRemindData(const std::string& title) {
    m_infoFrame->removeAllChildren();
    kit::addLabel(m_infoFrame, title, kFontSize, Place::share(0.1, 0.5, kAnchorBottomLeft).moved(0, 10), kGrey);
    kit::addLabel(m_infoFrame, format("今日免费: %u/%u", player().getRemainSweep(), player().getMaxRemainSweep()),
                  kFontSize, Place::share(2.0 / 3, 0.5, kAnchorBottomLeft).moved(0, 10), kGrey);
    kit::addLabel(m_infoFrame, "提升vip等级可获得更多免费次数", kFontSize,
                  Place::share(0.1, 0.5, kAnchorTopLeft).moved(0, -10), kGrey);
}

void SweepLayer::setSweepNtimeButton() {
    m_nTimes = countOffered(m_storyId, m_sectionId);
    setCaption(m_nTimeButton, format("扫%u次", m_nTimes), m_nTimes > 0 ? Color3{105, 185, 93} : kGrey, color::kGreen,
               [this] { nTimeTouchEvent(); });
    // With 0 runs the left button is dead, while the right one still takes a tap, so that
    // onceTouchEvent can tell the player why nothing can be swept.
    m_nTimeButton->setTouchEnabled(m_nTimes > 0);
    setCaption(m_onceButton, "扫1次", {252, 150, 32}, color::kYellow, [this] { onceTouchEvent(); });
}

void SweepLayer::nTimeTouchEvent() {
    if (paidRunsOf(m_nTimes) == 0) return sweepBegin(m_nTimes);
    offer_box::ask(askPrice(m_storyId, m_sectionId, false));
}

void SweepLayer::onceTouchEvent() {
    // Checked before the price: with 0 tries askPrice yields no question, and a free run would go
    // straight to sweepBegin.
    if (isExpert(m_storyId) && campaign::getTriesLeft(kStoryExpert, m_sectionId) == 0) {
        return game().loadMsgNotify(MsgNotify::kOk, "当前剧本无可用扫荡次数");
    }
    if (paidRunsOf(1) == 0) return sweepBegin(1);
    offer_box::ask(askPrice(m_storyId, m_sectionId, true));
}

void SweepLayer::sweepBegin(uint32_t count) {
    // Until this check and the next one pass nothing is written, so a start that is turned down
    // leaves the sweep state and the list as they were.
    if (player().getDiamondSum() < costOf(count)) return BagFlow::offerRecharge();
    // The sweep state still belongs to an earlier request until that is answered.
    if (!game().flushWaitEvent() || !campaign::checkReadyFor(m_sectionId, count)) return;

    SweepStatus& sweep = *progress().getSweepStatus();
    sweep.sweepInit();
    sweep.setStoryId(m_storyId);
    sweep.setSectionId(m_sectionId);
    sweep.setSweepCount(count);
    sweep.setDiamondCost(costOf(count));
    // After a resync updateNotify hands this record to judgeEnd, which needs the state from before
    // the sweep to tell whether it counted.
    m_before = game().readSectionRecord(m_storyId, m_sectionId);
    game().createSweepResult();
    game().postSweepEnd();

    m_sweepCount = count;
    m_sweepsShown = 0;
    setViewNode();
    startReveal();
}

void SweepLayer::setViewNode() {
    // Clears the starting picture or the last sweep's list; m_banner and m_resultList are then
    // pointed at the new nodes.
    m_viewNode->removeAllChildren();
    const Size size =
        kit::addPicture(m_viewNode, "UIPVERes/saodangjiemian2_kuang.png", {0, 0, kAnchorBottomLeft})->getContentSize();
    m_viewNode->setContentSize(size);
    m_banner = kit::addPicture(m_viewNode, "UIPVERes/saodangjiemian2_saodangzhong.png",
                               {size.width / 2, size.height + 20, kAnchorMiddleBottom});
    m_resultList = kit::add(m_viewNode, ListView::create(), {0, 5});
    m_resultList->setContentSize({size.width, size.height - 10});
    m_resultList->setGravity(ListView::Gravity::CenterHorizontal);
    m_resultList->setItemsMargin(5);
    // The buttons stay off until updateUserInterface, so neither a second sweep nor a close can be
    // started from them meanwhile.
    enableButtons(false);
}

void SweepLayer::enableButtons(bool enabled) {
    for (Button* button : {m_nTimeButton, m_onceButton, m_closeButton}) button->setEnabled(enabled);
}

void SweepLayer::startReveal() {
    schedule(kRevealTimer, 1, [this](float) { setSweepRes(); });
}

void SweepLayer::didResume() {
    // With no sweep under way the two counts are equal, 0 and 0 at the start, and no timer is set.
    if (m_sweepsShown < m_sweepCount) startReveal();
}

void SweepLayer::setSweepRes() {
    // The first call looks up index 0, and the increment then makes the entry's number 1. A null
    // run adds no entry but still counts, so the reveal reaches its end.
    const BattleStatus* run = progress().getSweepStatus()->getBattleStatus(m_sweepsShown++);
    if (run)
        m_resultList->pushBackCustomItem(createSweepEntry(*run, m_sweepsShown, m_resultList->getContentSize().width));
    if (m_sweepsShown == m_sweepCount) {
        unschedule(kRevealTimer);
        Layout* end = Layout::create();
        end->setContentSize(
            kit::addPicture(end, "UIPVERes/saodangjiemian3_saodangwancheng.png", {0, 0, kAnchorBottomLeft})
                ->getContentSize());
        m_resultList->pushBackCustomItem(end);
        // This changes nothing while the answer is still awaited; updateNotify calls it again when
        // that arrives.
        updateUserInterface();
    }
    m_resultList->jumpToBottom();
}

void SweepLayer::dropRuns() {
    unschedule(kRevealTimer);
    m_resultList->removeAllItems();
    // With both counts at 0 the reveal passes for finished, so the next updateUserInterface can
    // hand the buttons back.
    m_sweepCount = m_sweepsShown = 0;
}

void SweepLayer::updateUserInterface() {
    // If the answer to a sweep of 5 comes after the second run, that call returns here at 2 of 5,
    // and the one after the fifth run goes through.
    if (m_sweepsShown < m_sweepCount || DataWait::getDataWait()->awaits(kCmdSweepEnd)) return;
    // There is none before the first sweep.
    if (m_banner) std::exchange(m_banner, nullptr)->removeFromParent();
    enableButtons(true);
    // Reads the free sweeps and tries again, so the next offer follows what the sweep has used.
    initUserInterface();
}

int SweepLayer::updateNotify(int code, int result, const void* data) {
    // The state fetched again after a retry holds what came of a sweep whose end went with the lost link, and the
    // controller awaits it no more: the runs are shown only where the fetched record holds them, and the screen is
    // handed back once they are.
    if (code == kNotifyResynced) {
        const GameControl::SectionEnd sweep{.storyId = m_storyId, .sectionId = m_sectionId, .isSweep = true};
        // judgeEnd is asked only if this layer's sweep is found among the sent requests; any
        // verdict but kHeld drops the runs.
        if (kit::getResyncNotice(data).findSent(this, kCmdSweepEnd) &&
            game().judgeEnd(sweep, m_before) != GameControl::HeldEnd::kHeld) {
            dropRuns();
        }
        updateUserInterface();
        return 0;
    }
    if (code != kCmdSweepEnd) {
        return m_bags.handleNotify(code, result, data) ||
               StaminaOffer::handleNotify(this, code, result, getContentNode());
    }
    // Nothing of a refused sweep is the player's.
    if (result != 0) dropRuns();
    updateUserInterface();
    return 0;
}

int SweepLayer::updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t value, const void* data) {
    if (tag == kFormMsgBoxAnswer && type == MsgNotify::kAnswerOk && data &&
        (value == kMsgSweepOnceCost || value == kMsgSweepManyCost)) {
        // The pointer leads to the count kept by askPrice, and its value is copied into the
        // parameter. Both message ids share this path, as the count itself tells one run from
        // several.
        sweepBegin(*static_cast<const uint32_t*>(data));
        return 1;
    }
    return m_bags.handleForm(tag, type, value) || StaminaOffer::handleForm(tag, type, value);
}
