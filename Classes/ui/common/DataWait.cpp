/*
 * Keeps a list of awaited replies in the order they were sent, inside one lazily made overlay.
 * Requests are appended by addCmd and taken out by removeCmd, and lookups by code search from the
 * front, so the oldest match is found first. The visible flags only record which waits should
 * show; show itself does no more than resume the animation.
 */
#include "ui/common/DataWait.h"

#include <algorithm>
#include <utility>

#include "control/game/GameLayerTag.h"
#include "framework/RZEngine.h"
#include "framework/image/AniFramePlayer.h"
#include "stage/scene/Sprite.h"
#include "stage/widget/Widget.h"
#include "ui/common/PromptBox.h"

using namespace stage;

namespace {

uint32_t codeOf(const DataWait::WaitEvent& event) {
    return event.sent.code;
}

}  // namespace

RefPtr<DataWait> DataWait::m_dataWait;

DataWait* DataWait::getDataWait() {
    if (!m_dataWait) m_dataWait = initialized(new DataWait());
    return m_dataWait;
}

void DataWait::destroy() {
    // The parent may hold a reference of its own, so resetting the pointer alone would leave the
    // overlay in the scene. A later getDataWait makes a fresh one, with no waits and a sum of 0.
    if (m_dataWait) m_dataWait->removeFromParent();
    m_dataWait.reset();
}

bool DataWait::init() {
    if (!RZDrawLayer::init()) return false;

    Sprite* plate = engine::RZEngine::getSprite("UICommonFile/loadingbeijing.png");
    if (plate) {
        m_runner = AniFramePlayer::create(
            {"UICommonFile/guaiwu1.png", "UICommonFile/guaiwu2.png", "UICommonFile/guaiwu3.png"}, 0.2f);
    }
    if (m_runner) {
        m_runner->setAnchorPoint(kAnchorMiddle);
        m_runner->setPosition(plate->getContentSize().center());
        plate->addChild(m_runner);
    }

    // The plate may be null here: the shield is then empty but still blocks touches, and m_runner
    // stays null, which show allows for.
    addContentNode(createTouchShield(plate));
    setTag(kTagDataWait);
    return true;
}

std::vector<uint32_t> DataWait::getCmdCodes() const {
    std::vector<uint32_t> codes;
    for (const WaitEvent& event : m_waitEvents) codes.push_back(codeOf(event));
    return codes;
}

bool DataWait::awaits(uint32_t code) const {
    return findCmd(code) != nullptr;
}

const SentRequest* DataWait::findCmd(uint32_t code) const {
    const auto oldest = std::ranges::find(m_waitEvents, code, codeOf);
    // Points into the vector, so the result must not be kept across a call that adds or removes
    // waits.
    return oldest == m_waitEvents.end() ? nullptr : &oldest->sent;
}

std::vector<SentRequest> DataWait::getCmdRecords() const {
    std::vector<SentRequest> records;
    for (const WaitEvent& event : m_waitEvents) records.push_back(event.sent);
    return records;
}

int DataWait::addCmd(SentRequest sent, bool visible) {
    m_waitEvents.push_back({std::move(sent), visible});
    ++m_cmdSum;
    return 0;
}

int DataWait::removeCmd(uint32_t code) {
    const auto oldest = std::ranges::find(m_waitEvents, code, codeOf);
    if (oldest == m_waitEvents.end()) return 1;
    // Erases a single wait: with codes 7, 9, 7 awaited, removing 7 leaves 9, 7.
    m_waitEvents.erase(oldest);
    return 0;
}

bool DataWait::getVisible() const {
    return std::ranges::any_of(m_waitEvents, &WaitEvent::visible);
}

int DataWait::flushVisible() {
    for (WaitEvent& wait : m_waitEvents) wait.visible = true;
    return m_waitEvents.empty() ? 1 : 0;
}

void DataWait::show() {
    if (m_runner) m_runner->didResume();
}
