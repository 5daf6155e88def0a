// The popup in which the player redeems a gift code. It closes by its cancel button, or with the popup that shows what
// a code gave.
#pragma once

#include "ui/hall/menus/EntryPopup.h"

class ExchangeLayer : public EntryPopup {
public:
    static ExchangeLayer* create() { return stage::create<ExchangeLayer>(); }

    bool init() override;
    int updateNotify(int code, int result, const void* data) override;

private:
    void comfirmTouchEvent(const std::string& code) override;
    void cancleTouchEvent() override;
};
