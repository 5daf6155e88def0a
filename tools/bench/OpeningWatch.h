#pragma once

#include <map>
#include <string>

#include "tools/bench/Usage.h"

namespace bench {

class Readings;

// Notices each class of screen or popup as it first comes on show, and keeps the longest frame of its opening.
class OpeningWatch {
public:
    // After a frame's update: whether the frame is part of an opening.
    bool look();
    // What the frame that was last looked at has cost.
    void add(const Times& frame);
    void report(const Readings& readings) const;

private:
    std::map<std::string, Times> m_longest;
    std::string m_opening;
    int m_framesLeft = 0;
    Times m_previous;
};

}  // namespace bench
