// An item of a carousel: a picture centred on the node's origin, with its two angles in degrees.
#pragma once

#include <string>

#include "stage/scene/Node.h"

class HeroSelectNode : public stage::Node {
public:
    static HeroSelectNode* create(const std::string& name) { return stage::create<HeroSelectNode>(name); }

    using Node::init;
    bool init(const std::string& name);

    // Its place on the carousel's circle.
    void setMoveAngel(float degrees) { m_moveAngle = degrees; }
    float getMoveAngel() const { return m_moveAngle; }
    // Its turn about the vertical axis.
    void setRotateAngel(float degrees) { m_rotateAngle = degrees; }
    float getRotateAngel() const { return m_rotateAngle; }

private:
    float m_moveAngle = 0;
    float m_rotateAngle = 0;
};
