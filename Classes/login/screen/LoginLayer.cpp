/*
 * Takes in the account texts, sends them and answers the results. editBoxReturn copies a box's
 * text into m_texts, and the two sending buttons pass those stored texts to LoginControl. A
 * request refused on the spot is answered at once by giveAnswer; otherwise a waiting label goes
 * up, which updateNotify takes down when a result it knows arrives. Both ways use tables that pair
 * a result with a hint and the boxes to clear.
 */
#include "login/screen/LoginLayer.h"

#include <algorithm>

#include "login/LoginControl.h"
#include "login/screen/LoginParts.h"

using namespace stage;
using namespace kit;
using namespace login;

namespace {

constexpr int kTagWaitLabel = 101;

// The results of the login server.
enum Result : int {
    // Two names share the value 2, so a result can be read only together with the type of the
    // request it answers.
    kAccepted = 0,
    kUnusableReply = 1,
    kNoSuchAccount = 2,
    kAccountExists = 2,
    kWrongPassword = 3,
    kWrongCredentials = 4,
};

}  // namespace

bool LoginLayer::init() {
    if (!RZDrawLayer::init()) return false;
    addTouchBlocker(getContentNode());
    m_loginPanel = addGroup(getContentNode(), {0, 0, kAnchorMiddle});
    m_registerPanel = addGroup(getContentNode(), {0, 0, kAnchorMiddle});
    addCutImage(getBgNode(), CutImage::kScreenCover, kDesignCenter);
    createLoginInterface();
    setTag(LoginControl::kTagAccountScreen);
    return true;
}

void LoginLayer::editBoxReturn(EditBox* box) {
    const auto found = std::ranges::find(m_boxes, box);
    // The place in m_boxes is the KTAG_EDITBOX value: the second box gives 1, which is
    // kLoginPassword. A box that isn't found is ignored.
    if (found != m_boxes.end()) setEditBoxText(static_cast<KTAG_EDITBOX>(found - m_boxes.begin()), box->getText());
}

void LoginLayer::setEditBoxText(KTAG_EDITBOX box, const std::string& text) {
    if (!text.empty()) m_texts[box] = text;
}

void LoginLayer::clearBoxes(std::initializer_list<KTAG_EDITBOX> boxes) {
    for (const KTAG_EDITBOX box : boxes) {
        // A reply may come after the panels have changed places.
        if (m_boxes[box]) m_boxes[box]->setText("");
    }
}

void LoginLayer::loginBTNTouchEvent() {
    const int result = LoginControl::loginAccount(m_texts[kLoginAccount], m_texts[kLoginPassword]);
    const Answers answers = {
        {LoginControl::kRequestFailed, "登录失败"},
        {LoginControl::kBadLength, "账号长度不正确", &LoginLayer::AC_PD_ErrorCallback},
        {LoginControl::kBadCharacter, "账号格式不正确", &LoginLayer::AC_PD_ErrorCallback},
        {LoginControl::kBadPasswordLength, "密码长度不正确", &LoginLayer::passwordErrorCalloback},
        {LoginControl::kBadPasswordCharacter, "密码格式不正确", &LoginLayer::passwordErrorCalloback},
    };
    // The table lists only refusals, so a result outside it means that there is a reply to wait
    // for.
    if (!giveAnswer(result, answers)) showWait();
}

void LoginLayer::completeBTNTouchEvent() {
    // The confirmation is compared here and goes no further; registerAccount gets only the account
    // and the password.
    if (m_texts[kRegisterPassword] != m_texts[kRegisterConfirmation]) {
        showHint(getContentNode(), "两次输入的密码不一致");
        passWordNotSameCallback();
        return;
    }
    const int result = LoginControl::registerAccount(m_texts[kRegisterAccount], m_texts[kRegisterPassword]);
    const Answers answers = {
        {LoginControl::kRequestFailed, "注册失败"},
        {LoginControl::kBadLength, "账号长度错误", &LoginLayer::accountHavedExistCallback},
        {LoginControl::kBadCharacter, "账号格式错误", &LoginLayer::accountHavedExistCallback},
        {LoginControl::kBadPasswordLength, "密码长度错误", &LoginLayer::passWordNotSameCallback},
        {LoginControl::kBadPasswordCharacter, "密码格式错误", &LoginLayer::passWordNotSameCallback},
    };
    if (!giveAnswer(result, answers)) showWait();
}

void LoginLayer::showWait() {
    add(this, Label::createWithSystemFont("loading......", "Arial", 30), {200, 200})->setTag(kTagWaitLabel);
}

bool LoginLayer::giveAnswer(int result, Answers answers) {
    const Answer* answer = std::ranges::find(answers, result, &Answer::result);
    const bool isKnown = answer != answers.end();
    // The kit would drop an empty hint.
    showHint(getContentNode(), isKnown && *answer->hint ? answer->hint : " ");
    if (isKnown && answer->clear) (this->*answer->clear)();
    return isKnown;
}

// The type picks the table before the result is looked up. Result 2 clears both login boxes after
// a login, but all three registration boxes after a registration. An unlisted result returns 0 and
// leaves the waiting label up.
int LoginLayer::updateNotify(int type, int result, const void* /*data*/) {
    const Answers toLogin = {
        {kAccepted, "登录成功"},
        {kUnusableReply, ""},
        {kNoSuchAccount, "账号不存在", &LoginLayer::AC_PD_ErrorCallback},
        {kWrongPassword, "密码错误", &LoginLayer::passwordErrorCalloback},
        {kWrongCredentials, "账号密码错误", &LoginLayer::AC_PD_ErrorCallback},
    };
    const Answers toRegistration = {
        {kAccepted, "注册成功"},
        {kUnusableReply, ""},
        {kAccountExists, "账号已经存在", &LoginLayer::accountHavedExistCallback},
    };
    const Answers toAnythingElse;
    // Copying an initializer_list doesn't copy its elements, so the three tables must stay named
    // locals that live as long as this one.
    const Answers answers = type == kLoginNotifyLogin      ? toLogin
                            : type == kLoginNotifyRegister ? toRegistration
                                                           : toAnythingElse;
    if (!giveAnswer(result, answers)) return 0;

    removeChildByTag(kTagWaitLabel);
    if (result == kAccepted) LoginControl::getControl()->switchToSelectServerLayer();
    return 1;
}
