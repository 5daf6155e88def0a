// The screen on which the player picks another hero for the evolution pane.
#pragma once

#include "framework/notify/GameNotify.h"
#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"

class WaitEvoluBackpack;

class WaitEvolutionLayer : public RZDrawLayer, public GameNotify, public LoginNotify {
public:
    static WaitEvolutionLayer* create() { return stage::create<WaitEvolutionLayer>(); }

    bool init() override;
    int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) override;
    int updateNotify(int code, int result, const void* data) override;

private:
    // Serves the first build as well as later ones: it hands the present list, or null at first,
    // to the swap and keeps the new one.
    void showList();
    static void backTouchEvent();

    // Null until init has shown the first list.
    WaitEvoluBackpack* m_backpack = nullptr;
};
