// What hero and equipment fragments share: a count of one kind at one quality. Screens copy stacks by value.
#pragma once

#include <cstdint>

#include "stage/base/Ref.h"

template <class Quality>
class FragmentStack : public stage::Ref {
public:
    FragmentStack() = default;
    FragmentStack(uint32_t resId, Quality quality, uint32_t count)
        : m_resId(resId), m_quality(quality), m_count(count) {}

    void setResId(uint32_t value) { m_resId = value; }
    uint32_t getResId() const { return m_resId; }
    void setQuality(Quality value) { m_quality = value; }
    Quality getQuality() const { return m_quality; }
    void setCount(uint32_t value) { m_count = value; }
    uint32_t getCount() const { return m_count; }

    uint32_t add(uint32_t count) { return m_count += count; }
    uint32_t remove(uint32_t count) { return m_count = count < m_count ? m_count - count : 0; }

private:
    uint32_t m_resId = 0;
    Quality m_quality{};
    uint32_t m_count = 0;
};
