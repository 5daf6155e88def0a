// The frame animation of a `SubAnimationRes`, from the building of its command to its removal.
#pragma once

#include "stage/base/Geometry.h"

#include <cstdint>

class RZFrameAni;
class RZScript;
class SubAnimationRes;

namespace strip {

inline constexpr int kMissing = -1;

// Null for an unknown id.
const SubAnimationRes* findRes(uint32_t id);
float getScale(const SubAnimationRes& res);
// The size of a frame on the screen.
stage::Size getShownSize(const SubAnimationRes& res);

// Registers the animation and returns its id, or `kMissing`. A beam starts one pixel long.
int create(const SubAnimationRes& res);
int createBeam(const SubAnimationRes& res);

// The animation whose id is the node's first int parameter. Without one the node is finished, and the result null.
RZFrameAni* findOrFinish(RZScript& node);

}  // namespace strip
