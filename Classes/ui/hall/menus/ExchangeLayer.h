// The popup in which the player redeems a gift code. It closes by its cancel button, or with the popup that shows what
// a code gave.
#pragma once

#include <optional>

#include "control/protocol/Holdings.h"
#include "ui/hall/menus/EntryPopup.h"

class ExchangeLayer : public EntryPopup {
public:
    static ExchangeLayer* create() { return stage::create<ExchangeLayer>(); }

    bool init() override;
    int updateNotify(int code, int result, const void* data) override;

private:
    void comfirmTouchEvent(const std::string& code) override;
    void cancleTouchEvent() override;
    void showGained(const GainedItemMap& gained);

    // What the player held when the code went, while its answer is awaited; none when a request under way beside it
    // may bring something too.
    std::optional<Holdings> m_before;
};
