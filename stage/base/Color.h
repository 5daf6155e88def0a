// Colours as bytes, with and without alpha.
#pragma once

#include <cstdint>

namespace stage {

struct Color3 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;

    constexpr Color3() = default;
    // Nothing is clamped: each channel keeps the low 8 bits, so 256 becomes 0 and -1 becomes 255.
    constexpr Color3(int red, int green, int blue)
        : r(static_cast<uint8_t>(red)), g(static_cast<uint8_t>(green)), b(static_cast<uint8_t>(blue)) {}

    constexpr bool operator==(const Color3&) const = default;
};

// Not premultiplied. A Color3 converts to an opaque Color4.
struct Color4 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color4() = default;
    constexpr Color4(Color3 color, int alpha = 255)
        : r(color.r), g(color.g), b(color.b), a(static_cast<uint8_t>(alpha)) {}
    constexpr Color4(int red, int green, int blue, int alpha = 255) : Color4(Color3(red, green, blue), alpha) {}

    constexpr bool operator==(const Color4&) const = default;
    constexpr Color3 rgb() const { return {r, g, b}; }
};

// The product of two channels, where 255 stands for 1.
constexpr uint8_t modulate(uint8_t first, uint8_t second) {
    // The operands widen to int, so 255 * 255 does not overflow. Adding 127 rounds to the nearest:
    // 200 and 200 give 40127 / 255 = 157, where plain division gives 156. A channel times 255
    // comes out unchanged.
    return static_cast<uint8_t>((first * second + 127) / 255);
}
constexpr Color3 modulate(Color3 first, Color3 second) {
    return {modulate(first.r, second.r), modulate(first.g, second.g), modulate(first.b, second.b)};
}
constexpr Color4 modulate(Color4 first, Color4 second) {
    // Alpha is multiplied like the other channels, so 128 and 128 give 64.
    return {modulate(first.rgb(), second.rgb()), modulate(first.a, second.a)};
}
constexpr Color4 premultiplied(Color4 color) {
    // Alpha itself is kept: red 200 at alpha 128 becomes 100 with alpha still 128. At alpha 0 the
    // colour turns black and cannot be recovered.
    return {modulate(color.rgb(), Color3(color.a, color.a, color.a)), color.a};
}

namespace color {
inline constexpr Color3 kWhite{255, 255, 255};
inline constexpr Color3 kBlack{0, 0, 0};
inline constexpr Color3 kGray{166, 166, 166};
inline constexpr Color3 kRed{255, 0, 0};
inline constexpr Color3 kGreen{0, 255, 0};
inline constexpr Color3 kBlue{0, 0, 255};
inline constexpr Color3 kYellow{255, 255, 0};
inline constexpr Color3 kMagenta{255, 0, 255};
inline constexpr Color3 kOrange{255, 127, 0};
}  // namespace color

}  // namespace stage
