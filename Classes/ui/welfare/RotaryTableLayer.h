// The prize wheel. The server names the winning slot with the prizes; a spin only takes the pointer there and then
// claims it. The layout is in RotaryTableLayerLayout.cpp.
#pragma once

#include <vector>

#include "control/protocol/ReplyData.h"
#include "framework/notify/GameNotify.h"
#include "framework/notify/LoginNotify.h"
#include "framework/notify/ResyncNotice.h"
#include "framework/scene/RZDrawLayer.h"
#include "stage/widget/Widget.h"

namespace stage {
class Sprite;
}

class RotaryTableLayer : public RZDrawLayer, public LoginNotify, public GameNotify {
public:
    static RotaryTableLayer* create() { return stage::create<RotaryTableLayer>(); }
    RotaryTableLayer();
    ~RotaryTableLayer() override;

    bool init() override;
    void update(float dt) override;
    int updateNotify(int code, int result, const void* data) override;
    int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) override;

    // Asks for the wheel's state, whose arrival builds it.
    void sentMessage();

private:
    // Angles are in degrees, clockwise from straight up.
    static constexpr int kLampCount = 16;
    static constexpr float kLampAngle = 22.5f;
    static constexpr float kSlotAngle = 45;
    static constexpr const char* kLitLamp = "UIRotaryTable/deng_2.png";
    static constexpr const char* kBrightLamp = "UIRotaryTable/deng_3.png";
    static constexpr const char* kStartWord = "UIRotaryTable/kaishi_N.png";

    void createTable();
    void addCorners(stage::Node* disc);
    void addLampsAndPrizes(stage::Node* disc);
    void addHub(float y);

    void startTouchEvent(stage::TouchPhase phase);
    void closeTouchEvent();
    void exchangeTouchEvent() const;
    void removeWithCover();

    void startSpin();
    static float stoppingAngle();
    void stopSpin();
    void lightBright(int lamp);
    void endSpin();
    void showButton();
    void showPrize(const RotaryItemMap* items) const;
    void showResynced(const ResyncNotice& notice);

    stage::Node* m_wheel = nullptr;  // null until the first state has come
    std::vector<stage::Sprite*> m_lamps;
    std::vector<stage::Sprite*> m_prizeIcons;
    stage::Node* m_pointer = nullptr;
    stage::Sprite* m_startLabel = nullptr;
    stage::Node* m_countdownBox = nullptr;
    bool m_spinning = false;  // until the prize box is answered or the claim fails
    float m_speed = 0;        // degrees a frame
    float m_targetAngle = 0;
};
