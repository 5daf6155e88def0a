// Login and registration with an account name and a password, on two panels that take turns. Players log in through
// the platform instead, so no control of the game leads here.
#pragma once

#include <array>
#include <initializer_list>
#include <string>

#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"
#include "stage/widget/EditBox.h"

namespace stage {
class Button;
}

class LoginLayer : public RZDrawLayer, public stage::EditBoxDelegate, public LoginNotify {
public:
    enum KTAG_EDITBOX : size_t {
        kLoginAccount,
        kLoginPassword,
        kRegisterAccount,
        kRegisterPassword,
        kRegisterConfirmation,
        kBoxCount,
    };

    static LoginLayer* create() { return stage::create<LoginLayer>(); }

    bool init() override;
    int updateNotify(int type, int result, const void* data) override;
    void editBoxReturn(stage::EditBox* box) override;

    // The buttons send these stored texts. An empty text leaves the stored one as it is.
    void setEditBoxText(KTAG_EDITBOX box, const std::string& text);
    const std::string& getEditBoxText(KTAG_EDITBOX box) const { return m_texts[box]; }

private:
    // What the player is told of a result, and which boxes it clears.
    struct Answer {
        int result;
        const char* hint;
        void (LoginLayer::*clear)() = nullptr;
    };
    using Answers = std::initializer_list<Answer>;

    // The panels: LoginLayerPanels.cpp
    void createLoginInterface();
    void createRegisterInterface();
    void removeLoginInterface();
    void removeRegisterInterface();
    void addRegisterTabs(stage::Node* frame);
    void selectRegisterTab(bool byPhone);
    void phoneRegisTouchEvent() { selectRegisterTab(true); }
    void emailRegisTouchEvent() { selectRegisterTab(false); }
    void registerBTNTouchEvent();
    void returnBTNTouchEvent();
    // With its left edge at x. Returns its height.
    float addBox(stage::Node* frame, KTAG_EDITBOX box, const char* placeholder, float x, float y);

    void loginBTNTouchEvent();
    void completeBTNTouchEvent();
    void showWait();
    // Whether the result is among the answers. A hint shows either way.
    bool giveAnswer(int result, Answers answers);

    // These empty boxes on the screen, but not their stored texts.
    void AC_PD_ErrorCallback() { clearBoxes({kLoginAccount, kLoginPassword}); }
    void passwordErrorCalloback() { clearBoxes({kLoginPassword}); }
    void passWordNotSameCallback() { clearBoxes({kRegisterPassword, kRegisterConfirmation}); }
    void accountHavedExistCallback() { clearBoxes({kRegisterAccount, kRegisterPassword, kRegisterConfirmation}); }
    void clearBoxes(std::initializer_list<KTAG_EDITBOX> boxes);

    // Null while the other panel is on show.
    std::array<stage::EditBox*, kBoxCount> m_boxes{};
    std::array<std::string, kBoxCount> m_texts;
    stage::Node* m_loginPanel = nullptr;
    stage::Node* m_registerPanel = nullptr;
    stage::Button* m_phoneTab = nullptr;
    stage::Button* m_emailTab = nullptr;
};
