#pragma once

#include "stage/base/Geometry.h"

namespace bench {

// The least that GL can do to fill as many pixels as a frame: one texture blended over the whole screen, again and
// again, with nothing of the stage in between. It borrows the game's context and leaves the renderer's state intact.
class BareLoop {
public:
    explicit BareLoop(stage::Size screen);
    BareLoop(const BareLoop&) = delete;
    BareLoop& operator=(const BareLoop&) = delete;
    ~BareLoop();

    // Returns when the pixels are there.
    void fill(float pixels) const;

private:
    stage::Size m_screen;
    unsigned m_program = 0;
    unsigned m_texture = 0;
};

// Waits until everything that was submitted has been rasterised.
void awaitRasteriser();

}  // namespace bench
