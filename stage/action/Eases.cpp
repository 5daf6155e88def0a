/*
 * Bends the time of a wrapped action: seek() turns elapsed seconds into progress, sends that
 * through the curve and seeks the step to the resulting time. Start and finish are handed on
 * unbent, so the step still lands on its own end where a curve stops slightly off 1, as the
 * elastic one can.
 */
#include "stage/action/Eases.h"

#include <array>
#include <cmath>
#include <numbers>

namespace stage {
namespace {

// A ball dropped from a height of 1, each of whose bounces lasts half as long as the one before.
double bounceOut(double progress) {
    // In units of the first fall's time.
    constexpr std::array kBounceHalfTimes = {0.5, 0.25, 0.125};
    constexpr double kTotalTime = 2.75;

    const double time = progress * kTotalTime;
    double landing = 1;
    if (time < landing) return time * time;
    for (const double half : kBounceHalfTimes) {
        const double fromPeak = time - (landing + half);
        landing += 2 * half;
        // At time 1.5, the first bounce's peak, fromPeak is 0 and the result is 1 - 0.25 = 0.75.
        if (time < landing) return 1 - (half * half - fromPeak * fromPeak);
    }
    return 1;
}

}  // namespace

Ease::Ease(Action* action, Curve curve)
    : Composite({action}, action ? action->getDuration() : 0), m_curve(std::move(curve)) {}

Action* Ease::reverse() const {
    if (m_steps.empty()) return clone();
    // The curve is mirrored along with the step, so the reverse retraces the same path at the same
    // pace.
    return create(m_steps[0]->reverse(), [curve = m_curve](double progress) { return 1 - curve(1 - progress); });
}

void Ease::onStart() {
    for (Action* step : m_steps) step->start(getTarget());
}

void Ease::seek(double seconds) {
    const double duration = getDuration();
    // A zero or infinite duration would turn the product below into NaN.
    const bool canBend = duration > 0 && std::isfinite(duration);
    for (Action* step : m_steps) step->seek(canBend ? m_curve(seconds / duration) * duration : seconds);
}

void Ease::onFinish() {
    for (Action* step : m_steps) step->finish();
}

Ease* EaseInOut::create(Action* action, float rate) {
    return Ease::create(action, [rate](double progress) {
        // With rate 2, progress 0.25 gives 0.5 squared / 2 = 0.125, and 0.75 gives 0.875. The
        // clamp keeps the base of pow() from going negative when progress leaves 0 to 1.
        const double fromNearerEnd = std::pow(1 - std::min(std::abs(2 * progress - 1), 1.0), rate) / 2;
        return progress < 0.5 ? fromNearerEnd : 1 - fromNearerEnd;
    });
}

Ease* EaseBounceOut::create(Action* action) {
    return Ease::create(action, bounceOut);
}

Ease* EaseElasticOut::create(Action* action, float period) {
    return Ease::create(action, [period](double progress) {
        return 1 - std::exp2(-10 * progress) * std::cos(2 * std::numbers::pi * progress / period);
    });
}

}  // namespace stage
