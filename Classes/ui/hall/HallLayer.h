// The layer of the top bar. The controller refreshes it after every reply; a screen that changes the player's values
// by itself sends the form (kTagHall, 0, kFormRefresh).
#pragma once

#include "framework/notify/GameNotify.h"
#include "framework/scene/RZDrawLayer.h"

class PlayerInfoBar;

class HallLayer : public RZDrawLayer, public GameNotify {
public:
    static HallLayer* create() { return stage::create<HallLayer>(); }

    bool init() override;
    void didPause() override;
    void didResume() override;
    int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) override;

    void setReflashInfo();

private:
    PlayerInfoBar* m_playerBar = nullptr;
};
