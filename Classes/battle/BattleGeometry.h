// The fixed measures of the battle screen, and the step of a movement.
#pragma once

#include "stage/base/Geometry.h"

inline stage::Size getCardSize() {
    return {128, 164};
}

// Effect strips are painted for a screen 256 wide.
float getAnimationScale();

// The mirror image of a point of the player's half.
stage::Vec2 getEnemyLayoutCoordinate(stage::Vec2 point);

// One step from `current` on the way from `start` to `end`, never past it. The sign of the step doesn't matter.
float getNextValue(float start, float end, float current, float step);
stage::Vec2 getNextPos(stage::Vec2 start, stage::Vec2 end, stage::Vec2 current, stage::Vec2 step);
