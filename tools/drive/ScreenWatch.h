#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace drive {

// Follows which screens and popups are on show, to notice one that random play cannot get away from.
class ScreenWatch {
public:
    // Fails when nothing has opened or closed for minutes, or when one screen has stayed for much longer still.
    void look(uint64_t frame);
    // Whether nothing has opened or closed for a good while.
    bool isStale(uint64_t frame) const;
    // The class of the topmost layer at the last look.
    const std::string& top() const { return m_top; }
    // The classes of all the screens so far.
    std::string seen() const;

private:
    std::map<std::string, uint64_t> m_shownSince;
    std::set<std::string> m_seen;
    std::string m_top;
    uint64_t m_lastChange = 0;
};

}  // namespace drive
