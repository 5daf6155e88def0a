#include "stage/app/Application.h"

#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include "stage/app/Director.h"
#include "stage/app/FramePacer.h"
#include "stage/app/Window.h"
#include "stage/service/Audio.h"
#include "stage/service/HttpClient.h"

namespace stage {
namespace {

// Pictures decoded and unloaded screen after screen would leave holes of tens of megabytes in the heap, which stay
// resident. Buffers from this size up are mapped for themselves and given back whole when freed; fixed, because the
// allocator would otherwise raise the threshold to the size of the first one freed.
constexpr int kMappedBufferBytes = 1 << 20;
// The software renderer allocates the memory of a frame's draw calls anew every frame and frees it after. Trimming
// the heap after each frame made every frame fault those pages in again, tens of microseconds a draw call.
constexpr int kFreeHeapKeptBytes = 1 << 20;

}  // namespace

int Application::run(const WindowOptions& options) {
    const bool launched = launch(options);
    if (launched) runLoop();
    terminate();
    return launched ? EXIT_SUCCESS : EXIT_FAILURE;
}

bool Application::launch(const WindowOptions& options) {
    mallopt(M_MMAP_THRESHOLD, kMappedBufferBytes);
    mallopt(M_TRIM_THRESHOLD, kFreeHeapKeptBytes);
    m_launched = Director::getInstance()->open(options);
    return m_launched && applicationDidFinishLaunching();
}

void Application::runLoop() {
    using Seconds = std::chrono::duration<double>;
    Director* director = Director::getInstance();
    FramePacer pacer;
    auto last = std::chrono::steady_clock::now();
    while (!director->hasEnded()) {
        handleEvents();
        const auto now = std::chrono::steady_clock::now();
        const auto [count, dt] = pacer.advance(Seconds(now - std::exchange(last, now)).count());
        for (int frame = 1; frame <= count && !director->hasEnded(); ++frame) director->step(dt, frame == count);
        std::this_thread::sleep_until(now + Seconds(pacer.getSecondsToNextFrame()));
    }
}

void Application::terminate() {
    const bool wasLaunched = std::exchange(m_launched, false);
    if (wasLaunched) applicationWillTerminate();
    HttpClient::destroyInstance();
    Director::getInstance()->shutdown();
    if (wasLaunched) applicationDidTerminate();
    Audio::destroyInstance();
    drainAutoreleasePool();
}

void Application::handleEvents() {
    Window* window = Director::getInstance()->getWindow();
    if (!window) return;
    window->pollEvents();
    if (window->isMinimized() == m_inBackground) return;
    m_inBackground = window->isMinimized();
    if (m_inBackground) {
        applicationDidEnterBackground();
    } else {
        applicationWillEnterForeground();
    }
}

}  // namespace stage
