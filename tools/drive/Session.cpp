#include "tools/drive/Session.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "control/MainControl.h"
#include "framework/scene/RZSceneControl.h"
#include "io/RZConnectManager.h"
#include "stage/app/Director.h"
#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/render/TextureCache.h"
#include "stage/service/Audio.h"
#include "stage/service/HttpClient.h"
#include "tools/drive/Failure.h"
#include "tools/drive/Gauge.h"

namespace drive {

using namespace stage;
using namespace std::chrono_literals;

namespace {

constexpr auto kServerPatience = 60s;
constexpr int kFramesOfATap = 3;
constexpr size_t kLogLinesWhileMeasuring = 1000;
constexpr float kSettleSeconds = 3;

Director* director() {
    return Director::getInstance();
}

}  // namespace

Session::Session(const WindowOptions& window, bool echoLog, Gauge* gauge)
    : m_gauge(gauge), m_draws(window.mode == DisplayMode::Window) {
    setLogSink([this, echoLog](const std::string& line) {
        // A log that is kept whole would count as the game's memory.
        if (m_gauge && m_log.size() == kLogLinesWhileMeasuring) m_log.clear();
        m_log.push_back(line);
        if (echoLog) std::printf("    %s\n", line.c_str());
    });
    director()->getTextureCache()->setMissingHandler([this](const std::string& file) {
        if (!m_missingPicture.ends_with(file)) m_missingPicture += " " + file;
    });
    Audio::setDeviceEnabled(m_draws);
    if (!m_application.launch(window)) throw Failure("the game did not start: " + (m_log.empty() ? "" : m_log.back()));
}

Session::~Session() {
    m_application.terminate();
    director()->getTextureCache()->setMissingHandler({});
    setLogSink({});
}

void Session::awaitServers() {
    const auto deadline = std::chrono::steady_clock::now() + kServerPatience;
    const auto* connections = rzio::RZConnectManager::getManager();
    while (HttpClient::isBusy() || (m_waitsForReplies && connections->isAwaitingReply())) {
        if (std::chrono::steady_clock::now() > deadline) throw Failure("the server does not answer");
        if (m_isReplyHeld && m_isReplyHeld()) setWaitsForReplies(false);
        std::this_thread::sleep_for(100us);
        HttpClient::deliverReplies();
    }
    // A push ahead of a reply passes for the answer on the connection, with the real one still under way.
    if (m_waitsForReplies && !MainControl::allCmdComplete()) std::this_thread::sleep_for(1ms);
}

void Session::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        awaitServers();
        Clock::advance(Director::kFrameTime);
        if (m_gauge) {
            m_gauge->runFrame();
        } else {
            director()->step(Director::kFrameTime, m_draws);
        }
        if (!m_missingPicture.empty()) throw Failure("missing picture:" + std::exchange(m_missingPicture, {}));
    }
}

bool Session::stepUntil(const std::function<bool()>& condition, float seconds) {
    // Searching the scene costs more than a frame does, so a long wait looks less often.
    constexpr int kEagerFrames = 120;
    constexpr int kLazyStride = 5;
    for (int frame = 0; !condition();) {
        if (frame * Director::kFrameTime >= seconds) return false;
        const int stride = frame < kEagerFrames ? 1 : kLazyStride;
        step(stride);
        frame += stride;
    }
    return true;
}

void Session::settle() {
    step(2);
    const auto isCalm = [this] {
        const RZSceneControl* control = RZSceneControl::getRunning();
        return (!control || !control->isAnimating()) && (!m_waitsForReplies || MainControl::allCmdComplete());
    };
    stepUntil(isCalm, kSettleSeconds);
    step();
}

void Session::touch(TouchPhase phase) {
    const auto dispatch = [&] { director()->getTouchDispatcher()->dispatch(phase, m_finger); };
    if (m_gauge) return m_gauge->runInput(dispatch);
    dispatch();
}

void Session::press(Vec2 point) {
    m_finger = point;
    touch(TouchPhase::Began);
    step();
}

void Session::moveTo(Vec2 point, int frames) {
    const Vec2 start = m_finger;
    for (int frame = 1; frame <= frames; ++frame) {
        m_finger = start + (point - start) * (static_cast<float>(frame) / frames);
        touch(TouchPhase::Moved);
        step();
    }
}

void Session::release() {
    touch(TouchPhase::Ended);
}

void Session::tap(Vec2 point) {
    press(point);
    step(kFramesOfATap - 1);
    release();
}

void Session::handOver() {
    Clock::reset();
    m_application.runLoop();
}

}  // namespace drive
