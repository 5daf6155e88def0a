#include "tools/drive/ScreenWatch.h"

#include <ranges>

#include "control/GameControl.h"
#include "framework/scene/RZDrawLayer.h"
#include "framework/scene/RZSceneControl.h"
#include "model/progress/GuideManage.h"
#include "stage/app/Director.h"
#include "stage/base/Log.h"
#include "tools/drive/Failure.h"
#include "tools/drive/Target.h"
#include "ui/common/guide/GuideOverlay.h"

namespace drive {

namespace {

constexpr uint64_t kFramesOfAMinute = 3600;
constexpr uint64_t kStaleFrames = kFramesOfAMinute / 4;
constexpr uint64_t kLongestStandstill = 3 * kFramesOfAMinute;
constexpr uint64_t kLongestStay = 8 * kFramesOfAMinute;
// A lesson ends within seconds when its guide is tapped, and even a story battle is over in a minute or two.
constexpr uint64_t kLongestLesson = 5 * kFramesOfAMinute;
constexpr uint64_t kStaleLesson = kFramesOfAMinute;

std::string joined(const auto& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : " ") + name;
    return text;
}

// Where the guide's finger points, which tells a hole out of reach from a lesson that no screen takes up.
std::string describeGuide() {
    for (const stage::Node* node : nodesOfRunningScene()) {
        const auto* guide = dynamic_cast<const GuideOverlay*>(node);
        if (!guide || !guide->isVisibleInTree()) continue;
        const stage::Vec2 point = guide->getTapPoint();
        const stage::Size screen = stage::Director::getInstance()->getWinSize();
        const bool isOff = point.x < 0 || point.y < 0 || point.x > screen.width || point.y > screen.height;
        return stage::format("its guide points at %.0f,%.0f%s", point.x, point.y, isOff ? ", off the screen" : "");
    }
    return "no guide is on show";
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
    lookAtTutorial(frame);
}

// Some lessons leave the player free until a screen takes the tutorial up again, so a lesson that no screen takes
// up does not stop the screens from changing.
void ScreenWatch::lookAtTutorial(uint64_t frame) {
    const uint64_t passed = frame - std::exchange(m_lastLook, frame);
    const GameControl* game = GameControl::getControl();
    const GuideManage* guide = GuideManage::getManage();
    if (!game || !guide || !game->isDataLoaded() || RZSceneControl::getRunning() != game) return;
    if (guide->getCurStep() >= GuideManage::kGuideDone) {
        if (!m_tutorialEnd) m_tutorialEnd = frame;
        m_furthest.reset();
        return;
    }
    const Lesson lesson{guide->getCurStep(), guide->getSubStep()};
    if (!m_furthest || lesson > *m_furthest) {
        m_furthest = lesson;
        m_framesAtFurthest = 0;
        return;
    }
    m_framesAtFurthest += passed;
    if (m_framesAtFurthest > kLongestLesson) {
        throw Failure(stage::format("the tutorial goes no further than lesson %u.%u; at %u.%u on %s, %s",
                                    m_furthest->first, m_furthest->second, lesson.first, lesson.second, m_top.c_str(),
                                    describeGuide().c_str()));
    }
}

bool ScreenWatch::isStale(uint64_t frame) const {
    return frame - m_lastChange > kStaleFrames || (m_furthest && m_framesAtFurthest > kStaleLesson);
}

std::string ScreenWatch::seen() const {
    return joined(m_seen);
}

std::string ScreenWatch::tutorial() const {
    if (m_tutorialEnd) return stage::format("the tutorial was over by frame %lu", *m_tutorialEnd);
    if (m_furthest) return stage::format("the tutorial got to lesson %u.%u", m_furthest->first, m_furthest->second);
    return "the tutorial was not reached";
}

}  // namespace drive
