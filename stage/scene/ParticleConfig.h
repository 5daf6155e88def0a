// What a particle file (a property list) says about an emitter. docs/stage.md lists the keys.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "stage/base/Geometry.h"
#include "stage/render/DrawState.h"

namespace stage {

struct ParticleConfig {
    // Each particle draws its own value from mean - variance to mean + variance.
    struct Range {
        float mean = 0;
        float variance = 0;
    };
    using ColorRange = std::array<Range, 4>;  // Red, green, blue and alpha, from 0 to 1.

    // XML or binary; nothing when the bytes are no property list.
    static std::optional<ParticleConfig> parse(std::string_view bytes);

    std::string textureFile;
    BlendMode blend = BlendMode::Normal;
    int maxParticles = 0;
    float duration = -1;  // Negative: endless.
    Vec2 sourceVariance;
    Range life, angle;
    Range startSize, endSize;  // A negative end size keeps the start size.
    Range startSpin, endSpin;
    ColorRange startColor, endColor;

    // Particles either fly under gravity, or circle the emitter.
    bool circles = false;
    Vec2 gravity;
    Range speed, radialAcceleration, tangentialAcceleration;
    Range startRadius, endRadius, degreesPerSecond;
};

}  // namespace stage
