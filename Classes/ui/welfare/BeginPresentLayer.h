// The screen of the presents for a new player's first days. A retry shows the presents as it fetched them.
#pragma once

#include "framework/notify/GameNotify.h"
#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"
#include "ui/common/item/BagFlow.h"

class BeginPresentList;

class BeginPresentLayer : public RZDrawLayer, public LoginNotify, public GameNotify {
public:
    static BeginPresentLayer* create() { return stage::create<BeginPresentLayer>(); }

    bool init() override;
    int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) override;
    int updateNotify(int code, int result, const void* data) override;

private:
    void addTitle();
    void toPresentView();
    static void backTouchEvent();

    BeginPresentList* m_list = nullptr;
    BagFlow m_bags{this, kTagBeginPresent};
};
