// The base of owned items: the resource id names the configuration record, the item id this one object.
#pragma once

#include <cstdint>
#include <span>

#include "stage/base/Ref.h"

class GameItem : public stage::Ref {
public:
    void setResId(uint32_t value) { m_resId = value; }
    uint32_t getResId() const { return m_resId; }
    void setItemId(uint32_t value) { m_itemId = value; }
    uint32_t getItemId() const { return m_itemId; }

protected:
    static void printValues(const char* label, std::span<const uint32_t> values);

private:
    uint32_t m_resId = 0;
    uint32_t m_itemId = 0;
};
