// Start and end, the device, random numbers and time.
#include "framework/RZEngine.h"

#include "framework/RZPlatformProxy.h"
#include "framework/http/RZHttpClient.h"
#include "framework/image/RZFrameAniManager.h"
#include "framework/image/RZImageManager.h"
#include "io/RZConnectManager.h"
#include "io/RZUtil.h"

namespace engine {

// Creates the managers that the picture, connection and animation calls fetch on each use, so it
// has to run before the first of them.
void RZEngine::init() {
    RZImageManager::init();
    rzio::RZConnectManager::init();
    RZHttpClient::init();
    RZFrameAniManager::init();
}

// Ends the four parts that `init` started, though not in mirrored order. Scene code that runs
// later may still call `unloadAllImage`, which checks for a missing manager.
void RZEngine::destroy() {
    RZHttpClient::destroy();
    RZImageManager::destroy();
    rzio::RZConnectManager::destroy();
    RZFrameAniManager::destroy();
}

std::string RZEngine::getDeviceId() {
    return RZPlatformProxy::getDeviceId();
}

// The random and time calls below go straight to `RZUtil` and use none of the managers that `init`
// sets up.
long RZEngine::getRandomNum() {
    return RZUtil::getRandomNum();
}

int RZEngine::getRandomNumIn(int a, int b) {
    return RZUtil::getRandomNumIn(a, b);
}

bool RZEngine::isHappenByRate(int percent) {
    return RZUtil::isHappenByRate(percent);
}

timeval RZEngine::getTimeval() {
    return RZUtil::getTimeval();
}

long RZEngine::getTimevalS() {
    return RZUtil::getTimevalS();
}

long RZEngine::getPastTimeS(long seconds) {
    return RZUtil::getPastTimeS(seconds);
}

long RZEngine::getTimevalMs() {
    return RZUtil::getTimevalMs();
}

long RZEngine::getPastTimeMs(long milliseconds) {
    return RZUtil::getPastTimeMs(milliseconds);
}

}  // namespace engine
