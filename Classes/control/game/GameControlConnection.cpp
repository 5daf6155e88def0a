// What the player is asked when the connection or the initial load fails, and what the answers do.
#include "control/GameControl.h"

#include <algorithm>
#include <iterator>

#include "control/MainControl.h"

void GameControl::loadControlNotify(ControlNotify::MsgType type, const std::string& text, uint32_t id,
                                    const void* data) {
    // The pump reports a failure on every frame for as long as it lasts.
    if (m_leaving || m_netPromptShown.contains(id)) return;
    ControlNotify* prompt = ControlNotify::create(type, text, id, data);
    if (!prompt) return;
    m_netPromptShown[id] = prompt;
    addOverlay(prompt, kPromptZOrder, true);
    flushOverlay();
}

void GameControl::showNetPrompt(PromptKind kind) {
    loadControlNotify(ControlNotify::kOkCancel, "网络异常，是否重试？", kind, nullptr);
}

void GameControl::reportLoadFailure() {
    loadControlNotify(ControlNotify::kOkCancel, "数据加载失败，是否重试？", kPromptLoadFailed, nullptr);
}

void GameControl::closePrompts() {
    for (const auto& [kind, prompt] : std::exchange(m_netPromptShown, {})) prompt->removeFromParent();
    flushOverlay();
}

int GameControl::updateForControl(uint32_t tag, uint32_t /*sub*/, uint32_t type, uint32_t value, const void* /*data*/) {
    if (tag != kFormControlNotify) return 1;

    // Prompts of several kinds are about the same connection, so one answer settles them all.
    closePrompts();
    if (type == MsgNotify::kAnswerCancel || value == kPromptBadConfig) {
        returnToLogin();
    } else if (type == MsgNotify::kAnswerOk) {
        reconnect();
    }
    return 0;
}

void GameControl::reconnect() {
    const bool connected = MainControl::reConnectPartServer() == 0;
    // What was awaited when the link went, beside what earlier retries left that no resync has announced yet. A fetch
    // asks for its own again; what the screens' animations sent under its overlay is kept.
    for (SentRequest& sent : takeWaits()) {
        if (m_dataLoaded && (m_resync == Resync::kNone || sent.sender)) m_unanswered.push_back(std::move(sent));
    }
    // Before the load has ended, the loading screen asks for everything anyway.
    m_resync = m_dataLoaded ? Resync::kChain : Resync::kNone;
    if (connected) {
        sendOfItsOwn([this] { enterPartServer(); });
    } else {
        showNetPrompt(kPromptNetException);
    }
}
