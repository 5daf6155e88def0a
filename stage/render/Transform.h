// A 4x4 matrix that places a node in its parent or in the window.
#pragma once

#include <array>

#include "stage/base/Geometry.h"

namespace stage {

struct Transform {
    // Column by column.
    std::array<float, 16> m = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    // Scales and rotates about `pivot`, then puts the pivot at `position`. Degrees; the z angle is clockwise.
    static Transform place(Vec2 position, Vec3 rotation, Vec2 scale, Vec2 pivot);
    // Looks at the middle of the window, from the distance at which the plane z = 0 fills it.
    static Transform camera(Size window);

    Transform operator*(const Transform& inner) const;
    Transform translated(Vec2 offset) const;

    Vec3 apply(Vec2 point) const {
        return {m[0] * point.x + m[4] * point.y + m[12], m[1] * point.x + m[5] * point.y + m[13],
                m[2] * point.x + m[6] * point.y + m[14]};
    }
    // These three ignore depth.
    Vec2 map(Vec2 point) const;
    // A point far outside everything when the transform has no area, as at scale 0.
    Vec2 unmap(Vec2 point) const;
    Rect mapBounds(const Rect& rect) const;

    // Whether the plane z = 0 stays where it is, and whether rectangles in it also stay upright.
    bool isFlat() const { return m[2] == 0 && m[6] == 0 && m[14] == 0; }
    bool isUpright() const { return isFlat() && m[1] == 0 && m[4] == 0; }
    // The lengths of the x and y axes.
    Vec2 getScale() const;
};

}  // namespace stage
