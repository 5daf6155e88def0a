// What a fallen enemy leaves behind: the id of a drop record and an amount.
#pragma once

#include <cstdint>

#include "config/GameEnums.h"
#include "stage/base/Ref.h"

class DropItem : public stage::Ref {
public:
    using DropItemType = ::DropItemType;

    DropItem(DropItemType type, uint32_t contentResId, uint32_t contentSum)
        : m_itemType(type), m_contentResId(contentResId), m_contentSum(contentSum) {}

    DropItemType getItemType() const { return m_itemType; }
    uint32_t getContentResId() const { return m_contentResId; }
    uint32_t getContentSum() const { return m_contentSum; }

private:
    DropItemType m_itemType;
    uint32_t m_contentResId;
    uint32_t m_contentSum;
};
