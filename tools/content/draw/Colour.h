// A colour that templates can mix, lighten and fade.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace content {

/// Every channel runs from 0 to 1.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    /// Reads #rgb, #rrggbb or #rrggbbaa.
    static std::optional<Colour> parse(std::string_view text);
    std::string text() const;

    Colour mixed(const Colour& other, double share) const;
    /// Towards a warm white and a cool black, the way a painter shades.
    Colour lighter(double amount) const;
    Colour darker(double amount) const;
    Colour faded(double opacity) const;
    Colour hueTurned(double degrees) const;
};

}  // namespace content
