// The finger on the screen. Locations are in window points from the bottom left corner.
#pragma once

#include "stage/base/Geometry.h"

namespace stage {

enum class TouchPhase { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

class Touch {
public:
    explicit Touch(Vec2 start = {}) : m_start(start), m_previous(start), m_location(start) {}

    Vec2 getLocation() const { return m_location; }
    Vec2 getStartLocation() const { return m_start; }
    Vec2 getDelta() const { return m_location - m_previous; }

    void moveTo(Vec2 location) {
        m_previous = m_location;
        m_location = location;
    }

private:
    Vec2 m_start;
    Vec2 m_previous;
    Vec2 m_location;
};

}  // namespace stage
