#pragma once

// The captain chooser. It closes once the server has accepted the pick, and tells the screen below.
#include "framework/notify/GameNotify.h"
#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"

class SelectCaptainLayer : public RZDrawLayer, public LoginNotify, public GameNotify {
public:
    static SelectCaptainLayer* create() { return stage::create<SelectCaptainLayer>(); }
    bool init() override;
    int updateNotify(int code, int result, const void* data) override;
    int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) override;
};
