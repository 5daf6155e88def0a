// The hall's side bar: a logo out of which the buttons of the presents, the sign-in and the prize wheel slide.
#pragma once

#include <array>

#include "stage/scene/Node.h"
#include "ui/hall/FramePoll.h"

class ExtraBar : public stage::Node {
public:
    static ExtraBar* create() { return stage::create<ExtraBar>(); }

    bool init() override;
    void update(float dt) override;

    // The dots of the three buttons, and the glow behind the logo.
    void setPackageNewRemind();
    void reSetPackageNewRemind();
    void setSignNewRemind();
    void reSetSignNewRemind();
    void setRotaryNewRemind();
    void reSetRotaryNewRemind();
    void setLogoNewRemind();
    void reSetLogoNewRemind();

private:
    stage::Node* addRowButton(const std::string& normal, const std::string& pressed, std::function<void()> onTap);
    // The presents, the sign-in and the wheel, from the left.
    std::array<stage::Node*, 3> getRowButtons() const { return {m_packageButton, m_signButton, m_rotaryButton}; }
    void pollReminders();

    void logoTouchEvent();
    void startAni();
    void stopAni();
    // One frame of a slide; true when every button has arrived.
    bool slideOut();
    bool slideBack();
    // True once the button is back under the logo.
    bool updateCloseAni(stage::Node* button);

    stage::Node* m_logoButton = nullptr;
    stage::Node* m_packageButton = nullptr;
    stage::Node* m_signButton = nullptr;
    stage::Node* m_rotaryButton = nullptr;
    stage::Node* m_logoGlow = nullptr;
    // Where the three buttons stand while the row is open.
    std::array<float, 3> m_openX = {};
    float m_nextLeft = 0;
    bool m_open = false;
    bool m_aniRunning = false;
    FramePoll m_poll;
};
