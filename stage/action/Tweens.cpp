/*
 * Computes the values that tweens set on their node. onStart() records the starting state, and
 * apply() derives the new value from that record and the progress, not from the previous frame's
 * result, so rounding does not build up. JumpBy is the exception: it also reads the node's
 * position back on each step.
 */
#include "stage/action/Tweens.h"

#include <algorithm>
#include <cmath>

#include "stage/scene/ProgressTimer.h"

namespace stage {
namespace {

constexpr float kFullTurn = 360;

// Exact at both ends.
Vec2 lerp(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

float fractionOf(float value) {
    return value - std::floor(value);
}

Vec2 scaleOf(const Node* node) {
    return {node->getScaleX(), node->getScaleY()};
}

void setScaleOf(Node* node, Vec2 scale) {
    node->setScale(scale.x, scale.y);
}

void setPercentageOf(Node* node, float percentage) {
    if (auto* bar = dynamic_cast<ProgressTimer*>(node)) bar->setPercentage(percentage);
}

}  // namespace

void MoveTo::onStart() {
    m_from = getTarget()->getPosition();
}

void MoveTo::apply(float progress) {
    getTarget()->setPosition(lerp(m_from, m_to, progress));
}

void JumpBy::onStart() {
    m_from = m_lastSet = getTarget()->getPosition();
}

void JumpBy::apply(float progress) {
    const float arc = fractionOf(progress * m_jumps);
    // Whatever moved the node since the last step shifts the whole path: pushed 5 to the right, it
    // also ends 5 further right.
    m_from += getTarget()->getPosition() - m_lastSet;
    // The parabola peaks at arc 0.5, where 4 * 0.5 * 0.5 = 1. Two jumps thus reach full height at
    // progress 0.25 and 0.75, and are back on the straight line at 1.
    m_lastSet = m_from + m_offset * progress + Vec2(0, m_height * 4 * arc * (1 - arc));
    getTarget()->setPosition(m_lastSet);
}

void ScaleTo::onStart() {
    m_from = scaleOf(getTarget());
}

void ScaleTo::apply(float progress) {
    setScaleOf(getTarget(), lerp(m_from, m_to, progress));
}

void ScaleBy::onStart() {
    m_from = scaleOf(getTarget());
}

void ScaleBy::apply(float progress) {
    setScaleOf(getTarget(), lerp(m_from, {m_from.x * m_factor.x, m_from.y * m_factor.y}, progress));
}

void RotateTo::onStart() {
    // Picks the equivalent of the present angle within half a turn of the target: from 350 to 10,
    // remainder(340, 360) is -20, so the turn runs from -10 to 10.
    m_from = m_to + std::remainder(getTarget()->getRotation() - m_to, kFullTurn);
}

void RotateTo::apply(float progress) {
    getTarget()->setRotation(std::lerp(m_from, m_to, progress));
}

void RotateBy::onStart() {
    m_from = getTarget()->getRotation3D();
}

void RotateBy::apply(float progress) {
    // An axis that this action does not turn is left to others.
    const Vec3 turned = m_from + m_turn * progress;
    const Vec3 now = getTarget()->getRotation3D();
    getTarget()->setRotation3D(
        {m_turn.x != 0 ? turned.x : now.x, m_turn.y != 0 ? turned.y : now.y, m_turn.z != 0 ? turned.z : now.z});
}

Action* FadeTo::reverse() const {
    // Other targets have no opposite, because the opacity it starts from is not known before
    // onStart().
    return m_to == 0 || m_to == 255 ? create(getDuration(), 255 - m_to) : clone();
}

void FadeTo::onStart() {
    m_from = getTarget()->getOpacity();
}

void FadeTo::apply(float progress) {
    const long opacity = std::lround(m_from + (m_to - m_from) * progress);
    // An overshooting ease can ask for 268, which the cast alone would wrap to 12.
    getTarget()->setOpacity(static_cast<uint8_t>(std::clamp(opacity, 0L, 255L)));
}

void Blink::onStart() {
    m_wasVisible = getTarget()->isVisible();
}

void Blink::onStop() {
    getTarget()->setVisible(m_wasVisible);
}

void Blink::apply(float progress) {
    // Each blink is hidden first, then shown: with 2 blinks, progress 0.1 gives 0.2 and hides, 0.3
    // gives 0.6 and shows.
    getTarget()->setVisible(progress >= 1 ? m_wasVisible : fractionOf(progress * m_blinks) > 0.5f);
}

void ProgressTo::onStart() {
    if (const auto* bar = dynamic_cast<ProgressTimer*>(getTarget())) m_from = bar->getPercentage();
}

void ProgressTo::apply(float progress) {
    setPercentageOf(getTarget(), std::lerp(m_from, m_to, progress));
}

void ProgressFromTo::apply(float progress) {
    setPercentageOf(getTarget(), std::lerp(m_from, m_to, progress));
}

}  // namespace stage
