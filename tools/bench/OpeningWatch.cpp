#include "tools/bench/OpeningWatch.h"

#include <algorithm>
#include <ranges>
#include <utility>
#include <vector>

#include "framework/scene/RZDrawLayer.h"
#include "stage/base/Log.h"
#include "tools/bench/Readings.h"
#include "tools/drive/Target.h"

namespace bench {

namespace {

// A screen's rows and texts may come only as it slides or grows into place.
constexpr int kFramesOfAnOpening = 20;
constexpr size_t kScreensReported = 5;

}  // namespace

bool OpeningWatch::look() {
    for (const stage::Node* node : drive::nodesOfRunningScene()) {
        if (!dynamic_cast<const RZDrawLayer*>(node) || !node->isVisibleInTree()) continue;
        // A new scene is built in the frame before the one that shows it.
        if (!m_longest.try_emplace(drive::classOf(*node), m_previous).second) continue;
        m_opening = drive::classOf(*node);
        m_framesLeft = kFramesOfAnOpening;
    }
    return m_framesLeft > 0;
}

void OpeningWatch::add(const Times& frame) {
    m_previous = frame;
    if (m_framesLeft == 0) return;
    --m_framesLeft;
    Times& longest = m_longest[m_opening];
    if (frame.thread > longest.thread) longest = frame;
}

void OpeningWatch::report(const Readings& readings) const {
    std::vector<std::pair<std::string, Times>> screens(m_longest.begin(), m_longest.end());
    std::ranges::sort(screens, std::greater(), [](const auto& screen) { return screen.second.thread; });
    for (const auto& [name, frame] : screens | std::views::take(kScreensReported)) {
        readings.add("open_screen_max_ms", frame.thread,
                     stage::format("%s, of %zu screens; %.0f ms by the clock with the rasteriser", name.c_str(),
                                   screens.size(), frame.wall));
    }
}

}  // namespace bench
