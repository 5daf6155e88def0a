// The player's progress towards one reward for inviting friends.
#pragma once

#include <cstdint>

#include "stage/base/Ref.h"

// Holds the reached count and the claim status of one reward. The target is not stored with them:
// getMaxCount looks it up by m_resId, which must therefore be set first.
class FriendAwardStatus : public stage::Ref {
public:
    // The value of m_status at which the reward can be claimed.
    static constexpr uint32_t kClaimable = 1;

    void setResId(uint32_t value) { m_resId = value; }
    uint32_t getResId() const { return m_resId; }
    void setCount(uint32_t value) { m_count = value; }
    uint32_t getCount() const { return m_count; }
    void setStatus(uint32_t value) { m_status = value; }
    uint32_t getStatus() const { return m_status; }
    uint32_t getMaxCount() const;

private:
    uint32_t m_resId = 0;
    uint32_t m_count = 0;
    uint32_t m_status = 0;
};
