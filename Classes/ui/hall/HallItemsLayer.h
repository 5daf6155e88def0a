// The lowest layer of every group with the hall's bars: the common backdrop and the bottom bar.
#pragma once

#include "framework/notify/GameNotify.h"
#include "framework/scene/RZDrawLayer.h"

class ItemsBar;

class HallItemsLayer : public RZDrawLayer, public GameNotify {
public:
    // The `sub` of the form by which the tutorial presses the lineup button.
    static constexpr uint32_t kFormLineup = 2;

    static HallItemsLayer* create() { return stage::create<HallItemsLayer>(); }

    bool init() override;
    void didPause() override;
    void didResume() override;
    int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) override;

private:
    ItemsBar* m_itemsBar = nullptr;
};
