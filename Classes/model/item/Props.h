// A counter of one consumable, currency, gift bag or present.
#pragma once

#include "model/item/GameItem.h"

class Props : public GameItem {
public:
    void setCount(int value) { m_count = value; }
    int getCount() const { return m_count; }
    // Counts come from the server as any 32 bits, so the arithmetic wraps instead of overflowing.
    int addCount(int count) { return m_count = static_cast<int>(int64_t{m_count} + count); }
    int subCount(int count) { return m_count = count < m_count ? static_cast<int>(int64_t{m_count} - count) : 0; }

private:
    int m_count = 0;
};
