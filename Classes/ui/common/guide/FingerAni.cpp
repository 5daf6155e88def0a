/*
 * Shows the first finger picture and, once the second has loaded too, swaps the two in an endless
 * loop that survives the covering of its screen.
 */
#include "ui/common/guide/FingerAni.h"

#include "stage/action/Animate.h"
#include "ui/common/effect/Loops.h"
#include "ui/common/layout/Builders.h"

using namespace stage;

namespace {

constexpr float kFrameSeconds = 0.3f;

}  // namespace

bool FingerAni::init() {
    if (!Node::init()) return false;
    Sprite* finger = kit::addPicture(this, "UIGuide/shouzhi_1.png", {0, 0});
    setContentSize(finger->getContentSize());

    const Sprite* pressing = kit::makePicture("UIGuide/shouzhi_2.png");
    // If either picture is missing there is nothing to alternate, and the finger stays still.
    if (finger->getTexture() && pressing->getTexture()) {
        RefVector<SpriteFrame> frames;
        frames.push_back(finger->getSpriteFrame());
        frames.push_back(pressing->getSpriteFrame());
        kit::runLoop(finger, Animate::create(frames, kFrameSeconds));
    }
    return true;
}
