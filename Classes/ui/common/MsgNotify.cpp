/*
 * Builds a message box whose type picks its buttons, and turns a press into an answer. Each button
 * carries a tag; buttonTouchEvent sends the two login tags to answerLogin and the others to
 * answerGame, which close the box before they report. A box made from an asker can be rebuilt in
 * place: askAgain replaces the four question fields, empties the content node and runs addBox
 * again.
 */
#include "ui/common/MsgNotify.h"

#include "control/GameControl.h"
#include "framework/widget/RZUIFactory.h"
#include "login/LoginControl.h"
#include "stage/widget/Button.h"
#include "ui/common/PromptBox.h"

using namespace stage;

namespace {

// The first six follow the order of Answer, because a game answer is kAnswerOk plus the tag:
// kTagSell is 4, and 2 + 4 gives 6, kAnswerSell. The tags are also the indexes into kLabels, so
// all three lists must change together.
enum ButtonTag { kTagOk, kTagCancel, kTagRefine, kTagSwallow, kTagSell, kTagExpand, kTagLoginOk, kTagLoginCancel };

// By tag.
constexpr const char* kLabels[] = {
    kOkLabel,
    kCancelLabel,
    "UIButtonLabel/anniuwenzi_lianhua.png",
    "UIButtonLabel/anniuwenzi_tunshi.png",
    "UIButtonLabel/anniuwenzi_chuoshou.png",
    "UIButtonLabel/anniuwenzi_kuochong.png",
    kOkLabel,
    kCancelLabel,
};

constexpr unsigned kButtonStyle = 2;
constexpr float kGap = 40;
constexpr float kNarrowGap = 20;

std::vector<ButtonTag> buttonsOf(MsgNotify::MsgType type) {
    switch (type) {
        case MsgNotify::kCancel: return {kTagCancel};
        case MsgNotify::kOkCancel: return {kTagOk, kTagCancel};
        case MsgNotify::kHeroBagFull: return {kTagRefine, kTagSwallow, kTagSell, kTagExpand};
        case MsgNotify::kItemBagFull: return {kTagSell, kTagExpand};
        case MsgNotify::kOptionalUpdate: return {kTagLoginOk, kTagLoginCancel};
        case MsgNotify::kForcedUpdate: return {kTagLoginOk};
        // Covers kOk and any unlisted number, so that a box is not left without a button.
        default: return {kTagOk};
    }
}

Button* addCloseButton(Node& box) {
    Button* close = Button::create("UICommonFile/tongcyongchacha_N.png", "UICommonFile/tongcyongchacha_D.png");
    const Size size = close->getContentSize();
    close->setAnchorPoint({0, 1});
    close->setPosition(box.getContentSize().width - size.width / 2 - 70,
                       box.getContentSize().height - size.height / 2 - 6);
    box.addChild(close);
    return close;
}

}  // namespace

MsgNotify* MsgNotify::create(MsgType type, const std::string& text, uint32_t id, const void* data) {
    return initialized(new MsgNotify(type, text, id, data));
}

MsgNotify* MsgNotify::create(Asker asker) {
    const std::optional<Question> now = asker();
    MsgNotify* box = now ? create(now->type, now->text, now->msgId, now->data) : nullptr;
    // Stored only after the box has been built, so init works from the question just fetched and
    // does not ask a second time.
    if (box) box->m_asker = std::move(asker);
    return box;
}

MsgNotify::MsgNotify(MsgType type, std::string text, uint32_t id, const void* data)
    : m_msgType(type), m_text(std::move(text)), m_id(id), m_data(data) {}

bool MsgNotify::init() {
    if (!RZDrawLayer::init()) return false;
    addBox();
    setTag(kFormMsgBoxAnswer);
    return true;
}

bool MsgNotify::askAgain() {
    if (!m_asker) return true;
    std::optional<Question> fresh = m_asker();
    // Nothing has been changed yet, so the old question still stands in the box while the caller
    // decides.
    if (!fresh) return false;
    m_msgType = fresh->type;
    m_text = std::move(fresh->text);
    m_id = fresh->msgId;
    m_data = fresh->data;
    // The old shield and box have to go first, or the new ones would be added on top of them.
    getContentNode()->removeAllChildren();
    addBox();
    return true;
}

void MsgNotify::addBox() {
    const auto bind = [this](Button* button, ButtonTag tag) {
        button->setTag(tag);
        button->onTap([this, tag] { buttonTouchEvent(tag); });
        return button;
    };
    std::vector<Node*> buttons;
    for (const ButtonTag tag : buttonsOf(m_msgType)) {
        buttons.push_back(bind(RZUIFactory::createGnlBTN(kButtonStyle, "", kLabels[tag]), tag));
    }
    Node* box = createPromptBox(m_text, buttons, m_msgType == kHeroBagFull ? kNarrowGap : kGap);
    // These two types have no cancel button in their row, so the corner button takes that tag and
    // answers kAnswerCancel.
    if (m_msgType == kHeroBagFull || m_msgType == kItemBagFull) bind(addCloseButton(*box), kTagCancel);

    addContentNode(createTouchShield(box));
}

void MsgNotify::buttonTouchEvent(int tag) {
    // Removing the layer may drop the last other reference, and answerGame still reads m_id and
    // m_data after that.
    const RefPtr<MsgNotify> held = this;
    if (tag == kTagLoginOk || tag == kTagLoginCancel) {
        answerLogin(tag == kTagLoginOk);
    } else {
        answerGame(static_cast<Answer>(kAnswerOk + tag));
    }
}

void MsgNotify::answerGame(Answer answer) {
    GameControl* control = GameControl::getControl();
    if (!control) return;
    // A locked refinery only brings up a message with the unlock text. This box is not closed and
    // sends no answer, so another button can still be pressed.
    if (answer == kAnswerRefine && !control->getIsUnlock(UnlockFunctionRes::kFunctionRefinery)) {
        control->loadMsgNotify(kOk, control->getUnlockDes(UnlockFunctionRes::kFunctionRefinery));
        return;
    }
    control->removeLayer(this, false);
    control->updateForForm(kFormMsgBoxAnswer, 0, answer, m_id, m_data);
}

void MsgNotify::answerLogin(bool accepted) {
    LoginControl* control = LoginControl::getControl();
    if (!control) return;
    control->removeLayer(this, false);
    control->msgNotify(accepted ? 1 : 0);
}
