/*
 * Shows the outcome of one summon and sells the next. init builds the backdrop, the buttons with
 * their prices and, for a rare summon, the counter, then reveals either a single card or a grid.
 * Taps on the repeat buttons become orders for m_flow, whose box answers and replies arrive
 * through updateForm and updateNotify and are handed back to it. In the tutorial's summon step a
 * touch hold lies over the screen until the hero's flip ends; then the hold goes and the dialogue
 * starts.
 */
#include "ui/altar/SummonSuccessLayer.h"

#include "control/game/Shortcuts.h"
#include "model/ModelNotifyId.h"
#include "model/progress/GuideManage.h"
#include "model/settings/SoundManage.h"
#include "model/welfare/CallRefrerInfo.h"
#include "ui/altar/AltarParts.h"
#include "ui/common/Resync.h"
#include "ui/common/guide/GuideOverlay.h"
#include "ui/common/layout/Builders.h"

using namespace stage;
using namespace shortcuts;
using kit::Place;

namespace {

// Matched against the game's own sub step number, so these values can't be renumbered here alone.
// With any other sub step setGuide shows nothing.
enum SubStep : int { kHeroSpeaks = 4, kCongratulate = 5 };

constexpr uint32_t kSoundSummonOnce = 10;
constexpr uint32_t kSoundSummonTen = 11;
constexpr uint32_t kSummonsToSurePurple = 10;
constexpr float kButtonRow = 150;

void playSummonSound(bool isTen) {
    SoundManage::getManage()->playEffect(isTen ? kSoundSummonTen : kSoundSummonOnce);
}

}  // namespace

bool SummonSuccessLayer::init() {
    if (!RZDrawLayer::init()) return false;
    m_backdrop = altar::addBackdrop(getContentNode(), "UIAltar/zhaomuchenggongjiemian_beijing", 6, 0);
    kit::addPicture(m_backdrop, "UIAltar/zhaomuchenggongjiemian_biaoti.png", Place::share(0.5, 1).moved(0, -100));
    addButtons();
    if (m_summonTag == kTagSummonRare) addCounter();
    if (m_isTen) {
        createItem(kit::addPicture(m_backdrop, "UIAltar/zhaomuchenggongjiemian_zhezhao.png"));
    } else {
        revealOne();
        // revealOne sets m_flippingHero only when a hero's flip has started, and the end of that
        // flip is what lifts the hold. Without this test a prize that doesn't flip would leave the
        // screen locked.
        if (m_flippingHero && game().getCurStep() == GuideManage::kGuideSummon) {
            m_guideHold = GuideOverlay::holdTouches(getContentNode());
        }
    }
    playSummonSound(m_isTen);
    return true;
}

void SummonSuccessLayer::addButtons() {
    const auto addButton = [this](const char* word, float x, kit::TapHandler onTap) {
        return kit::addGeneralButton(m_backdrop, 1, word, Place::share(0.5, 0).moved(x, kButtonRow), std::move(onTap));
    };
    addButton("UIButtonLabel/anniuwenzi_tuichu.png", 200, closeTouchEvent);
    addCost(addButton("UIButtonLabel/anniuwenzi_zaizhaoyici.png", -200, [this] { oneTouchEvent(); }), false);
    addCost(addButton("UIButtonLabel/anniuwenzi_zaizhaoshici.png", 0, [this] { tenTouchEvent(); }), true);
}

void SummonSuccessLayer::addCost(const Node* button, bool isTen) {
    const uint32_t price = SummonOrder{m_summonTag, isTen}.getPrice();
    // The button and its price share the backdrop as parent, so the button's position serves for
    // the label as it is, 50 lower.
    const Place place(button->getPosition() - Vec2(0, 50));
    if (m_summonTag == kTagSummonFriend) {
        kit::addLabel(m_backdrop, format("友情点  %u", price), 22, place, color::kGreen);
        return;
    }
    const char* icon = m_summonTag == kTagSummonRare ? "UIAltar/tongyongzuanshi.png" : "UIAltar/tongyongjianqian.png";
    kit::add(m_backdrop, createIconString(icon, price), place);
}

Node* SummonSuccessLayer::createIconString(const std::string& picture, uint32_t number) {
    Node* pair = Node::create();
    const Node* icon = kit::addPicture(pair, picture, {0, 0, kAnchorMiddleLeft});
    const Node* label = kit::addLabel(pair, std::to_string(number), 26, Place::rightOf(icon, 15), color::kGreen);
    // The node takes its width from the label's right edge, so that the middle anchor centres icon
    // and number together, however many digits there are.
    pair->setContentSize({label->getBoundingBox().getMaxX(), 0});
    pair->setAnchorPoint(kAnchorMiddle);
    return pair;
}

// The count moves once a request, also for ten cards.
void SummonSuccessLayer::addCounter() {
    // The count came in as it stood before this summon, so it is moved on here: 5 becomes 4. At 1
    // this summon was the sure one and the count starts again at 10; a 0 also gives 10 instead of
    // wrapping around.
    m_mustDropFive = m_mustDropFive > 1 ? m_mustDropFive - 1 : kSummonsToSurePurple;
    m_counter = kit::addLabel(m_backdrop, "", 28, Place::share(0.5, 0).moved(0, kButtonRow + 100), color::kYellow);
    m_counter->enableOutline({0, 0, 0, 180}, 3);
    showCounter();
}

void SummonSuccessLayer::showCounter() {
    // The text counts the summons before the sure one, hence the minus one: at 4 it says three
    // more, and the one after them is sure. At 1 the very next summon is.
    m_counter->setString(m_mustDropFive == 1 ? "本次召唤必得紫卡"
                                             : format("再召唤%u次后，下次召唤必得一张5星紫卡", m_mustDropFive - 1));
}

// A repeat is never free.
void SummonSuccessLayer::oneTouchEvent() {
    m_flow.order({.summonTag = m_summonTag});
}

void SummonSuccessLayer::tenTouchEvent() {
    m_flow.order({.summonTag = m_summonTag, .isTen = true});
}

void SummonSuccessLayer::closeTouchEvent() {
    game().switchToAltarSummonLayer(0);
}

void SummonSuccessLayer::GuideShowCallBack() {
    if (!m_guideHold) return;
    // The member is cleared as the hold is removed, so a further call finds null and neither
    // removes it twice nor restarts the dialogue.
    std::exchange(m_guideHold, nullptr)->removeFromParent();
    setGuide();
}

void SummonSuccessLayer::setGuide() {
    if (game().getSubStep() == kHeroSpeaks) {
        // Closing the first dialogue moves the sub step on and enters setGuide again, which then
        // finds kCongratulate. Closing that one ends the step and leaves for the hall.
        const auto goOn = [this] {
            game().nextSubStep();
            setGuide();
        };
        GuideOverlay::showDialogue(getContentNode(),
                                   "      (微笑)我是鉴史继承者,我将跟随您的脚步,以局外人的眼光记载历史.", goOn,
                                   "UIGuide/yunjian.png");
    } else if (game().getSubStep() == kCongratulate) {
        const char* text = "      恭喜主人获得强力英雄!\n      现在我们把新英雄派上阵,只有上阵后,英雄才能够参与战斗哦.";
        GuideOverlay::showDialogue(getContentNode(), text, [] {
            game().finishCurStep();
            game().switchToHallLayer();
        });
    }
}

int SummonSuccessLayer::updateNotify(int code, int result, const void* data) {
    if (code == kCmdExtendBag) m_flow.handleExtension(result, data);
    if (code == kNotifyResynced) {
        // A repeat whose answer was lost took with it the only account of what it brought, so these cards are no
        // longer the last summon's: the altar shows what the server holds.
        if (kit::getResyncNotice(data).findSent(this, kCmdAltarSummon)) {
            closeTouchEvent();
            return 0;
        }
        // After a resync the count may be out of date, so it is asked for again; the answer comes
        // in as kCmdRemainTime below. Without a counter there is nothing to update.
        if (m_counter) game().getRemainTime();
        return 0;
    }
    if (code == kCmdRemainTime) {
        // A failed or empty answer leaves the count on screen as it was.
        if (result != kErrNone || !data || !m_counter) return 0;
        // The server counts down as this screen does after its own summon, so its count stands in for ours.
        m_mustDropFive = static_cast<const CallRefrerInfo*>(data)->getMustDropFive();
        showCounter();
        return 1;
    }
    if (code != kCmdAltarSummon) return 0;
    if (const auto shown = m_flow.handleSummoned(result, data, m_mustDropFive)) playSummonSound(shown->isTen);
    return 1;
}

int SummonSuccessLayer::updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t value, const void*) {
    // Nothing of this layer may be touched after the call, since the flow may have replaced the
    // screen.
    return m_flow.handleForm(tag, type, value);
}
