// The screen on which heroes are sold for coins.
#pragma once

#include "framework/notify/GameNotify.h"
#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"

class HeroSellBackpack;

class HeroSellLayer : public RZDrawLayer, public LoginNotify, public GameNotify {
public:
    // With `kTagHeroSell` the back button leads to the hero bag, otherwise to the hall.
    static HeroSellLayer* create(uint32_t callerTag) { return stage::create<HeroSellLayer>(callerTag); }

    using RZDrawLayer::init;
    virtual bool init(uint32_t callerTag);
    int updateNotify(int code, int result, const void* data) override;
    int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) override;

private:
    void addTitleBar();
    void showFreshList();

    uint32_t m_callerTag = 0;
    HeroSellBackpack* m_backpack = nullptr;
};
