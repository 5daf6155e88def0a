#include "ui/welfare/RotaryTableLayer.h"

#include <cmath>

#include "config/ResPool.h"
#include "config/welfare/RotaryTableRes.h"
#include "control/game/Shortcuts.h"
#include "model/ModelNotifyId.h"
#include "model/pool/PropsPool.h"
#include "model/settings/SoundManage.h"
#include "model/welfare/WelfareInformation.h"
#include "stage/action/Callback.h"
#include "stage/action/Composites.h"
#include "stage/action/Eases.h"
#include "stage/action/Tweens.h"
#include "ui/common/Resync.h"
#include "ui/common/layout/Builders.h"
#include "ui/welfare/TableTimeNode.h"

using namespace stage;
using shortcuts::game;
using shortcuts::player;

namespace {

constexpr float kFullTurn = 360;
constexpr float kRunUp = 8 * kFullTurn;
// One degree past the middle of a slot.
constexpr float kStopInSlot = 23.5f;

WelfareInformation& state() {
    return *WelfareInformation::getInstance();
}

// Null when the state does not name one.
const RotaryTableRes* getWinningPrize() {
    const std::vector<uint32_t>& prizes = state().getItemResIds();
    const uint32_t index = state().getItemIndex();
    return index < prizes.size() ? ResPool::getRotaryTableResPool()->getRes(prizes[index]) : nullptr;
}

// Speeds up, brakes over the last five turns, and creeps through the last half.
float nextSpeed(float speed, float angleLeft) {
    if (angleLeft > 5 * kFullTurn) return std::min(speed + 0.51f, 30.f);
    if (angleLeft > kFullTurn / 2) return std::max(speed - 0.28f, 3.f);
    return std::max(speed - 0.025f, 0.3f);
}

void reportBadData() {
    game().loadMsgNotify(MsgNotify::kOk, "数据有误");
}

void reportShopClosed() {
    game().loadMsgNotify(MsgNotify::kOk, "竞技商店尚未开放");
}

}  // namespace

RotaryTableLayer::RotaryTableLayer() {
    SoundManage::getManage()->preloadEffect(SoundRes::kSoundWheel);
}

RotaryTableLayer::~RotaryTableLayer() {
    if (SoundManage* sounds = SoundManage::getManage()) sounds->unloadEffect(SoundRes::kSoundWheel);
}

bool RotaryTableLayer::init() {
    if (!RZDrawLayer::init()) return false;
    kit::addTouchBlocker(getContentNode());
    return true;
}

void RotaryTableLayer::sentMessage() {
    game().getLuckRotary();
}

void RotaryTableLayer::startTouchEvent(TouchPhase phase) {
    if (phase == TouchPhase::Moved) return;
    kit::setPicture(m_startLabel, phase == TouchPhase::Began ? "UIRotaryTable/kaishi_S.png" : kStartWord);
    if (phase != TouchPhase::Ended) return;

    if (state().getFreeCount() == 0 && PropsPool::getPropsPool()->getPlayerProperty(kPropsLuckCharm) == 0) {
        game().loadMsgNotify(MsgNotify::kOkCancel, "您的幸运符数量不足，是否前往竞技商店兑换", kMsgLuckCharmShort);
    } else if (!m_spinning) {
        getWinningPrize() ? startSpin() : reportBadData();
    }
}

void RotaryTableLayer::closeTouchEvent() {
    if (m_spinning) return;
    removeWithCover();
    game().updateForForm(kFormMsgBoxAnswer, 0, MsgNotify::kAnswerOk, kMsgWheelClosed);
}

void RotaryTableLayer::exchangeTouchEvent() const {
    if (!m_spinning) reportShopClosed();
}

void RotaryTableLayer::removeWithCover() {
    for (int i = 1; i < game().getLayerCount(); ++i) {
        if (game().getLayer(i) != this) continue;
        RZDrawLayer* cover = game().getLayer(i - 1);
        game().removeLayer(this, false);
        game().removeLayer(cover, false);
        return;
    }
}

void RotaryTableLayer::startSpin() {
    m_countdownBox->setVisible(false);
    for (Sprite* lamp : m_lamps) {
        lamp->stopAllActions();
        kit::setPicture(lamp, kLitLamp);
        lamp->setVisible(true);
    }
    m_targetAngle = stoppingAngle();
    m_spinning = true;
    scheduleUpdate();
    SoundManage::getManage()->playEffect(SoundRes::kSoundWheel);
}

// The run-up, then the slot that the state names.
float RotaryTableLayer::stoppingAngle() {
    return kRunUp + kSlotAngle * static_cast<float>(state().getItemIndex()) + kStopInSlot;
}

void RotaryTableLayer::stopSpin() {
    unscheduleUpdate();
    m_spinning = false;
    m_speed = 0;
}

void RotaryTableLayer::update(float) {
    m_speed = nextSpeed(m_speed, m_targetAngle - m_pointer->getRotation());
    const float angle = m_pointer->getRotation() + m_speed;
    m_pointer->setRotation(angle);
    lightBright(static_cast<int>(angle / kLampAngle) % kLampCount);
    if (angle >= m_targetAngle) endSpin();
}

// Lamps that a fast pointer skips stay bright until it passes them again.
void RotaryTableLayer::lightBright(int lamp) {
    kit::setPicture(m_lamps[static_cast<size_t>(lamp)], kBrightLamp);
    kit::setPicture(m_lamps[static_cast<size_t>((lamp + kLampCount - 1) % kLampCount)], kLitLamp);
}

void RotaryTableLayer::endSpin() {
    unscheduleUpdate();
    m_pointer->setRotation(std::fmod(m_pointer->getRotation(), kFullTurn));
    m_speed = 0;
    for (Sprite* lamp : m_lamps) {
        kit::setPicture(lamp, kBrightLamp);
        lamp->runAction(RepeatForever::create(Blink::create(1, 1)));
    }
    for (Sprite* icon : m_prizeIcons) icon->setColor(color::kGray);

    if (const RotaryTableRes* prize = getWinningPrize()) kit::setPicture(m_startLabel, prize->getImage());
    m_startLabel->setScale(0.2f);
    // The claim follows the bounce instead of being inside it, where each rebound could send it again.
    m_startLabel->runAction(
        Sequence::create(EaseBounceOut::create(ScaleTo::create(0.5f, 1)), Callback::create([this] { showButton(); })));
}

void RotaryTableLayer::showButton() {
    // From the bounce's end, which no walk names this screen in.
    const GameControl::SendingAs sending(this);
    game().receiveRotaryItem();
}

// Whether the spin was free is the server's to say: its free time may have come, or its day turned, before the claim
// reached it, whatever the countdown showed. So the charms are asked again rather than taken off; their answer comes
// before that of the wheel asked at the box's OK, which shows them.
void RotaryTableLayer::showPrize(const RotaryItemMap* items) const {
    game().getAllPropsInfo();
    std::string text;
    if (items && !items->empty()) {
        const auto& [name, count] = *items->begin();
        text = format("恭喜获得 %s*%u", name.c_str(), count);
    }
    game().loadMsgNotify(MsgNotify::kOk, text, kMsgWheelPrize);
}

int RotaryTableLayer::updateNotify(int code, int result, const void* data) {
    if (code == kNotifyResynced) {
        showResynced(kit::getResyncNotice(data));
        return 0;
    }
    if (code == kCmdGetLuckRotary && result == 0) {
        stopSpin();
        createTable();
        return 0;
    }
    if (code == kCmdGetLuckRotary) {
        // Without a wheel there is no close button either.
        if (!m_wheel) removeWithCover();
        reportBadData();
    } else if (code == kCmdReceiveRotaryItem) {
        if (result == 0) {
            showPrize(static_cast<const RotaryItemMap*>(data));
            return 0;
        }
        m_spinning = false;
        reportBadData();
    } else if (code == kCmdGetPropsInfo && result != 0 && game().answeringFrom(this)) {
        // Refused, the charms asked after a claim are not known: the state fetched again tells them, and the wheel.
        game().fetchStateAgain();
        return 1;
    }
    return 0;
}

// A claim that went with the link is settled by the fetched wheel. A spin whose claim is still to come, or whose prize
// is shown, goes on: only its pointer heads for the slot that the fetched wheel names, which the claim will win.
void RotaryTableLayer::showResynced(const ResyncNotice& notice) {
    if (!m_spinning || notice.findSent(this, kCmdReceiveRotaryItem)) {
        stopSpin();
        createTable();
        return;
    }
    // Still turning, as it is from its first frame until it stops.
    if (m_speed <= 0) return;
    const float angle = m_pointer->getRotation();
    m_targetAngle = stoppingAngle();
    while (m_targetAngle < angle) m_targetAngle += kFullTurn;
}

int RotaryTableLayer::updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t value, const void*) {
    if (tag != kFormMsgBoxAnswer || type != MsgNotify::kAnswerOk) return 0;
    if (value == kMsgLuckCharmShort) reportShopClosed();
    if (value == kMsgWheelPrize) {
        m_spinning = false;
        sentMessage();
    }
    return 0;
}
