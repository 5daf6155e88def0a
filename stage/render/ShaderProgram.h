// The GL program that draws tinted, textured quads.
#pragma once

#include "stage/render/Transform.h"

namespace stage {

class ShaderProgram {
public:
    enum Attribute : unsigned { kPosition, kTexel, kColor };
    // Discarding pixels is slow, so only masks have a program that can.
    enum class Kind { Plain, AlphaTested };

    explicit ShaderProgram(Kind kind);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    void use(const Transform& camera, float alphaThreshold = 0) const;

private:
    unsigned m_handle;
};

}  // namespace stage
