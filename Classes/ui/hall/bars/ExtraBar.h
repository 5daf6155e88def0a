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

private:
    struct Entry {
        stage::Node* button = nullptr;
        float openX = 0;
    };

    stage::Node* addRowButton(const std::string& normal, const std::string& pressed, std::function<void()> onTap);
    void showReminders(bool package, bool sign, bool rotary);
    void setLogoGlow(bool shown);

    void logoTouchEvent();
    // One frame of a slide; true when every button has arrived.
    bool updateOpenAni();
    bool updateCloseAni();

    stage::Node* m_logoButton = nullptr;
    stage::Node* m_logoGlow = nullptr;
    // The presents, the sign-in and the wheel, from the left.
    std::array<Entry, 3> m_entries;
    float m_nextLeft = 0;
    bool m_open = false;
    bool m_aniRunning = false;
    FramePoll m_poll;
};
