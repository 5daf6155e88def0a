#pragma once

#include <string>

#include "stage/scene/Node.h"

namespace stage {
class Sprite;
}

// A star that drops in from above and bursts once as it lands. It is placed by its centre.
class PVEStarAni : public stage::Node {
public:
    static PVEStarAni* create(const std::string& picture) { return stage::create<PVEStarAni>(picture); }

    using Node::init;
    bool init(const std::string& picture);
    void update(float dt) override;

private:
    stage::Sprite* m_star = nullptr;
    stage::Sprite* m_burst = nullptr;  // null until the star has landed
    float m_elapsed = 0;
};
