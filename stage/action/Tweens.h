// Actions that change one property of a node evenly over a duration in seconds.
#pragma once

#include <cstdint>

#include "stage/action/Action.h"
#include "stage/base/Geometry.h"

namespace stage {

// Reduces playing to a single method, apply(), which gets the share of the duration that has
// passed. Subclasses that depend on the node's present state read it in onStart(), not at
// creation, so one built early still begins from where the node is when it starts.
class Tween : public Action {
public:
    // Two seconds sought to 0.5 give 0.25. A duration of zero goes straight to the end instead of
    // dividing by it. The result is not clamped, so that an ease can overshoot.
    void seek(double seconds) final { apply(getDuration() > 0 ? static_cast<float>(seconds / getDuration()) : 1); }

protected:
    using Action::Action;
    // ActionJob finishes an action in place of its last seek(), so the exact end value has to be
    // set here.
    void onFinish() override { apply(1); }
    // From 0 to 1, and beyond under an ease that overshoots.
    virtual void apply(float progress) = 0;
};

// Takes up time and leaves the node alone; its duration is all that matters.
class Delay : public Tween {
public:
    static Delay* create(float duration) { return autoreleased(new Delay(duration)); }
    Action* clone() const override { return autoreleased(new Delay(*this)); }

private:
    explicit Delay(float duration) : Tween(duration) {}
    void apply(float) override {}
};

// Sets positions outright, so it overrides other movement of the node while it plays, where JumpBy
// would add to it.
class MoveTo : public Tween {
public:
    static MoveTo* create(float duration, const Vec2& position) { return autoreleased(new MoveTo(duration, position)); }
    Action* clone() const override { return autoreleased(new MoveTo(*this)); }

private:
    MoveTo(float duration, Vec2 to) : Tween(duration), m_to(to) {}
    void onStart() override;
    void apply(float progress) override;

    // Taken from the node by onStart(), and meaningless before that.
    Vec2 m_from;
    Vec2 m_to;
};

// Moves by an offset in `jumps` arcs. It adds to whatever else moves the node meanwhile.
class JumpBy : public Tween {
public:
    static JumpBy* create(float duration, const Vec2& offset, float height, int jumps) {
        return autoreleased(new JumpBy(duration, offset, height, jumps));
    }
    Action* clone() const override { return autoreleased(new JumpBy(*this)); }
    // The height keeps its sign, so the way back also arcs upwards: an offset of (100, 0) becomes
    // (-100, 0) with the same jumps.
    Action* reverse() const override { return create(getDuration(), -m_offset, m_height, m_jumps); }

private:
    JumpBy(float duration, Vec2 offset, float height, int jumps)
        : Tween(duration), m_offset(offset), m_height(height), m_jumps(jumps) {}
    void onStart() override;
    void apply(float progress) override;

    Vec2 m_offset;
    float m_height;
    int m_jumps;
    // The start of the path, moved along by whatever else has moved the node.
    Vec2 m_from;
    // Where this action last put the node. The difference from the node's present position is what
    // others have added, so it must be updated with each position set.
    Vec2 m_lastSet;
};

// A jump without arcs: zero jumps and zero height leave the straight line, and the movement still
// adds to that of others.
struct MoveBy {
    static Tween* create(float duration, const Vec2& offset) { return JumpBy::create(duration, offset, 0, 0); }
};

// Ends at the given scale whatever the node had before; x and y each run from their own starting
// value.
class ScaleTo : public Tween {
public:
    static ScaleTo* create(float duration, float scale) { return autoreleased(new ScaleTo(duration, {scale, scale})); }
    Action* clone() const override { return autoreleased(new ScaleTo(*this)); }

private:
    ScaleTo(float duration, Vec2 to) : Tween(duration), m_to(to) {}
    void onStart() override;
    void apply(float progress) override;

    Vec2 m_from;
    Vec2 m_to;
};

// Multiplies the scale.
class ScaleBy : public Tween {
public:
    static ScaleBy* create(float duration, float factor) {
        return autoreleased(new ScaleBy(duration, {factor, factor}));
    }
    static ScaleBy* create(float duration, float x, float y) { return autoreleased(new ScaleBy(duration, {x, y})); }
    Action* clone() const override { return autoreleased(new ScaleBy(*this)); }
    // Inverse factors undo the change: a scale of 1.5 doubled to 3 comes back to 1.5 with a factor
    // of 0.5.
    Action* reverse() const override { return create(getDuration(), 1 / m_factor.x, 1 / m_factor.y); }

private:
    ScaleBy(float duration, Vec2 factor) : Tween(duration), m_factor(factor) {}
    void onStart() override;
    void apply(float progress) override;

    // The scale at the start. The factor is applied to this and not to the present scale, or it
    // would compound from frame to frame.
    Vec2 m_from;
    Vec2 m_factor;
};

// Turns to an angle the shorter way round.
class RotateTo : public Tween {
public:
    static RotateTo* create(float duration, float degrees) { return autoreleased(new RotateTo(duration, degrees)); }
    Action* clone() const override { return autoreleased(new RotateTo(*this)); }

private:
    RotateTo(float duration, float to) : Tween(duration), m_to(to) {}
    void onStart() override;
    void apply(float progress) override;

    // The starting angle plus or minus whole turns, chosen by onStart() to lie at most 180 degrees
    // from m_to. It may therefore differ from what the node reported.
    float m_from = 0;
    float m_to;
};

// Turns clockwise, or about all three axes.
class RotateBy : public Tween {
public:
    static RotateBy* create(float duration, float degrees) {
        // A single angle turns about z; the zeros leave x and y to other actions.
        return autoreleased(new RotateBy(duration, {0, 0, degrees}));
    }
    static RotateBy* create(float duration, const Vec3& degrees) {
        return autoreleased(new RotateBy(duration, degrees));
    }
    Action* clone() const override { return autoreleased(new RotateBy(*this)); }
    // An axis with no turn stays at zero when negated, so the reverse leaves the same axes alone.
    Action* reverse() const override { return create(getDuration(), m_turn * -1); }

private:
    RotateBy(float duration, Vec3 turn) : Tween(duration), m_turn(turn) {}
    void onStart() override;
    void apply(float progress) override;

    Vec3 m_from;
    Vec3 m_turn;
};

// Fades from the present opacity. Fading in and fading out are each other's reverse.
class FadeTo : public Tween {
public:
    static FadeTo* create(float duration, uint8_t opacity) { return autoreleased(new FadeTo(duration, opacity)); }
    Action* clone() const override { return autoreleased(new FadeTo(*this)); }
    // Swaps 0 and 255 and does not bring back the earlier opacity: a node faded out from 128 is
    // faded in to 255 by the reverse. For other targets it is a copy of this fade.
    Action* reverse() const override;

private:
    FadeTo(float duration, uint8_t to) : Tween(duration), m_to(to) {}
    void onStart() override;
    void apply(float progress) override;

    uint8_t m_from = 0;
    uint8_t m_to;
};

// Does not hide the node first, so one that is already opaque shows no change.
struct FadeIn {
    static FadeTo* create(float duration) { return FadeTo::create(duration, 255); }
};

struct FadeOut {
    static FadeTo* create(float duration) { return FadeTo::create(duration, 0); }
};

// Hides and shows the node, and leaves it as visible as it was, even when stopped early.
class Blink : public Tween {
public:
    static Blink* create(float duration, int blinks) { return autoreleased(new Blink(duration, blinks)); }
    Action* clone() const override { return autoreleased(new Blink(*this)); }

private:
    Blink(float duration, int blinks) : Tween(duration), m_blinks(blinks) {}
    void onStart() override;
    void onStop() override;
    void apply(float progress) override;

    int m_blinks;
    // Recorded by onStart() and put back both at progress 1 and in onStop(), so a node that was
    // hidden ends up hidden again.
    bool m_wasVisible = true;
};

// For a ProgressTimer: from its present percentage.
class ProgressTo : public Tween {
public:
    static ProgressTo* create(float duration, float percentage) {
        return autoreleased(new ProgressTo(duration, percentage));
    }
    Action* clone() const override { return autoreleased(new ProgressTo(*this)); }

private:
    ProgressTo(float duration, float to) : Tween(duration), m_to(to) {}
    void onStart() override;
    void apply(float progress) override;

    // Stays 0 on a node that is not a ProgressTimer, where apply() has no effect either.
    float m_from = 0;
    float m_to;
};

// Knows both ends from the outset, so it needs no onStart(): the first step jumps to the starting
// percentage whatever the bar showed. That is also why it can be reversed exactly, by swapping the
// ends.
class ProgressFromTo : public Tween {
public:
    static ProgressFromTo* create(float duration, float from, float to) {
        return autoreleased(new ProgressFromTo(duration, from, to));
    }
    Action* clone() const override { return autoreleased(new ProgressFromTo(*this)); }
    Action* reverse() const override { return create(getDuration(), m_to, m_from); }

private:
    ProgressFromTo(float duration, float from, float to) : Tween(duration), m_from(from), m_to(to) {}
    void apply(float progress) override;

    float m_from;
    float m_to;
};

}  // namespace stage
