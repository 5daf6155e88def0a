// The player's way to the next VIP level, over either the recharge offers or the privileges of each level.
#pragma once

#include <cstdint>

#include "framework/scene/RZDrawLayer.h"

namespace stage {
class Sprite;
}

class RechargeLayer : public RZDrawLayer {
public:
    static RechargeLayer* create(uint32_t returnTag) { return stage::create<RechargeLayer>(returnTag); }

    using RZDrawLayer::init;
    bool init(uint32_t returnTag);

private:
    void addVipPanel();
    void toListView();
    void toPageView();
    void showView(stage::Node* view, float y, const char* title, bool offers);

    stage::Sprite* m_titleSprite = nullptr;
    stage::Node* m_view = nullptr;
    stage::Node* m_checkButton = nullptr;
    stage::Node* m_rechargeButton = nullptr;
};
