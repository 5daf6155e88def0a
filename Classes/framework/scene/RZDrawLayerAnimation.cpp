// The open and close animations of a screen.
#include "framework/scene/RZDrawLayer.h"

#include <array>
#include <cmath>

using namespace stage;

namespace {

// Where each phase of a move ends, measured from the destination along the first direction.
constexpr std::array kMoveTargets = {60, -30, 0};
constexpr float kMoveAcceleration = 10;
constexpr float kSwingGrowth = 0.01f;
constexpr float kReboundShare = 0.1f;

// The scale on each frame, in tenths.
constexpr std::array kGrowTenths = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 13, 12, 11, 10};
constexpr int kShrinkFrames = 10;
constexpr float kTravelFrames = 5;

float atLeastOneUnit(float step) {
    if (std::abs(step) >= 1) return step;
    return step > 0 ? 1.0f : -1.0f;
}

float fromTenths(int tenths) {
    return static_cast<float>(tenths) / 10;
}

}  // namespace

void RZDrawLayer::startLayerAni(bool disappear) {
    m_aniRunning = true;
    m_closing = disappear;
    m_aniSpeed = 0;
    m_aniFrame = 0;
    if (m_moveValid) setPosition(m_aniStartPos);
}

void RZDrawLayer::stopLayerAni() {
    m_aniRunning = false;
    m_aniType = kAniNone;
    m_aniSpeed = 0;
    m_aniFrame = 0;
}

void RZDrawLayer::updateLayerAni(float /*dt*/) {
    if (!m_aniRunning) return;
    switch (m_aniType) {
        case kAniMoveDown: return _updateLayerMoveAni(&Vec2::y, -1);
        case kAniMoveUp: return _updateLayerMoveAni(&Vec2::y, 1);
        case kAniMoveRight: return _updateLayerMoveAni(&Vec2::x, 1);
        case kAniMoveLeft: return _updateLayerMoveAni(&Vec2::x, -1);
        case kAniScaleBig: return _updateLayerScaleBigAni();
        case kAniScaleSmall: return _updateLayerScaleSmallAni();
        case kAniNone: return;
    }
}

void RZDrawLayer::setCoordinate(Axis axis, int value) {
    Vec2 position = getPosition();
    position.*axis = static_cast<float>(value);
    setPosition(position);
}

// Moves in whole units and never past the target. Returns whether the layer is there.
bool RZDrawLayer::stepToward(Axis axis, int target, float step) {
    const int current = static_cast<int>(getPosition().*axis);
    const int next = static_cast<int>(static_cast<float>(current) + step);
    const bool arrived = int64_t{current - target} * (next - target) <= 0;
    setCoordinate(axis, arrived ? target : next);
    return arrived;
}

void RZDrawLayer::_updateLayerMoveAni(Axis axis, int direction) {
    const int phases = static_cast<int>(kMoveTargets.size());
    // A scale animation that is turned into a move leaves a frame number here.
    const int phase = std::min(m_aniFrame, phases - 1);
    const int destination = static_cast<int>(m_aniDestPos.*axis);
    const int target = destination + kMoveTargets[phase] * direction;
    const float gain = phase == 0 ? kMoveAcceleration * static_cast<float>(direction) : kSwingGrowth * m_aniSpeed;
    const float step = atLeastOneUnit(m_aniSpeed + gain);

    // Heading away from its target, the layer would never come to rest.
    const int distance = target - static_cast<int>(getPosition().*axis);
    if (static_cast<float>(distance) * step < 0) {
        setCoordinate(axis, destination);
        return stopLayerAni();
    }

    if (!stepToward(axis, target, step)) {
        m_aniSpeed = step;
        return;
    }
    m_aniSpeed = -atLeastOneUnit(m_aniSpeed * kReboundShare);
    if (++m_aniFrame >= phases) stopLayerAni();
}

void RZDrawLayer::_updateLayerScaleBigAni() {
    if (m_moveValid) {
        for (const Axis axis : {&Vec2::x, &Vec2::y}) {
            const float step = (m_aniDestPos.*axis - m_aniStartPos.*axis) / kTravelFrames;
            stepToward(axis, static_cast<int>(m_aniDestPos.*axis), atLeastOneUnit(step));
        }
    }

    if (m_aniFrame >= std::ssize(kGrowTenths)) return stopLayerAni();
    setScale(fromTenths(kGrowTenths[m_aniFrame++]));
}

void RZDrawLayer::_updateLayerScaleSmallAni() {
    const int tenths = std::max(kShrinkFrames - ++m_aniFrame, 0);
    setScale(fromTenths(tenths));
    if (tenths == 0) stopLayerAni();
}
