// The screen on which spare equipment is sold for gold.
#pragma once

#include "framework/notify/GameNotify.h"
#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"

// The pointer below needs no more than this declaration.
class EquipSellBackpack;

class EquipSellLayer : public RZDrawLayer, public LoginNotify, public GameNotify {
public:
    static EquipSellLayer* create() { return stage::create<EquipSellLayer>(); }

    bool init() override;
    int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) override;
    int updateNotify(int code, int result, const void* data) override;

private:
    // Null until init() has added the list to the content node. Both update methods use it
    // unchecked, so they rely on an init() that succeeded.
    EquipSellBackpack* m_list = nullptr;
};
