// An action that shows a list of frames on a sprite. The last frame stays when it ends.
#pragma once

#include "stage/action/Action.h"
#include "stage/base/RefVector.h"
#include "stage/scene/SpriteFrame.h"

namespace stage {

class Animate : public Action {
public:
    static Animate* create(const RefVector<SpriteFrame>& frames, float delayPerFrame, unsigned loops = 1) {
        return autoreleased(new Animate(frames, delayPerFrame, loops));
    }
    Action* clone() const override { return autoreleased(new Animate(*this)); }
    Action* reverse() const override;
    void seek(double seconds) override;

private:
    Animate(const RefVector<SpriteFrame>& frames, float delayPerFrame, unsigned loops);
    void onFinish() override;
    void show(const SpriteFrame* frame) const;

    RefVector<SpriteFrame> m_frames;
    float m_delay;
    unsigned m_loops;
};

}  // namespace stage
