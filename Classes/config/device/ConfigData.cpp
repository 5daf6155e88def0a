/*
 * Holds the one design resolution and scales lengths to it by simple proportion. init() must run
 * before getInstance() is used, which returns null until then and again after destroy().
 */
#include "config/device/ConfigData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Multiplies in 64 bits, where the product of two ints fits, then divides and drops the fraction:
// 100 of 1080 on a width of 720 gives 72000 / 1080 = 66. The clamp keeps the cast within int for a
// tiny reference.
int scale(int length, int designSize, int reference) {
    if (reference == 0) return 0;
    const int64_t scaled = int64_t{length} * designSize / reference;
    return static_cast<int>(
        std::clamp<int64_t>(scaled, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

std::unique_ptr<ConfigData> ConfigData::sm_instance;

// A second call replaces the instance, so pointers from getInstance() must not be kept across it.
void ConfigData::init() {
    sm_instance = std::make_unique<ConfigData>();
}

void ConfigData::destroy() {
    sm_instance.reset();
}

int ConfigData::toDesignWidth(int length, int reference) const {
    return scale(length, m_designWidth, reference);
}

int ConfigData::toDesignHeight(int length, int reference) const {
    return scale(length, m_designHeight, reference);
}
