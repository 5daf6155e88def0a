/*
 * Makes a node with the size of its one picture, whose opacity follows that of the node.
 */
#include "login/screen/HeroSelectNode.h"

#include "ui/common/layout/Builders.h"

bool HeroSelectNode::init(const std::string& name) {
    if (!Node::init()) return false;
    stage::Sprite* sprite = kit::makePicture(name);
    addChild(sprite);
    setContentSize(sprite->getContentSize());
    setCascadeOpacityEnabled(true);
    return true;
}
