// How a node is to be drawn: where, in which tint, and how it mixes with what lies behind.
#pragma once

#include "stage/base/Color.h"
#include "stage/render/Transform.h"

namespace stage {

enum class BlendMode { Normal, Additive };

struct DrawState {
    Transform transform;  // From the node's space to the window's.
    Color4 color = color::kWhite;
    BlendMode blend = BlendMode::Normal;
};

}  // namespace stage
