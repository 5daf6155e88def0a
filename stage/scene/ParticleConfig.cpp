/*
 * Turns the bytes of a property list into a ParticleConfig. Dictionary owns the parsed tree and
 * looks up keys at its top level; range and color build their key names and read them through
 * number, which gives 0 for what it cannot read. parse gives nothing when the root is no
 * dictionary and otherwise fills the config in one go, so a missing key is not an error.
 */
#include "stage/scene/ParticleConfig.h"

#include <plist/plist.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace stage {
namespace {

// Caps what a file may ask for: a maxParticles of 25000 becomes 10000, and a negative one becomes
// 0.
constexpr float kMostParticles = 10000;
// The files name blend factors by their GL numbers.
constexpr float kBlendFactorOne = 1;

class Dictionary {
public:
    explicit Dictionary(std::string_view bytes) {
        // Stays null when the bytes cannot be parsed, which isValid then reports.
        plist_t root = nullptr;
        plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
        m_root.reset(root);
    }

    bool isValid() const { return plist_get_node_type(m_root.get()) == PLIST_DICT; }

    std::string text(const std::string& key) const {
        const plist_t item = find(key);
        // The pointer belongs to the tree; the returned string is a copy that outlives it.
        return plist_get_node_type(item) == PLIST_STRING ? plist_get_string_ptr(item, nullptr) : "";
    }

    // Editors write a number as a real, an integer or a string. Anything else counts as 0.
    float number(const std::string& key) const {
        const plist_t item = find(key);
        double value = std::atof(text(key).c_str());
        if (plist_get_node_type(item) == PLIST_REAL) plist_get_real_val(item, &value);
        if (plist_get_node_type(item) == PLIST_UINT) {
            uint64_t bits = 0;
            plist_get_uint_val(item, &bits);
            // A negative integer arrives as its unsigned bit pattern; the step through int64_t
            // turns 2^64 - 5 back into -5.
            value = static_cast<double>(static_cast<int64_t>(bits));
        }
        const auto result = static_cast<float>(value);
        // 1e39 is infinite as a float, and the text "nan" is no number. Both become 0, so that
        // later clamps and casts have a finite value to work on.
        return std::isfinite(result) ? result : 0;
    }

    ParticleConfig::Range range(const std::string& key) const { return {number(key), number(key + "Variance")}; }

    // The channel name comes last in both keys: startColor gives startColorRed and
    // startColorVarianceRed.
    ParticleConfig::ColorRange color(const std::string& key) const {
        const auto channel = [&](const char* name) {
            return ParticleConfig::Range{number(key + name), number(key + "Variance" + name)};
        };
        return {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
    }

private:
    plist_t find(const std::string& key) const { return plist_dict_get_item(m_root.get(), key.c_str()); }

    std::unique_ptr<void, decltype(&plist_free)> m_root{nullptr, plist_free};
};

}  // namespace

std::optional<ParticleConfig> ParticleConfig::parse(std::string_view bytes) {
    const Dictionary file(bytes);
    if (!file.isValid()) return std::nullopt;
    // A missing key overrides the struct's default: without a duration key the duration is 0, not
    // -1.
    return ParticleConfig{
        .textureFile = file.text("textureFileName"),
        .blend = file.number("blendFuncDestination") == kBlendFactorOne ? BlendMode::Additive : BlendMode::Normal,
        .maxParticles = static_cast<int>(std::clamp(file.number("maxParticles"), 0.0f, kMostParticles)),
        .duration = file.number("duration"),
        .sourceVariance = {file.number("sourcePositionVariancex"), file.number("sourcePositionVariancey")},
        .life = file.range("particleLifespan"),
        .angle = file.range("angle"),
        .startSize = file.range("startParticleSize"),
        .endSize = file.range("finishParticleSize"),
        .startSpin = file.range("rotationStart"),
        .endSpin = file.range("rotationEnd"),
        .startColor = file.color("startColor"),
        .endColor = file.color("finishColor"),
        .circles = file.number("emitterType") == 1,
        .gravity = {file.number("gravityx"), file.number("gravityy")},
        .speed = file.range("speed"),
        .radialAcceleration = {file.number("radialAcceleration"), file.number("radialAccelVariance")},
        .tangentialAcceleration = {file.number("tangentialAcceleration"), file.number("tangentialAccelVariance")},
        .startRadius = file.range("maxRadius"),
        .endRadius = file.range("minRadius"),
        .degreesPerSecond = file.range("rotatePerSecond"),
    };
}

}  // namespace stage
