/*
 * Builds a slot that takes its size from its background picture, and keeps the lock picture's name
 * until the slot is locked.
 */
#include "ui/story/formation/FormatCarBG.h"

#include "stage/scene/Sprite.h"
#include "ui/common/layout/Builders.h"

bool FormatCarBG::init(const std::string& background, bool isCarBG, const std::string& lockPicture) {
    if (!Node::init()) return false;
    m_isCarBG = isCarBG;
    m_lockPicture = lockPicture;
    setAnchorPoint(stage::kAnchorMiddle);
    setContentSize(kit::addPicture(this, background, {0, 0, stage::kAnchorBottomLeft})->getContentSize());
    return true;
}

// The slot counts as locked even without a picture to show. Each call adds a picture, so lock a
// slot once.
void FormatCarBG::setLockSPR() {
    m_isLock = true;
    if (!m_lockPicture.empty()) kit::addPicture(this, m_lockPicture);
}
