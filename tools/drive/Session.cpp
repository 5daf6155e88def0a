#include "tools/drive/Session.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "control/MainControl.h"
#include "framework/scene/RZSceneControl.h"
#include "io/RZConnectManager.h"
#include "io/RZConnection.h"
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

// A busy machine may take any time to answer, so the driver waits for as long as the run may take, and says now and
// then what it waits for.
constexpr auto kWaitNoteInterval = 60s;
constexpr int kFramesOfATap = 3;
constexpr size_t kLogLinesWhileMeasuring = 1000;
constexpr float kSettleSeconds = 3;

Director* director() {
    return Director::getInstance();
}

struct Cue {
    std::string text;
    int remaining = 0;
    std::function<void()> kill;
};

std::optional<Cue> armedCue;

void checkCue(std::string_view line) {
    if (!armedCue || line.find(armedCue->text) == std::string_view::npos || --armedCue->remaining > 0) return;
    const auto kill = std::move(armedCue->kill);
    armedCue.reset();
    kill();
}

int traceStatement(unsigned, void*, void*, void* sql) {
    checkCue(static_cast<const char*>(sql));
    return 0;
}

// Every connection that the game opens from now on reports each statement as it begins.
int traceConnection(sqlite3* connection, char**, const sqlite3_api_routines*) {
    sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, traceStatement, nullptr);
    return SQLITE_OK;
}

}  // namespace

Session::Session(const WindowOptions& window, bool echoLog, Gauge* gauge)
    : m_gauge(gauge), m_draws(window.mode == DisplayMode::Window) {
    setLogSink([this, echoLog](const std::string& line) {
        // A log that is kept whole would count as the game's memory.
        if (m_gauge && m_log.size() == kLogLinesWhileMeasuring) m_log.clear();
        m_log.push_back(line);
        if (echoLog) std::printf("    %s\n", line.c_str());
        checkCue(line);
    });
    director()->getTextureCache()->setMissingHandler([this](const std::string& file) {
        if (!m_missingPicture.ends_with(file)) m_missingPicture += " " + file;
    });
    Audio::setDeviceEnabled(m_draws);
    rzio::RZConnection::setHoldsArrivals(true);
    HttpClient::setHoldsReplies(true);
    // Before the launch, which opens the device's settings for good.
    if (sqlite3_auto_extension(reinterpret_cast<void (*)()>(traceConnection)) != SQLITE_OK) {
        throw Failure("cannot follow the game's database statements");
    }
    if (!m_application.launch(window)) throw Failure("the game did not start: " + (m_log.empty() ? "" : m_log.back()));
}

Session::~Session() {
    rzio::RZConnection::setHoldsArrivals(false);
    HttpClient::setHoldsReplies(false);
    armedCue.reset();
    m_application.terminate();
    director()->getTextureCache()->setMissingHandler({});
    setLogSink({});
}

void Session::awaitServers() {
    const auto start = std::chrono::steady_clock::now();
    auto nextNote = start + kWaitNoteInterval;
    const auto* connections = rzio::RZConnectManager::getManager();
    // A push ahead of a reply passes for the answer on the connection, so the replies are counted by their codes too.
    // What the server has already sent, such as a push or a hang-up, is taken in before the frame, whenever it comes.
    const auto isOwed = [&] {
        return HttpClient::isBusy() || !connections->isSettled() ||
               (m_waitsForReplies && (connections->isAwaitingReply() || MainControl::isReplyOwed()));
    };
    while (isOwed()) {
        if (const auto now = std::chrono::steady_clock::now(); now > nextNote) {
            const auto waited = std::chrono::duration_cast<std::chrono::seconds>(now - start).count();
            std::fprintf(stderr, "    still waiting for the server, for %lld s\n", static_cast<long long>(waited));
            nextNote += kWaitNoteInterval;
        }
        if (m_isReplyWithheld && m_isReplyWithheld()) setWaitsForReplies(false);
        std::this_thread::sleep_for(100us);
        HttpClient::deliverHeldReplies();
    }
}

void Session::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        awaitServers();
        rzio::RZConnectManager::getManager()->admitArrivals();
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

void Session::killOnCue(std::string text, int nth, std::function<void()> kill) {
    armedCue = Cue{std::move(text), nth, std::move(kill)};
}

bool Session::isKillOnCueArmed() const {
    return armedCue.has_value();
}

// The game's clocks go on from where the script left them, so that nothing counted on them jumps.
void Session::handOver() {
    Clock::run();
    rzio::RZConnection::setHoldsArrivals(false);
    rzio::RZConnectManager::getManager()->admitArrivals();
    HttpClient::setHoldsReplies(false);
    m_application.runLoop();
}

}  // namespace drive
