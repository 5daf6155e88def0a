/*
 * Builds and combines the matrices that carry a node's points to its parent, the window and the
 * view. place() makes a node's matrix, operator* puts it inside an outer one, and camera() gives
 * the projection. Upright placements and plain moves take shortcuts past glm; other products go
 * through it, and both sides store column by column.
 */
#include "stage/render/Transform.h"

#include <algorithm>
#include <cstring>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace stage {
namespace {

constexpr float kFieldOfViewDegrees = 60;
constexpr Vec2 kNowhere{-1e9, -1e9};

glm::mat4 toMatrix(const Transform& transform) {
    return glm::make_mat4(transform.m.data());
}

Transform toTransform(const glm::mat4& matrix) {
    Transform transform;
    std::memcpy(transform.m.data(), glm::value_ptr(matrix), sizeof transform.m);
    return transform;
}

// Most nodes are only moved and scaled, which needs no matrix arithmetic.
Transform upright(Vec2 offset, Vec2 scale) {
    return {{scale.x, 0, 0, 0, 0, scale.y, 0, 0, 0, 0, 1, 0, offset.x, offset.y, 0, 1}};
}

bool isTranslation(const Transform& transform) {
    const auto& m = transform.m;
    return transform.isUpright() && m[0] == 1 && m[5] == 1 && m[8] == 0 && m[9] == 0 && m[10] == 1;
}

}  // namespace

// The offset makes the scaled pivot land on `position`: for (100, 50), scale 2 and pivot (10, 10)
// it is (80, 30), and the pivot maps to 80 + 20 = 100 and 30 + 20 = 50.
Transform Transform::place(Vec2 position, Vec3 rotation, Vec2 scale, Vec2 pivot) {
    const Vec2 scaledPivot{pivot.x * scale.x, pivot.y * scale.y};
    if (rotation == Vec3()) return upright(position - scaledPivot, scale);

    glm::mat4 turned = toMatrix(upright(position, {1, 1}));
    // Each turn is multiplied on the right, so a point turns about x first, then y, then z.
    if (rotation.z != 0) turned = glm::rotate(turned, glm::radians(-rotation.z), {0, 0, 1});
    if (rotation.y != 0) turned = glm::rotate(turned, glm::radians(rotation.y), {0, 1, 0});
    if (rotation.x != 0) turned = glm::rotate(turned, glm::radians(rotation.x), {1, 0, 0});
    return toTransform(turned) * upright(-scaledPivot, scale);
}

Transform Transform::camera(Size window) {
    const float fieldOfView = glm::radians(kFieldOfViewDegrees);
    // Half the height over tan 30°: a window 600 high is seen from about 520.
    const float distance = window.height / 2 / std::tan(fieldOfView / 2);
    const glm::mat4 projection =
        glm::perspective(fieldOfView, window.width / window.height, distance / 100, distance * 10);
    return toTransform(glm::translate(projection, {-window.width / 2, -window.height / 2, -distance}));
}

Transform Transform::operator*(const Transform& inner) const {
    if (isTranslation(inner)) return translated({inner.m[12], inner.m[13]});
    return toTransform(toMatrix(*this) * toMatrix(inner));
}

// The offset is in the inner units, before this transform's scale: at scale 2, an offset of 3
// moves the result by 6.
Transform Transform::translated(Vec2 offset) const {
    Transform result = *this;
    for (size_t row = 0; row < 4; ++row) result.m[12 + row] += m[row] * offset.x + m[4 + row] * offset.y;
    return result;
}

Vec2 Transform::map(Vec2 point) const {
    const Vec3 mapped = apply(point);
    return {mapped.x, mapped.y};
}

Vec2 Transform::unmap(Vec2 point) const {
    // Inverts the x and y parts of the two axes alone, which is enough to undo map().
    const glm::mat2 axes(m[0], m[1], m[4], m[5]);
    if (glm::determinant(axes) == 0) return kNowhere;
    const glm::vec2 result = glm::inverse(axes) * glm::vec2(point.x - m[12], point.y - m[13]);
    return {result.x, result.y};
}

// The bounds start at the mapped corner, moved by the negative parts of both edges. At x scale -1,
// a rect 10 wide at 0 has across.x = -10, so its bounds start at -10 and are 10 wide.
Rect Transform::mapBounds(const Rect& rect) const {
    const Vec2 corner = map(rect.origin);
    const Vec2 across = Vec2(m[0], m[1]) * rect.size.width;
    const Vec2 up = Vec2(m[4], m[5]) * rect.size.height;
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Vec2 Transform::getScale() const {
    return {std::hypot(m[0], m[1], m[2]), std::hypot(m[4], m[5], m[6])};
}

}  // namespace stage
