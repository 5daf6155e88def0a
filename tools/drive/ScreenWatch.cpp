#include "tools/drive/ScreenWatch.h"

#include <ranges>

#include "framework/scene/RZDrawLayer.h"
#include "framework/scene/RZSceneControl.h"
#include "tools/drive/Failure.h"
#include "tools/drive/Target.h"

namespace drive {

namespace {

constexpr uint64_t kFramesOfAMinute = 3600;
constexpr uint64_t kStaleFrames = kFramesOfAMinute / 4;
constexpr uint64_t kLongestStandstill = 3 * kFramesOfAMinute;
constexpr uint64_t kLongestStay = 8 * kFramesOfAMinute;

std::string joined(const auto& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : " ") + name;
    return text;
}

}  // namespace

void ScreenWatch::look(uint64_t frame) {
    std::map<std::string, uint64_t> shown;
    for (const stage::Node* node : nodesOfRunningScene()) {
        if (!dynamic_cast<const RZDrawLayer*>(node) || !node->isVisibleInTree()) continue;
        const auto earlier = m_shownSince.find(classOf(*node));
        shown[classOf(*node)] = earlier == m_shownSince.end() ? frame : earlier->second;
        m_seen.insert(classOf(*node));
    }
    if (shown != m_shownSince) m_lastChange = frame;
    m_shownSince = std::move(shown);
    if (frame - m_lastChange > kLongestStandstill) {
        throw Failure("there is no way out of " + joined(std::views::keys(m_shownSince)));
    }

    // The bars stay from screen to screen, so only the topmost layer is held to this.
    const RZSceneControl* control = RZSceneControl::getRunning();
    const RZDrawLayer* top = control ? control->lastLayer() : nullptr;
    m_top = top ? classOf(*top) : "nothing";
    const auto since = m_shownSince.find(m_top);
    if (since != m_shownSince.end() && frame - since->second > kLongestStay) {
        throw Failure("every way leads back to " + since->first);
    }
}

bool ScreenWatch::isStale(uint64_t frame) const {
    return frame - m_lastChange > kStaleFrames;
}

std::string ScreenWatch::seen() const {
    return joined(m_seen);
}

}  // namespace drive
