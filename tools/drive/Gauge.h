#pragma once

#include <functional>

namespace drive {

class Session;
struct Step;

// Stands between a playthrough and the game, to measure it: the game's work goes through here.
class Gauge {
public:
    virtual ~Gauge() = default;

    // Steps the director once, drawn or not as the gauge needs.
    virtual void runFrame() = 0;
    // Runs the handling of a touch, which belongs to the frame that follows.
    virtual void runInput(const std::function<void()>& handle) = 0;
    // True when the step was one of the gauge's own.
    virtual bool play(const Step& step, Session& session) = 0;
    virtual void endLife() = 0;
};

}  // namespace drive
