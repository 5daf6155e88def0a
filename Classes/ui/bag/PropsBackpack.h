// The bag's list of props, each with what can be done with it: use or open it, combine five, or spin the wheel.
#pragma once

#include <cstdint>

#include "ui/common/list/BackpackBase.h"

class PropsBackpack : public BackpackBase {
public:
    static PropsBackpack* create() { return stage::create<PropsBackpack>(); }
    static bool isSynthType(uint32_t consumeType);

    bool init() override;
    void initListView(int page) override;

    // The item that was last sent to be used or combined.
    uint32_t getResId() const { return m_resId; }

private:
    stage::Widget* makeRow(uint32_t resId, int place);
    void addActions(stage::Node* row, uint32_t resId, bool usable);
    void useTouchEvent(uint32_t resId);
    void synthTouchEvent(uint32_t resId);

    uint32_t m_resId = 0;
};
