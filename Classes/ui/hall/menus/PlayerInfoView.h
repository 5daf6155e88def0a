// The popup with the details of the player's account, from which he renames himself and buys stamina.
#pragma once

#include "framework/notify/GameNotify.h"
#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"

namespace stage {
class Label;
}

class PlayerInfoView : public RZDrawLayer, public GameNotify, public LoginNotify {
public:
    static PlayerInfoView* create() { return stage::create<PlayerInfoView>(); }

    bool init() override;
    void update(float dt) override;
    int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) override;
    int updateNotify(int code, int result, const void* data) override;

private:
    // Builds the texts and buttons anew.
    void initLayer();
    // Each line goes under the one before.
    stage::Label* addLine(const std::string& text, float gapBelow = 10);
    void addButtonBeside(const stage::Node* line, const std::string& word, std::function<void()> onTap);
    void buyTouchEvent();

    stage::Node* m_sheet = nullptr;
    stage::Label* m_countdown = nullptr;
    float m_nextTop = 0;
};
