// The turning crystal of a hero's weapon, placed by its centre.
#pragma once

#include <cstdint>
#include <string>

#include "stage/scene/Node.h"

namespace stage {
class Sprite;
}

class SancAni : public stage::Node {
public:
    static SancAni* create(uint32_t period) { return stage::create<SancAni>(period); }

    using Node::init;
    // Takes the size of the first picture as the node's own, so that the centre anchor has
    // something to work on.
    virtual bool init(uint32_t period);
    void update(float dt) override;
    void onEnter() override;

    // Keeps the index and the gathered time, so didResume goes on from the same picture.
    virtual void didPause() { unscheduleUpdate(); }
    virtual void didResume() { scheduleUpdate(); }

private:
    std::string getFrameFile() const;

    float m_frameTime = 0;
    stage::Sprite* m_crystal = nullptr;
    int m_frame = 0;
    // The period plus one, as used in the file names.
    int m_number = 0;
};
