// Shows a list of plain pictures one after another, round and round.
#pragma once

#include "stage/scene/Node.h"

namespace stage {
class Sprite;
}

class AniFramePlayer : public stage::Node {
public:
    // Null without a first picture, or for an interval that is not above 0 seconds.
    static AniFramePlayer* create(std::vector<std::string> pictures, float interval);
    AniFramePlayer(std::vector<std::string> pictures, float interval);

    bool init() override;
    void update(float dt) override;

    virtual void didPause() { unscheduleUpdate(); }
    virtual void didResume() { scheduleUpdate(); }

private:
    float m_interval;
    float m_elapsed = 0;
    stage::RefPtr<stage::Sprite> m_sprite;
    size_t m_index = 0;
    std::vector<std::string> m_pictures;
};
