#include "io/RZUtil.h"

#include "stage/base/Clock.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

constexpr int kFirstSand1 = 2;
constexpr int kFirstSand2 = 1;
constexpr int kMaxMultiplier = 100000;
constexpr int64_t kMicrosecondsPerSecond = 1000000;

}  // namespace

int RZUtil::sm_sand1 = kFirstSand1;
int RZUtil::sm_sand2 = kFirstSand2;

long RZUtil::getRandomNum() {
    sm_sand2 = std::exchange(sm_sand1, sm_sand1 + sm_sand2);
    if (sm_sand1 > kMaxMultiplier) restartRandomCycle();

    const uint32_t seed = static_cast<uint32_t>(getTimevalS()) * static_cast<uint32_t>(sm_sand1);
    srand48(seed);
    return lrand48();
}

int RZUtil::getRandomNumIn(int a, int b) {
    const int64_t low = std::min(a, b);
    const int64_t span = std::max(a, b) - low + 1;
    return static_cast<int>(low + getRandomNum() % span);
}

bool RZUtil::isHappenByRate(int percent) {
    return getRandomNumIn(1, 100) <= percent;
}

void RZUtil::restartRandomCycle() {
    sm_sand1 = kFirstSand1;
    sm_sand2 = kFirstSand2;
}

timeval RZUtil::getTimeval() {
    const int64_t now = stage::Clock::nowMicroseconds();
    return {now / kMicrosecondsPerSecond, now % kMicrosecondsPerSecond};
}

long RZUtil::getTimevalS() {
    return stage::Clock::nowSeconds();
}

long RZUtil::getPastTimeS(long seconds) {
    return getTimevalS() - seconds;
}

long RZUtil::getTimevalMs() {
    return stage::Clock::nowMilliseconds();
}

long RZUtil::getPastTimeMs(long milliseconds) {
    return getTimevalMs() - milliseconds;
}

int64_t RZUtil::getSinceBootS() {
    return stage::Clock::sinceBootSeconds();
}

int64_t RZUtil::getSinceBootMs() {
    return stage::Clock::sinceBootMilliseconds();
}

double RZUtil::getPastSinceBootS(int64_t sinceBootMs) {
    return getSecondsBetween(sinceBootMs, getSinceBootMs());
}

double RZUtil::getSecondsBetween(int64_t fromMs, int64_t toMs) {
    return static_cast<double>(toMs - fromMs) / static_cast<double>(stage::Clock::kMillisecondsPerSecond);
}
