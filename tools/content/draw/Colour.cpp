/*
 * Parses, mixes and prints colours. The operations return new colours and leave their channels
 * unclamped; only text() forces them into range, so intermediate results keep their full
 * precision.
 */
#include "tools/content/draw/Colour.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace content {
namespace {

constexpr Colour kLight{1.0, 0.99, 0.94};
constexpr Colour kShade{0.035, 0.02, 0.06};

void appendChannel(std::string& text, double channel) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    // Clamping comes first because a turned hue can leave the range, and the level must stay a
    // valid index into the digits. A channel of 0.5 gives 127.5, rounded to 128, which prints as
    // "80".
    const auto level = static_cast<size_t>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
    text += kDigits[level / 16];
    text += kDigits[level % 16];
}

}  // namespace

std::optional<Colour> Colour::parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    std::string digits(text.substr(1));
    // Each short digit is doubled: "f80" becomes "ff8800", and the next line adds full opacity.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";
    uint32_t packed = 0;
    const char* end = digits.data() + digits.size();
    // Exactly eight digits fill the 32 bits, so overflow cannot occur. Stopping before the end
    // means a character that is not a hex digit.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, packed, 16).ptr != end) return std::nullopt;
    const auto channel = [packed](int shift) { return ((packed >> shift) & 0xFF) / 255.0; };
    return Colour{channel(24), channel(16), channel(8), channel(0)};
}

std::string Colour::text() const {
    std::string text = "#";
    for (double channel : {red, green, blue}) appendChannel(text, channel);
    // Opaque colours keep the six-digit form.
    if (alpha < 1) appendChannel(text, alpha);
    return text;
}

Colour Colour::mixed(const Colour& other, double share) const {
    return {std::lerp(red, other.red, share), std::lerp(green, other.green, share), std::lerp(blue, other.blue, share),
            std::lerp(alpha, other.alpha, share)};
}

Colour Colour::lighter(double amount) const {
    // The light is first faded to this colour's alpha, so mixing shifts the hue and brightness but
    // not the opacity.
    return mixed(kLight.faded(alpha), amount);
}

Colour Colour::darker(double amount) const {
    return mixed(kShade.faded(alpha), amount);
}

Colour Colour::faded(double opacity) const {
    return {red, green, blue, alpha * opacity};
}

Colour Colour::hueTurned(double degrees) const {
    // A rotation about the grey axis.
    const double angle = degrees * std::numbers::pi / 180;
    // The three weights add up to 1, so greys stay as they are. At 120 degrees shared and across
    // are both 0.5, which leaves the weights 0, 0 and 1: each channel takes the previous one's
    // value, and pure red becomes pure green.
    const double shared = (1 - std::cos(angle)) / 3;
    const double across = std::sin(angle) / std::numbers::sqrt3;
    const auto turn = [&](double own, double next, double previous) {
        return own * (std::cos(angle) + shared) + next * (shared - across) + previous * (shared + across);
    };
    return {turn(red, green, blue), turn(green, blue, red), turn(blue, red, green), alpha};
}

}  // namespace content
