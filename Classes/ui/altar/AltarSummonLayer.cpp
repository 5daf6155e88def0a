#include "ui/altar/AltarSummonLayer.h"

#include <algorithm>
#include <array>
#include <utility>

#include "control/game/Shortcuts.h"
#include "login/screen/HeroSelectNode.h"
#include "model/ModelNotifyId.h"
#include "model/progress/GuideManage.h"
#include "ui/altar/AltarParts.h"
#include "ui/altar/TimeNode.h"
#include "ui/common/LayerStack.h"
#include "ui/common/Resync.h"
#include "ui/common/guide/GuideOverlay.h"
#include "ui/common/layout/Builders.h"

using namespace stage;
using namespace shortcuts;
using kit::Place;

namespace {

enum ZOrder { kZFloor = 1, kZTitle = 2, kZCarousel = 3, kZButtons = 5 };
enum SubStep : int { kExplain = 2, kPointAtButton = 3 };

constexpr float kFontSize = 22;
constexpr const char* kSummonWord = "UIButtonLabel/anniuweizi_zhaohuan.png";
constexpr const char* kFreeWord = "UIButtonLabel/anniuwenzi_mianfeizhaohuan.png";
// The lines under the pedestals that follow the player's state.
constexpr const char* kStatusName = "status";

struct PedestalLook {
    const char* picture;
    const char* name;
    uint32_t summonTag;
};

// By tag.
constexpr std::array<PedestalLook, 3> kPedestals{{
    {"UIAltar/youqingzhaohuan.png", "friend", kTagSummonFriend},
    {"UIAltar/xiyouzhaohuan.png", "rare", kTagSummonRare},
    {"UIAltar/qidaozhaohuan.png", "pray", kTagSummonPray},
}};

// A pedestal's origin is the middle of its picture.
Place statusLineOf(const Node* pedestal) {
    return {0, 65 - pedestal->getContentSize().height / 2};
}

void addFriendshipLabels(Node* pedestal) {
    const uint32_t points = player().getFriPoint();
    kit::addLabel(pedestal, std::to_string(points), kFontSize,
                  {30, 98 - pedestal->getContentSize().height / 2, kAnchorMiddleLeft})
        ->setName(kStatusName);
    const uint32_t summons = points / SummonOrder{kTagSummonFriend}.getPrice();
    kit::addLabel(pedestal, summons ? format("当前可召唤%u次", summons) : "友情点不足，无法召唤", kFontSize,
                  statusLineOf(pedestal), color::kYellow)
        ->setName(kStatusName);
}

TimeNode* addCountdown(Node* pedestal, uint32_t seconds, uint32_t freeCount) {
    TimeNode* countdown = kit::add(pedestal, TimeNode::create(seconds, freeCount), statusLineOf(pedestal));
    countdown->setName(kStatusName);
    return countdown;
}

void removeStatus(Node* pedestal) {
    while (Node* line = pedestal->getChildByName(kStatusName)) pedestal->removeChild(line);
}

stage::RefVector<MsgNotify> findFailureBoxes() {
    return kit::findOnStack<MsgNotify>([](const MsgNotify& box) { return box.getId() == kCmdRemainTime; });
}

// Asked again after a lost link or a countdown's end, the timers have come: the box that said they failed would stand
// over the altar.
void closeFailureBox() {
    for (MsgNotify* box : findFailureBoxes()) game().closePopup(box);
}

// One box, however many of the timers' answers are refused under it.
void showFailureBox() {
    if (findFailureBoxes().empty()) {
        game().loadMsgNotify(MsgNotify::kOkCancel, "数据加载失败，是否重试？", kCmdRemainTime);
    }
}

}  // namespace

bool AltarSummonLayer::init() {
    if (!RZDrawLayer::init()) return false;
    setTag(kTagAltarSummon);
    return true;
}

int AltarSummonLayer::sentMessage() {
    return game().getRemainTime();
}

void AltarSummonLayer::createLayer() {
    Node* content = getContentNode();
    kit::addPicture(content, "UIAltar/zhaohuan.png", Place(kit::kDesignWidth / 2, 995).z(kZTitle));
    Node* floor = altar::addBackdrop(content, "UIAltar/jitanjiemian_ditu", 4, kZFloor);
    m_carousel = kit::addGroup(content, Place(0, altar::kBottom).z(kZCarousel), floor->getContentSize());
    addPedestals();
    setUpCarousel();
    addButtons(floor);
    setGuide();
}

void AltarSummonLayer::addPedestals() {
    for (const PedestalLook& look : kPedestals) {
        HeroSelectNode* pedestal = HeroSelectNode::create(look.picture);
        pedestal->setName(look.name);
        m_carousel->addChild(pedestal, 0, static_cast<int>(m_pedestals.size()));
        m_pedestals.push_back(pedestal);
    }
    addStatus();
    // The second of the list starts in front.
    if (m_openMode != 0) std::rotate(m_pedestals.begin(), m_pedestals.begin() + kPray, m_pedestals.end());
}

void AltarSummonLayer::addStatus() {
    addFriendshipLabels(m_carousel->getChildByTag(kFriend));
    m_rareTimer = addTimer(kRare, m_callInfo.getLastRareTime(), m_callInfo.getRareFreeCall());
    m_prayTimer = addTimer(kPray, m_callInfo.getLastPrayTime(), m_callInfo.getPrayFreeCall());
}

// A summon that comes due in front, even while the game was away, is offered free at once. A countdown that runs out
// here asks the timers again, for the free summons that the player then has.
TimeNode* AltarSummonLayer::addTimer(int pedestal, uint32_t seconds, uint32_t freeCount) {
    TimeNode* timer = addCountdown(m_carousel->getChildByTag(pedestal), seconds, freeCount);
    timer->setOnFree([this, timer, pedestal, ranDown = seconds != 0] {
        if (m_oneButton && m_oneButton->getTag() == pedestal) showFreeWord(true);
        if (ranDown) askFreeSummons(timer);
    });
    return timer;
}

// The count that came with a running countdown is the server's 0, not what the player has once it has run out. The
// timers asked again say that, as an altar opened now would, and their answer replaces both lines.
void AltarSummonLayer::askFreeSummons(TimeNode* timer) {
    timer->setVisible(false);
    if (std::exchange(m_asksFreeSummons, true)) return;
    // From a countdown's frame, which no walk names this screen in.
    const GameControl::SendingAs sending(this);
    sentMessage();
}

// A countdown ran out, and its line waits for the timers' answer.
bool AltarSummonLayer::awaitsFreeCount() const {
    return !m_rareTimer->isVisible() || !m_prayTimer->isVisible();
}

// The carousel keeps the pedestal in front.
void AltarSummonLayer::refreshStatus() {
    for (HeroSelectNode* pedestal : m_pedestals) removeStatus(pedestal);
    addStatus();
    trackFront();
}

void AltarSummonLayer::addButtons(Node* floor) {
    const Place middle = Place::share(0.5, 0).moved(0, 130).z(kZButtons);
    m_oneButton =
        kit::addGeneralButton(floor, 1, kSummonWord, middle.moved(-100, 0), [this] { SummonOneTouchEvent(); });
    m_tenButton = kit::addGeneralButton(floor, 1, "UIButtonLabel/anniuwenzi_zhaohuanshici.png", middle.moved(100, 0),
                                        [this] { SummonTenTouchEvent(); });
    trackFront();
}

bool AltarSummonLayer::isFree(int pedestal) const {
    return (pedestal == kRare && m_rareTimer->getIsFree()) || (pedestal == kPray && m_prayTimer->getIsFree());
}

void AltarSummonLayer::showFreeWord(bool free) {
    for (Node* child : m_oneButton->getChildren()) {
        if (auto* word = dynamic_cast<Sprite*>(child)) kit::setPicture(word, free ? kFreeWord : kSummonWord);
    }
}

void AltarSummonLayer::SummonOneTouchEvent() {
    const int pedestal = m_oneButton->getTag();
    m_flow.order({.summonTag = kPedestals.at(pedestal).summonTag, .isFree = isFree(pedestal)});
}

void AltarSummonLayer::SummonTenTouchEvent() {
    m_flow.order({.summonTag = kPedestals.at(m_tenButton->getTag()).summonTag, .isTen = true});
}

// At any other point of the tutorial the screen works as usual.
void AltarSummonLayer::setGuide() {
    if (game().getCurStep() != GuideManage::kGuideSummon) return;
    if (game().getSubStep() == kExplain) {
        showFreeWord(true);
        const char* text =
            "    召唤英雄有三种模式:稀有召唤、祈祷召唤与友情召唤,分别需要消耗钻石、金币及友情点数.\n"
            "    让我们来进行一次稀有召唤吧,这一次可是免费的哦.";
        GuideOverlay::showDialogue(getContentNode(), text, [this] {
            game().nextSubStep();
            setGuide();
        });
    } else if (game().getSubStep() == kPointAtButton) {
        showFreeWord(true);
        const GuideHole hole{.stencil = "UIGeneral/tongyonganniu1_N.png", .target = m_oneButton, .hitSize = {135, 50}};
        // The lesson goes on with the answer.
        GuideOverlay::showHole(getContentNode(), hole, [this] { SummonOneTouchEvent(); });
    }
}

// The lesson's summon is the free rare one, and nothing else uses that up, whereas a hero may come from elsewhere.
// Granted, but without the result screen that ends the lesson, it ends as a new login would end it.
void AltarSummonLayer::settleLessonSummon() {
    if (m_callInfo.getRareFreeCall() != 0) return setGuide();
    game().finishCurStep();
    game().switchToHallLayer();
}

int AltarSummonLayer::updateNotify(int code, int result, const void* data) {
    switch (code) {
        case kCmdRemainTime:
            m_asksFreeSummons = false;
            if (result != kErrNone || !data) {
                // Empty, the altar would leave the lesson with nothing to point at; and a pedestal whose countdown ran
                // out would stand without a line beside a button that offers it free.
                if (m_carousel ? awaitsFreeCount() : game().getLessonSubStep(GuideManage::kGuideSummon) == kExplain) {
                    showFailureBox();
                }
                // Nothing tells whether the lesson's summon was carried out, so the lesson waits at its button.
                if (std::exchange(m_settlesLessonSummon, false)) setGuide();
                return 1;
            }
            m_callInfo = *static_cast<const CallRefrerInfo*>(data);
            closeFailureBox();
            if (m_carousel) {
                refreshStatus();
            } else {
                createLayer();
            }
            if (std::exchange(m_settlesLessonSummon, false)) settleLessonSummon();
            return 1;
        case kCmdAltarSummon:
            if (game().getLessonSubStep(GuideManage::kGuideSummon) == kPointAtButton) {
                // A free summon already made, its answer gone with the link, is refused: the timers tell, so that the
                // lesson does not wait at a button that the server refuses.
                if (result != kErrNone) {
                    m_settlesLessonSummon = true;
                    sentMessage();
                    return 1;
                }
                // The result screen takes the lesson on.
                game().nextSubStep();
            }
            m_flow.handleSummoned(result, data, m_callInfo.getMustDropFive());
            return 1;
        case kCmdExtendBag: m_flow.handleExtension(result, data); return 1;
        case kNotifyResynced: {
            const bool guided = game().getLessonSubStep(GuideManage::kGuideSummon) == kPointAtButton;
            // The timers went with the lost replies, and the lesson's summon is settled by them.
            if (kit::getResyncNotice(data).findSent(this, kCmdAltarSummon) && guided) m_settlesLessonSummon = true;
            // The lines may be of before a time away, as the fetch is; they wait for the timers asked again, as after
            // a countdown's end, so that a refusal offers to ask once more rather than leave them up. Not under the
            // lesson's guide, which takes every touch but its button's, box's too: both its summons are due anyway.
            if (m_carousel && !guided) {
                m_rareTimer->setVisible(false);
                m_prayTimer->setVisible(false);
                m_asksFreeSummons = true;
            }
            sentMessage();
            return 0;
        }
        default: return 0;
    }
}

int AltarSummonLayer::updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t value, const void*) {
    if (tag != kFormMsgBoxAnswer || value != kCmdRemainTime) return m_flow.handleForm(tag, type, value);
    // Asked again, the altar comes with the lesson's words, or the lines of the pedestals; left, the hall points at it
    // again in the lesson, and the altar that cannot say what is free is closed otherwise.
    if (type == MsgNotify::kAnswerOk) {
        if (m_carousel) m_asksFreeSummons = true;
        sentMessage();
    } else if (game().getCurStep() == GuideManage::kGuideSummon) {
        game().backToSummonLesson();
    } else {
        game().switchToHallLayer();
    }
    return 1;
}
