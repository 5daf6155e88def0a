// One kind of shop goods, with the number of times the player has bought it.
#pragma once

#include "model/item/GameItem.h"

class Mall : public GameItem {
public:
    int addCount(int count) { return m_count = static_cast<int>(int64_t{m_count} + count); }
    int getCount() const { return m_count; }

private:
    int m_count = 0;
};
