#include "tools/bench/Meter.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "battle/BattleControl.h"
#include "control/GameControl.h"
#include "io/RZConnectManager.h"
#include "stage/app/Director.h"
#include "stage/app/FramePacer.h"
#include "stage/app/Window.h"
#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/render/Renderer.h"
#include "stage/scene/Scene.h"
#include "stage/service/HttpClient.h"
#include "tools/bench/BareLoop.h"
#include "tools/bench/Readings.h"
#include "tools/drive/Failure.h"
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"
#include "tools/drive/Target.h"

namespace bench {

using namespace stage;
using drive::Arguments;
using drive::Failure;
using drive::Session;

namespace {

// Frames that nobody times are still drawn now and then, so that pictures and glyphs reach the renderer's memory.
constexpr uint64_t kFramesBetweenDrawings = 90;
constexpr uint32_t kWavesOfASkippedBattle = 3;
constexpr double kPatienceMilliseconds = 30'000;

Director* director() {
    return Director::getInstance();
}

// Apart from the director's step, so that what the update brings can decide whether the frame is drawn.
void draw() {
    Renderer* renderer = director()->getRenderer();
    Scene* scene = director()->getRunningScene();
    if (!renderer) throw Failure("there is no GL to draw with");
    // A scene on its way out may be half torn down.
    const RZSceneControl* control = RZSceneControl::getRunning();
    if (!control || control->getScene() != scene) return;
    renderer->beginFrame(director()->getWinSize(), director()->getWindow()->getViewport());
    scene->drawTree(*renderer, {}, color::kWhite);
    renderer->endFrame();
    awaitRasteriser();
}

// As the main loop does it: by the clock, without waiting for the servers.
void runInRealTime(bool draws, const std::function<bool()>& isOver) {
    FramePacer pacer;
    const double start = Times::now().wall;
    for (double last = start;;) {
        const double now = Times::now().wall;
        if (now - start > kPatienceMilliseconds) throw Failure("it takes too long");
        const auto [count, dt] = pacer.advance((now - std::exchange(last, now)) / 1000);
        for (int frame = 0; frame < count; ++frame) {
            // The driver holds what the servers send until a frame lets it in; here each frame takes what has come.
            rzio::RZConnectManager::getManager()->admitArrivals();
            HttpClient::deliverHeldReplies();
            Clock::advance(dt);
            director()->step(dt);
            if (isOver()) return;
        }
        if (draws && count > 0) draw();
        const double spent = (Times::now().wall - now) / 1000;
        std::this_thread::sleep_for(std::chrono::duration<double>(pacer.getSecondsToNextFrame() - spent));
    }
}

}  // namespace

Meter::Meter(const Readings& readings, bool watchesOpenings) : m_readings(readings) {
    if (watchesOpenings) m_openings.emplace();
}

void Meter::runInput(const std::function<void()>& handle) {
    m_input += timed(handle);
}

void Meter::runFrame() {
    // GL starts before the first frame, as it does in a window.
    if (!director()->getWindow()) {
        director()->step(Director::kFrameTime, true);
        return;
    }
    m_lastFrame = std::exchange(m_input, {});
    m_lastFrame += timed([] { director()->step(); });
    const bool opens = m_openings && m_openings->look();
    if (opens || m_drawsEveryFrame || director()->getTotalFrames() % kFramesBetweenDrawings == 0) {
        m_lastFrame += timed(draw);
    }
    if (m_openings) m_openings->add(m_lastFrame);
    if (m_recording) m_recording->push_back(m_lastFrame.thread);
}

bool Meter::play(const drive::Step& step, Session& session) {
    static const std::map<std::string, void (Meter::*)(Arguments&, Session&)> verbs = {
        {"record-frames", &Meter::recordFrames},
        {"report-frames", &Meter::reportFrames},
        {"compare-with-floor", &Meter::compareWithFloor},
        {"skip-battle", &Meter::skipBattle},
        {"load-hall", &Meter::loadHall},
        {"idle", &Meter::idle},
        {"mark-memory", &Meter::markMemory},
        {"report-growth", &Meter::reportGrowth},
    };
    // Saving a screenshot would count as the game's memory.
    if (step.verb() == "shot" && step.words.size() == 2) {
        draw();
        return true;
    }
    const auto verb = verbs.find(step.verb());
    if (verb == verbs.end()) return false;
    Arguments arguments(step);
    (this->*verb->second)(arguments, session);
    return true;
}

void Meter::endLife() {
    if (!m_openings) return;
    m_openings->report(m_readings);
    m_readings.add("peak_rss_mb", peakResidentMegabytes(), "the tour");
}

void Meter::recordFrames(Arguments&, Session& session) {
    m_drawsEveryFrame = true;
    // Catches up on the pictures and glyphs of the undrawn frames before.
    session.step(2);
    m_recording.emplace();
}

void Meter::reportFrames(Arguments& arguments, Session&) {
    m_drawsEveryFrame = false;
    auto frames = std::exchange(m_recording, std::nullopt).value_or(std::vector<double>());
    if (frames.empty()) throw Failure("no frame has been recorded");
    std::ranges::sort(frames);
    m_readings.add("logic_p99_ms", frames[frames.size() * 99 / 100],
                   format("%s; %zu frames, median %.2f, longest %.2f", arguments.takeRest().c_str(), frames.size(),
                          frames[frames.size() / 2], frames.back()));
}

void Meter::compareWithFloor(Arguments& arguments, Session& session) {
    const int frames = static_cast<int>(arguments.takeNumber());
    const Size screen = director()->getWinSize();
    const BareLoop floor(screen);
    Times game;
    Times bare;
    double pixels = 0;
    m_drawsEveryFrame = true;
    // In turns, so that whatever else the machine does slows both alike.
    for (int frame = 0; frame < frames; ++frame) {
        session.step();
        game += m_lastFrame;
        const float area = director()->getRenderer()->getStatistics().area;
        bare += timed([&] { floor.fill(area); });
        pixels += area;
    }
    m_drawsEveryFrame = false;
    m_readings.add("frame_over_floor", game.process / bare.process,
                   format("%.1f over %.1f ms of CPU, %.1f over %.1f by the clock; %.2f screens of pixels a frame",
                          game.process / frames, bare.process / frames, game.wall / frames, bare.wall / frames,
                          pixels / frames / (screen.width * screen.height)));
}

void Meter::skipBattle(Arguments&, Session& session) {
    BattleControl* battle = BattleControl::getControl();
    if (!battle || battle->getField()->getMaxWave() != kWavesOfASkippedBattle) {
        throw Failure("no battle of three waves is on");
    }
    // Without waiting for the button, which comes when a part of the battle is already over.
    battle->skipBattle();
    session.step();
    if (BattleControl::getControl()) throw Failure("the battle outlasted the frame");
    m_readings.add("skip_battle_ms", m_lastFrame.thread, format("%.1f ms by the clock", m_lastFrame.wall));
}

void Meter::loadHall(Arguments& arguments, Session&) {
    const drive::Target hall(arguments);
    int frames = 0;
    Times start;
    runInRealTime(true, [&] {
        const GameControl* game = GameControl::getControl();
        if (!game || director()->getRunningScene() != game->getScene()) return false;
        if (frames++ == 0) start = Times::now();
        return hall.locate().has_value();
    });
    m_readings.add("zone_to_hall_frames", frames, format("%.0f ms by the clock", (Times::now() - start).wall));
}

void Meter::idle(Arguments& arguments, Session&) {
    const double milliseconds = arguments.takeNumber() * 1000;
    const Times start = Times::now();
    // Undrawn, so that the rasteriser's threads rest too.
    runInRealTime(false, [&] { return (Times::now() - start).wall >= milliseconds; });
    const Times used = Times::now() - start;
    m_readings.add("idle_network_cpu_pct", 100 * std::max(used.process - used.thread, 0.0) / used.wall,
                   format("all threads but the main one, which takes %.2f", 100 * used.thread / used.wall));
}

void Meter::markMemory(Arguments&, Session&) {
    m_markedMegabytes = residentMegabytes();
    m_markedHeap = heapMegabytes();
}

void Meter::reportGrowth(Arguments&, Session&) {
    m_readings.add(
        "growth_mb", residentMegabytes() - m_markedMegabytes,
        format("from %.1f; the heap in use went from %.1f to %.1f", m_markedMegabytes, m_markedHeap, heapMegabytes()));
}

}  // namespace bench
