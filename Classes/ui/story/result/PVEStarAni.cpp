/*
 * Shrinks a star picture on each update, then plays numbered pictures over it and stops its own
 * updates, with m_burst being null or not telling the two phases apart.
 */
#include "ui/story/result/PVEStarAni.h"

#include "stage/base/Log.h"
#include "stage/scene/Sprite.h"
#include "ui/common/layout/Builders.h"

namespace {

constexpr float kStartScale = 2.5f;
constexpr float kShrinkPerFrame = 0.1f;
constexpr float kLandedScale = 0.98f;
constexpr int kBurstFrames = 24;
constexpr float kSecondsPerBurstFrame = 0.0334f;

std::string burstPicture(int frame) {
    return stage::format("UIPVEstars/xxbd_%05d.png", frame);
}

}  // namespace

bool PVEStarAni::init(const std::string& picture) {
    if (!Node::init()) return false;
    m_star = kit::makePicture(picture);
    setContentSize(m_star->getContentSize());
    setAnchorPoint(stage::kAnchorMiddle);
    kit::add(this, m_star)->setScale(kStartScale);
    scheduleUpdate();
    return true;
}

void PVEStarAni::update(float dt) {
    if (!m_burst) {
        // The step is per update, not per second: from 2.5 the scale falls to about 0.9 on the
        // 16th update, the first below 0.98, and stays there.
        m_star->setScale(m_star->getScale() - kShrinkPerFrame);
        if (m_star->getScale() >= kLandedScale) return;
        m_burst = kit::addPicture(this, burstPicture(0));
        m_burst->setScale(kStartScale);
        return;
    }
    m_elapsed += dt;
    // Elapsed time picks the picture, so slow frames skip some: 0.1 s gives picture 2, and after
    // about 0.8 s the index reaches 24.
    const int frame = static_cast<int>(m_elapsed / kSecondsPerBurstFrame);
    if (frame < kBurstFrames) return kit::setPicture(m_burst, burstPicture(frame));
    m_burst->setVisible(false);
    unscheduleUpdate();
}
