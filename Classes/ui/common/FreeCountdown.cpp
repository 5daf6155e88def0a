/*
 * Compares the seconds counted since construction with the total, the chosen end deciding whether
 * the exact second is already over.
 */
#include "ui/common/FreeCountdown.h"

#include <algorithm>
#include <cmath>

#include "io/RZUtil.h"

FreeCountdown::FreeCountdown(uint32_t seconds, Ends ends)
    : m_totalSeconds(seconds), m_ends(ends), m_madeAtMs(RZUtil::getSinceBootMs()) {}

double FreeCountdown::getCounted() const {
    return RZUtil::getPastSinceBootS(m_madeAtMs);
}

bool FreeCountdown::isOverAfter(double counted) const {
    return m_ends == Ends::kOnTheSecond ? counted >= m_totalSeconds : counted > m_totalSeconds;
}

uint32_t FreeCountdown::getLeftAfter(double counted) const {
    // With 10 seconds given and 3.7 counted, 7 are left. The floor of 0 keeps a negative number
    // out of the unsigned cast.
    return static_cast<uint32_t>(std::max(m_totalSeconds - std::floor(counted), 0.0));
}
