// How a stack of fragments makes a hero: universal fragments may stand in for half of what it needs.
#pragma once

#include "model/item/Fragment.h"

// What one composition spends.
struct ComposeOrder {
    Fragment own;
    Fragment universal;
};

class ComposeProgress {
public:
    // The stack's kind must have a record.
    ComposeProgress(const Fragment& stack, uint32_t universalCount);

    bool isUniversal() const { return m_isUniversal; }
    uint32_t getNeed() const { return m_need; }
    // None for a stack that is universal itself.
    uint32_t getUsableUniversal() const { return m_usable; }
    bool isReady() const { return m_stack.getCount() + m_usable >= m_need; }

    // Spends as few universal fragments as it can, or as many.
    ComposeOrder makeOrder(bool preferUniversal) const;

private:
    Fragment m_stack;
    bool m_isUniversal;
    uint32_t m_need;
    uint32_t m_usable;
};
