/*
 * Builds a prompt with the buttons its type calls for, each tagged so that one handler can tell
 * them apart. A press becomes an OK or a cancel answer, which goes with the id and data given at
 * creation to the GameControl or, when there is none, to the LoginControl.
 */
#include "ui/common/ControlNotify.h"

#include "control/GameControl.h"
#include "framework/widget/RZUIFactory.h"
#include "login/LoginControl.h"
#include "stage/widget/Button.h"
#include "ui/common/PromptBox.h"

using namespace stage;

namespace {

enum ButtonTag { kTagOk, kTagCancel };

constexpr unsigned kButtonStyle = 1;
constexpr float kGap = 40;

}  // namespace

ControlNotify* ControlNotify::create(MsgType type, const std::string& text, uint32_t id, const void* data) {
    return initialized(new ControlNotify(type, text, id, data));
}

ControlNotify::ControlNotify(MsgType type, std::string text, uint32_t id, const void* data)
    : m_msgType(type), m_text(std::move(text)), m_id(id), m_data(data) {}

bool ControlNotify::init() {
    if (!RZDrawLayer::init()) return false;

    std::vector<Node*> buttons;
    const auto addButton = [&](ButtonTag tag, const char* label) {
        Button* button = RZUIFactory::createGnlBTN(kButtonStyle, "", label);
        button->setTag(tag);
        button->onTap([this, tag] { buttonTouchEvent(tag); });
        buttons.push_back(button);
    };
    // Each test names the one type that lacks the button, so kOkCancel passes both and gets OK
    // first, then cancel.
    if (m_msgType != kCancel) addButton(kTagOk, kOkLabel);
    if (m_msgType != kOk) addButton(kTagCancel, kCancelLabel);

    addContentNode(createTouchShield(createPromptBox(m_text, buttons, kGap)));
    setTag(kFormControlNotify);
    return true;
}

void ControlNotify::buttonTouchEvent(int tag) {
    // Keeps the box alive until this returns, even if the control drops it while handling the
    // answer. The box does not close itself here.
    const RefPtr<ControlNotify> held = this;
    const auto answer = tag == kTagOk ? MsgNotify::kAnswerOk : MsgNotify::kAnswerCancel;
    if (GameControl* control = GameControl::getControl()) {
        control->updateForControl(kFormControlNotify, 0, answer, m_id, m_data);
    } else if (LoginControl* control = LoginControl::getControl()) {
        control->updateForControl(kFormControlNotify, 0, answer, m_id, m_data);
    }
}
