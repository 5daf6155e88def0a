/*
 * Takes its size from the window once, on construction, and does not follow the window by itself
 * afterwards.
 */
#include "stage/scene/Layer.h"

#include "stage/app/Director.h"

namespace stage {

Layer* Layer::create() {
    return stage::create<Layer>();
}

Layer::Layer() {
    Node::setContentSize(Director::getInstance()->getWinSize());
    Node::setAnchorPoint(kAnchorMiddle);
    setIgnoreAnchorPointForPosition(true);
}

}  // namespace stage
