// What the player is asked when the game connection fails during the login, and what the answers do.
#include <utility>

#include "control/MainControl.h"
#include "control/game/GameLayerTag.h"
#include "login/LoginControl.h"
#include "model/ModelNotifyId.h"
#include "stage/app/Director.h"
#include "stage/base/Log.h"
#include "stage/input/TouchDispatcher.h"
#include "ui/common/ControlNotify.h"
#include "ui/common/MsgNotify.h"

namespace {

// Over the screens, whose opening and closing leave it alone.
constexpr int kPromptZOrder = 2;

void makeModal(stage::Node* node) {
    stage::Director::getInstance()->getTouchDispatcher()->setModalNode(node);
}

}  // namespace

void LoginControl::showNetPrompt(uint32_t failure) {
    if (m_leaving || m_netPromptShown.contains(failure)) return;
    stage::log("[%s][%d], ERROR! %u", __func__, __LINE__, failure);
    ControlNotify* prompt = ControlNotify::create(ControlNotify::kOkCancel, "网络异常，是否重试？", failure, nullptr);
    if (!prompt) return;
    m_netPromptShown[failure] = prompt;
    addOverlay(prompt, kPromptZOrder, true);
    makeModal(prompt);
}

void LoginControl::closePrompts() {
    if (m_netPromptShown.empty()) return;
    for (const auto& [kind, prompt] : std::exchange(m_netPromptShown, {})) prompt->removeFromParent();
    makeModal(nullptr);
}

int LoginControl::updateForControl(uint32_t tag, uint32_t /*sub*/, uint32_t type, uint32_t /*value*/,
                                   const void* /*data*/) {
    if (tag != kFormControlNotify) return 1;

    // Prompts of both kinds are about the same connection, so one answer settles them all.
    closePrompts();
    if (type == MsgNotify::kAnswerCancel) {
        m_leaving = true;
    } else if (type == MsgNotify::kAnswerOk) {
        reconnect();
    }
    return 0;
}

// The entry's answer takes the login on: a new player to a fresh hero choice, a returning one to the resources.
void LoginControl::reconnect() {
    if (MainControl::reConnectPartServer() == 0) {
        MainControl::enterPartServer();
        m_reentering = true;
    } else {
        showNetPrompt(kNotifyNetException);
    }
}

void LoginControl::checkReentry(uint32_t cmd, uint32_t result) {
    if (cmd != kCmdEnterPartServer || !std::exchange(m_reentering, false) || result == 0) return;
    // The hero choice has no other way out, and its requests would all be refused.
    showNetPrompt(kNotifyNetException);
}

void LoginControl::updateLogic(float dt) {
    if (std::exchange(m_leaving, false)) {
        MainControl::switchToLoginScene();
    } else {
        RZSceneControl::updateLogic(dt);
    }
}
