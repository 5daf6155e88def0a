// Actions that play another action along a curve of time.
#pragma once

#include <functional>

#include "stage/action/Composites.h"

namespace stage {

class Ease : public Composite {
public:
    // Takes 0 to 0 and 1 to 1.
    using Curve = std::function<double(double)>;

    static Ease* create(Action* action, Curve curve) { return autoreleased(new Ease(action, std::move(curve))); }
    Action* clone() const override { return autoreleased(new Ease(*this)); }
    Action* reverse() const override;
    void seek(double seconds) override;

private:
    Ease(Action* action, Curve curve);
    void onStart() override;
    void onFinish() override;

    Curve m_curve;
};

// Slow at both ends; the rate is the curve's exponent.
struct EaseInOut {
    static Ease* create(Action* action, float rate);
};

// Falls onto the end and bounces three times.
struct EaseBounceOut {
    static Ease* create(Action* action);
};

// Overshoots the end and swings out; the period is a fraction of the duration.
struct EaseElasticOut {
    static Ease* create(Action* action, float period = 0.3f);
};

}  // namespace stage
