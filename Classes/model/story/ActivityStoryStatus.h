// Whether an activity story is open, and for how long it stays as it is.
#pragma once

#include <cstdint>

class ActivityStoryStatus {
public:
    void setResId(uint32_t value) { m_resId = value; }
    uint32_t getResId() const { return m_resId; }
    void setOpenStatus(bool value) { m_openStatus = value; }
    bool getOpenStatus() const { return m_openStatus; }
    void setRemainTime(uint32_t value) { m_remainTime = value; }
    uint32_t getRemainTime() const { return m_remainTime; }
    void setRecTime(uint32_t value) { m_recTime = value; }
    uint32_t getRecTime() const { return m_recTime; }

private:
    uint32_t m_resId = 0;
    bool m_openStatus = false;
    uint32_t m_remainTime = 0;  // minutes, counted from m_recTime
    uint32_t m_recTime = 0;     // the model's run time in seconds when the status arrived
};
