#include "login/screen/HeroSelectNode.h"

#include "login/screen/LoginParts.h"

bool HeroSelectNode::init(const std::string& name) {
    if (!Node::init()) return false;
    stage::Sprite* sprite = login::picture(name);
    addChild(sprite);
    setContentSize(sprite->getContentSize());
    setCascadeOpacityEnabled(true);
    return true;
}
