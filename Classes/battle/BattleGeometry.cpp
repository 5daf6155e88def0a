#include "battle/BattleGeometry.h"

#include "config/device/ConfigData.h"

using stage::Vec2;

float getAnimationScale() {
    return ConfigData::kDesignWidth / 256.0f;
}

Vec2 getEnemyLayoutCoordinate(Vec2 point) {
    return {point.x, ConfigData::kDesignHeight - point.y};
}

float getNextValue(float start, float end, float current, float step) {
    const float way = end - start;
    const float next = current + std::copysign(step, way);
    // Asked this way round, a step that is no number arrives at once instead of never.
    return way * (end - next) > 0 ? next : end;
}

Vec2 getNextPos(Vec2 start, Vec2 end, Vec2 current, Vec2 step) {
    return {getNextValue(start.x, end.x, current.x, step.x), getNextValue(start.y, end.y, current.y, step.y)};
}
