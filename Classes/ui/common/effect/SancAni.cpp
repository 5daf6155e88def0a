/*
 * Cycles one sprite through the numbered pictures of a crystal, chosen by the period. Time gathers
 * in update until it exceeds a frame's length, and the picture for the new index is then loaded by
 * file name.
 */
#include "ui/common/effect/SancAni.h"

#include <utility>

#include "ui/common/layout/Builders.h"

using namespace stage;

namespace {

constexpr int kFrameCount = 20;
constexpr float kFrameSeconds = 0.05f;

}  // namespace

bool SancAni::init(uint32_t period) {
    if (!Node::init()) return false;
    // Must be set before getFrameFile is called: period 0 gives number 1 and the file
    // shuijing001_00000.png.
    m_number = static_cast<int>(period + 1);
    m_crystal = kit::addArt(this, getFrameFile(), {0, 0, kAnchorBottomLeft});
    setAnchorPoint(kAnchorMiddle);
    setContentSize(m_crystal->getContentSize());
    return true;
}

void SancAni::onEnter() {
    scheduleUpdate();
}

void SancAni::update(float dt) {
    m_frameTime += dt;
    if (m_frameTime <= kFrameSeconds) return;
    // A slow frame skips pictures: 0.12 seconds advances by 2, and from index 19 that wraps to 1.
    // The rest of the time is dropped.
    m_frame = (m_frame + static_cast<int>(std::exchange(m_frameTime, 0) / kFrameSeconds)) % kFrameCount;
    kit::setPicture(m_crystal, getFrameFile(), true);
}

std::string SancAni::getFrameFile() const {
    return stage::format("UIHeroSancAni/shuijing00%d_%05d.png", m_number, m_frame);
}
