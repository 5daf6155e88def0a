// The screen on which the player ticks the heroes that an evolution consumes. The growth screen closes it when it has
// taken the choice.
#pragma once

#include <map>

#include "framework/notify/GameNotify.h"
#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"

class HeroMaterialBackpack;

class HeroMaterialLayer : public RZDrawLayer, public GameNotify, public LoginNotify {
public:
    using Selection = std::map<uint32_t, bool>;

    static HeroMaterialLayer* create(uint32_t neededCount, const Selection& selection) {
        return stage::create<HeroMaterialLayer>(neededCount, selection);
    }

    using RZDrawLayer::init;
    bool init(uint32_t neededCount, const Selection& selection);
    int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) override;
    int updateNotify(int code, int result, const void* data) override;

private:
    static void backButtonTouchEvent();
    void showCandidates(uint32_t neededCount, Selection candidates);

    uint32_t m_neededCount = 0;
    HeroMaterialBackpack* m_backpack = nullptr;
};
