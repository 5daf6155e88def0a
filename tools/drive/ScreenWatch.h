#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace drive {

// Follows which screens and popups are on show, to notice one that random play cannot get away from.
class ScreenWatch {
public:
    // Fails when nothing has opened or closed for minutes, or when one screen has stayed for much longer still, or
    // when the tutorial has not gone on for minutes of play.
    void look(uint64_t frame);
    // Whether nothing has opened or closed for a good while, or the tutorial has stood still.
    bool isStale(uint64_t frame) const;
    // The class of the topmost layer at the last look.
    const std::string& top() const { return m_top; }
    // The classes of all the screens so far.
    std::string seen() const;
    // Where the tutorial ended, or where it stands.
    std::string tutorial() const;

private:
    using Lesson = std::pair<uint32_t, uint32_t>;

    void lookAtTutorial(uint64_t frame);

    std::map<std::string, uint64_t> m_shownSince;
    std::set<std::string> m_seen;
    std::string m_top;
    uint64_t m_lastChange = 0;

    // A new login starts the lesson again, so only a lesson further on counts as going on.
    std::optional<Lesson> m_furthest;
    // Of the game's own scene, where the tutorial is led; a battle or the login has its own watch.
    uint64_t m_framesAtFurthest = 0;
    uint64_t m_lastLook = 0;
    std::optional<uint64_t> m_tutorialEnd;
};

}  // namespace drive
