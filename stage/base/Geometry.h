// Points, sizes and rectangles. X runs to the right and y upward.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>

namespace stage {

// Coordinates are written as any kind of number: Vec2{column * 90, height / 2.0}.
template <class T>
concept Number = std::integral<T> || std::floating_point<T>;

// A plain pair of floats that stands for a position, an offset or a direction alike. The operators
// return new values; only the compound assignments change the object.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    // The two arguments may differ in type, such as an int and a double. The explicit casts are
    // needed because braces would reject the narrowing to float.
    constexpr Vec2(Number auto px, Number auto py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

    // Compares the floats exactly, so two results reached by different arithmetic may be unequal
    // though they print alike.
    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    // The divisor must not be zero; normalized() tests the length before it divides.
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    // The compound forms go through the binary ones, so each rule of arithmetic is written once.
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }

    // {3, 4} gives sqrt(9 + 16) = 5.
    float length() const { return std::sqrt(x * x + y * y); }
    float distance(Vec2 other) const { return (*this - other).length(); }
    // The zero vector stays zero.
    Vec2 normalized() const { return length() > 0 ? *this / length() : Vec2(); }
};

using Point = Vec2;

// There is no conversion to or from Vec2, so a z has to be given whenever values are passed.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(Number auto px, Number auto py, Number auto pz)
        : x(static_cast<float>(px)), y(static_cast<float>(py)), z(static_cast<float>(pz)) {}

    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator+(Size other) const { return {width + other.width, height + other.height}; }
    // A side may come out negative; Rect::isEmpty() counts such a size as empty.
    constexpr Size operator-(Size other) const { return {width - other.width, height - other.height}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }

    // The offset from the bottom left corner to the middle: 200 by 100 gives {100, 50}. Rect adds
    // it to its origin, or subtracts it in centeredAt().
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr Vec2 toVec2() const { return {width, height}; }
};

// Kept as a corner and an extent, with the far edges computed on demand. While the size is not
// negative, origin is the bottom left corner: {10, 20, 30, 40} spans x from 10 to 40 and y from 20
// to 60.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 corner, Size extent) : origin(corner), size(extent) {}
    constexpr Rect(Number auto x, Number auto y, Number auto width, Number auto height)
        : origin(x, y), size(width, height) {}

    // The inverse of center(): a 40 by 20 box around {100, 50} gets the origin {80, 40}.
    static constexpr Rect centeredAt(Vec2 center, Size size) { return {center - size.center(), size}; }

    constexpr bool operator==(const Rect&) const = default;

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMidX() const { return origin.x + size.width / 2; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMidY() const { return origin.y + size.height / 2; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }
    // One side of zero or less is enough. A rectangle of zero width is empty, yet containsPoint()
    // still accepts the points on its line.
    constexpr bool isEmpty() const { return size.width <= 0 || size.height <= 0; }

    // Edges count as inside, in both tests.
    constexpr bool containsPoint(Vec2 point) const {
        // A point on the border shared by two neighbours is therefore inside both.
        return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
    }
    constexpr bool intersectsRect(const Rect& other) const {
        // Two spans meet when each ends no earlier than the other begins, on both axes. Boxes over
        // x 0 to 10 and 10 to 20 pass with 10 >= 10, though their intersection() has no width and
        // is empty.
        return getMaxX() >= other.getMinX() && other.getMaxX() >= getMinX() && getMaxY() >= other.getMinY() &&
               other.getMaxY() >= getMinY();
    }
    // Empty when the two do not overlap.
    constexpr Rect intersection(const Rect& other) const {
        // The overlap begins at the larger of the two minimums and ends at the smaller of the two
        // maximums.
        const float left = std::max(getMinX(), other.getMinX());
        const float bottom = std::max(getMinY(), other.getMinY());
        // Spans 0 to 10 and 4 to 20 give left 4 and width 10 - 4 = 6. For 0 to 10 and 15 to 20 the
        // difference is 10 - 15 = -5, which the clamp turns into 0.
        return {left, bottom, std::max(0.0f, std::min(getMaxX(), other.getMaxX()) - left),
                std::max(0.0f, std::min(getMaxY(), other.getMaxY()) - bottom)};
    }
};

// Anchors are fractions of a box, with 0 at the left or bottom and 1 at the right or top. In a box
// of 200 by 100, {0.5, 1} is the point {100, 100}.
inline constexpr Vec2 kAnchorBottomLeft{0, 0};
inline constexpr Vec2 kAnchorMiddleBottom{0.5f, 0};
inline constexpr Vec2 kAnchorBottomRight{1, 0};
inline constexpr Vec2 kAnchorMiddleLeft{0, 0.5f};
inline constexpr Vec2 kAnchorMiddle{0.5f, 0.5f};
inline constexpr Vec2 kAnchorMiddleRight{1, 0.5f};
inline constexpr Vec2 kAnchorTopLeft{0, 1};
inline constexpr Vec2 kAnchorMiddleTop{0.5f, 1};
inline constexpr Vec2 kAnchorTopRight{1, 1};

}  // namespace stage
