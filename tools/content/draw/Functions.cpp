/*
 * Implements the functions that template expressions can call, looked up by name in one table.
 * Each gets its arguments through a Call, which converts them on demand and reports missing or
 * unsuitable ones to the drawing, while the function goes on with an empty or default value.
 * Numbers, texts and colours come back directly; gradients, filters, emblems and letters put a
 * definition into the drawing and return a reference to its id, so calling them changes the
 * drawing. Stars and ridges return bare path data. Random numbers depend on their seeds alone,
 * with no state kept between calls.
 */
#include "tools/content/draw/Functions.h"

#include "tools/content/draw/Colour.h"
#include "tools/content/draw/Drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {
namespace {

// Template angles are in degrees; the standard functions want radians.
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

/// The arguments of one call, read as whatever the function needs.
struct Call {
    // Both members are borrowed for the length of one function call, so a Call must not be kept.
    Drawing& drawing;
    const std::vector<Value>& arguments;

    Value value(size_t index) const {
        if (index < arguments.size()) return arguments[index];
        drawing.fail("a function is given too few arguments");
        return {};
    }
    double number(size_t index) const { return drawing.numberOf(value(index)); }
    // Only a missing argument takes the fallback; one that is present but not a number still fails
    // and reads as 0.
    double number(size_t index, double fallback) const { return index < arguments.size() ? number(index) : fallback; }
    std::string text(size_t index) const { return value(index).text(); }

    Colour colour(size_t index) const {
        const std::string name = text(index);
        const auto& palette = drawing.library().palette;
        // The palette goes first, so an entry there overrides a colour written the same way. Its
        // value is parsed and not looked up again, so entries cannot refer to one another.
        const auto named = palette.find(name);
        const auto colour = Colour::parse(named == palette.end() ? name : named->second);
        if (!colour) drawing.fail("'" + name + "' is not a colour");
        return colour.value_or(Colour());
    }
};

// The leading space lets the result follow a tag name or another attribute directly.
std::string attribute(const char* name, const Value& value) {
    return std::string(" ") + name + "=\"" + value.text() + '"';
}

// The trailing space parts this point from whatever follows; a caller that needs a bare pair has
// to cut it off.
std::string point(double x, double y) {
    return formatNumber(x) + ' ' + formatNumber(y) + ' ';
}

/// A number from 0 to 1 that looks random and is the same on every machine.
double scatter(double first, double second, double third = 0) {
    uint64_t state = 0;
    for (double seed : {first, second, third}) {
        // Seeds count to a thousandth: 1.0001 and 1.0004 both become 1000 and give the same
        // number. The state carries over from one seed to the next, so their order matters.
        // Unsigned arithmetic wraps on overflow by definition.
        state += static_cast<uint64_t>(std::llround(seed * 1000)) + 0x9E3779B97F4A7C15;
        state = (state ^ state >> 30) * 0xBF58476D1CE4E5B9;
        state = (state ^ state >> 27) * 0x94D049BB133111EB;
        state ^= state >> 31;
    }
    // The upper 53 bits fit a double exactly, so the quotient stays below 1.
    return static_cast<double>(state >> 11) / static_cast<double>(uint64_t{1} << 53);
}

/// Counts round and round the list.
Value elementAt(const std::vector<std::string>& list, double index) {
    // Fraction and sign are dropped: with three elements, 4 and -1 both pick the second. The check
    // for an empty list keeps the remainder from dividing by zero.
    return list.empty() ? std::string() : list[static_cast<size_t>(std::abs(index)) % list.size()];
}

// Tells how far the first argument has come from the second to the third: ramp(15, 10, 20) is 0.5.
// The range may run downwards, as both differences then change sign. A range without length counts
// as finished.
double ramp(const Call& call) {
    const double length = call.number(2) - call.number(1);
    return length == 0 ? 1 : std::clamp((call.number(0) - call.number(1)) / length, 0.0, 1.0);
}

/// The stops are colours, evenly spread; a number before a colour gives its place instead.
Value gradient(const Call& call, const char* tag, const std::string& geometry) {
    const auto isColour = [](const Value& argument) { return !argument.number(); };
    // Three colours leave two gaps and so lie at 0, 0.5 and 1. At least one gap is assumed, or a
    // single colour would divide by zero.
    const double gaps = std::max<double>(std::ranges::count_if(call.arguments, isColour) - 1, 1);
    std::string stops;
    for (size_t index = 0, stop = 0; index < call.arguments.size(); ++index, ++stop) {
        // A given place uses up its number here, so that index stands on the colour below. stop
        // counts colours alone: in red, 0.2, white, black the last is still at 2 / 2.
        const double offset = isColour(call.arguments[index]) ? stop / gaps : call.number(index++);
        stops += "<stop" + attribute("offset", offset) + attribute("stop-color", call.colour(index).text()) + "/>";
    }
    return "url(#" + call.drawing.define(tag, geometry, stops) + ')';
}

// A primitive that names no input takes the result of the one before it, and the first takes the
// source graphic, so the order of the primitives matters.
Value filter(const Call& call, const std::string& primitives) {
    // The region is the whole picture, or the blur of a thin shape would be cut off.
    const std::string region = R"(filterUnits="userSpaceOnUse" x="-3000" y="-3000" width="9000" height="9000")";
    return "url(#" + call.drawing.define("filter", region, primitives) + ')';
}

std::string gaussianBlur(double radius) {
    return "<feGaussianBlur" + attribute("stdDeviation", radius) + "/>";
}

std::string offsetSilhouette(double x, double y, double softness) {
    return "<feOffset in=\"SourceAlpha\"" + attribute("dx", x) + attribute("dy", y) + "/>" + gaussianBlur(softness);
}

/// Paints the result so far in one colour.
std::string recolour(const Colour& colour) {
    std::string matrix;
    // Zero factors and a constant replace each colour channel. The alpha row multiplies instead,
    // which keeps blurred edges soft: coverage 0.5 with alpha 0.6 gives 0.3.
    for (double channel : {colour.red, colour.green, colour.blue}) matrix += "0 0 0 0 " + formatNumber(channel) + ' ';
    return "<feColorMatrix" + attribute("values", matrix + "0 0 0 " + formatNumber(colour.alpha) + " 0") + "/>";
}

// Takes the shift in x and y, the softness and the colour. The composite lays the source graphic
// over the shadow, which is its unnamed second input.
Value shadow(const Call& call) {
    return filter(call, offsetSilhouette(call.number(0), call.number(1), call.number(2)) + recolour(call.colour(3)) +
                            R"(<feComposite operator="over" in="SourceGraphic"/>)");
}

/// A lit edge at the upper left and a shaded one at the lower right.
Value bevel(const Call& call) {
    const double depth = call.number(0);
    const double strength = call.number(1, 0.6);
    // Cuts a shifted, blurred silhouette out of the shape, which leaves a rim on the side it moved
    // away from: a shift down and right bares the upper left. The atop step then confines the
    // coloured rim to what lies below. With depth 4 the silhouette moves 2 across and 4 down and
    // is blurred by 1.8.
    const auto edge = [&](double shift, const Colour& colour, const std::string& below, const std::string& result) {
        return offsetSilhouette(shift * 0.5, shift, depth * 0.45) +
               R"(<feComposite operator="out" in="SourceAlpha"/>)" + recolour(colour) +
               "<feComposite operator=\"atop\"" + attribute("in2", below) + attribute("result", result) + "/>";
    };
    // The shaded edge has to come first, because the lit one is laid on its named result.
    return filter(call, edge(-depth, {0.12, 0.03, 0.1, strength}, "SourceGraphic", "shaded") +
                            edge(depth, {1, 1, 0.94, strength * 1.2}, "shaded", "lit"));
}

// The first argument is the saturation, where 0 is grey and 1 leaves colours alone; the second
// scales red, green and blue alike. Alpha is not touched.
Value tint(const Call& call) {
    std::string channels;
    for (const char* channel : {"<feFuncR", "<feFuncG", "<feFuncB"}) {
        channels += channel + attribute("slope", call.number(1)) + " type=\"linear\"/>";
    }
    return filter(call, "<feColorMatrix type=\"saturate\"" + attribute("values", call.number(0)) +
                            "/><feComponentTransfer>" + channels + "</feComponentTransfer>");
}

/// Darkens in irregular patches of about the given width and height: stone, parchment, wood.
Value mottle(const Call& call) {
    // Frequency is the inverse of patch size: 200 by 50 gives 0.005 and 0.02. Sizes below 1 count
    // as 1, which also rules out a division by zero.
    const std::string frequency = point(1 / std::max(call.number(0), 1.0), 1 / std::max(call.number(1), 1.0));
    const double strength = call.number(2);
    // The colour is one fixed dark tone and only alpha varies, as strength * (2.5 * red - 0.9) of
    // the noise. Red below 0.36 thus leaves the shape clear at any positive strength, while 0.5 at
    // strength 1 gives alpha 0.35.
    const std::string matrix = "0 0 0 0 .1 0 0 0 0 .04 0 0 0 0 .03 " + formatNumber(strength * 2.5) + " 0 0 0 " +
                               formatNumber(-strength * 0.9);
    return filter(call, R"(<feTurbulence type="fractalNoise" numOctaves="3")" +
                            attribute("baseFrequency", frequency.substr(0, frequency.size() - 1)) + "/><feColorMatrix" +
                            attribute("values", matrix) + R"(/><feComposite operator="atop" in2="SourceGraphic"/>)");
}

Value emblem(const Call& call) {
    const auto& emblems = call.drawing.library().emblems;
    const auto found = emblems.find(call.text(0));
    if (found == emblems.end()) {
        call.drawing.fail("there is no emblem '" + call.text(0) + "'");
        return {};
    }
    // A bare #id, unlike the url(#id) of gradients and filters, since it refers to a shape.
    return '#' + call.drawing.define("path", attribute("d", found->second), "");
}

Value letters(const Call& call) {
    // The third argument may be left out and then counts as 0.
    const std::string path = call.drawing.library().typeface.outline(call.text(0), call.number(1), call.number(2, 0));
    return '#' + call.drawing.define("path", attribute("d", path), "");
}

Value star(const Call& call) {
    const int corners = static_cast<int>(call.number(0)) * 2;
    std::string path;
    for (int corner = 0; corner < corners; ++corner) {
        // Outer and inner corners take turns. Angles run clockwise from the top, as y grows
        // downwards: star(5, 10, 4) has ten corners 36 degrees apart, the first at 0, -10 and the
        // next 4 from the centre.
        const double radius = call.number(corner % 2 == 0 ? 1 : 2);
        const double angle = corner * 360.0 / corners * kRadiansPerDegree;
        path += (corner == 0 ? 'M' : 'L') + point(radius * std::sin(angle), -radius * std::cos(angle));
    }
    return path + 'Z';
}

/// An open line from x = 0 to the width that wanders between y = 0 and minus the height: a skyline, a bolt.
Value ridge(const Call& call) {
    constexpr int kOctaves = 4;
    const double seed = call.number(0);
    const double width = call.number(1);
    const double height = call.number(2);
    const double peaks = std::max(call.number(3), 1.0);
    // From 0.4 upwards the lines between points are fully straight, so the default draws corners.
    const double roughness = call.number(4, 0.45);
    // Each whole peak gets 32 steps, two for every cell of the finest octave. As peaks is at least
    // 1, steps cannot be 0 in the divisions below.
    const int steps = static_cast<int>(peaks) << (kOctaves + 1);
    std::string path;
    for (int step = 0; step <= steps; ++step) {
        double level = 0;
        double weights = 0;
        for (int octave = 0; octave < kOctaves; ++octave) {
            // Octave 0 has two cells to a peak and each later one twice as many: with 3 peaks the
            // places run up to 6, 12, 24 and 48.
            const double place = step * peaks * (2 << octave) / steps;
            const double cell = std::floor(place);
            const double along = place - cell;
            // Smooth lines are rounded between their points; rough ones keep their corners.
            const double share = std::lerp(along * along * (3 - 2 * along), along, std::min(roughness * 2.5, 1.0));
            const double weight = std::pow(roughness, octave);
            // A level depends only on seed, octave and cell number, so neighbouring cells meet at
            // the same level and the line has no jumps.
            level += weight * std::lerp(scatter(seed, octave, cell), scatter(seed, octave, cell + 1), share);
            weights += weight;
        }
        // Dividing by the weights makes the level an average of numbers from 0 to 1, so the line
        // keeps within the height as long as roughness is not negative.
        path += (step == 0 ? 'M' : 'L') + point(width * step / steps, -height * level / weights);
    }
    return path;
}

using Function = Value (*)(const Call&);

// The pointer type fixes the result, so lambdas that compute a plain double declare Value. pick
// counts from 0 among the arguments after the first: pick(1, 'a', 'b') gives b. It fails past the
// end, where item and char start over. pulse is 0 at both ends of its range and 1 in the middle.
const std::map<std::string_view, Function> kFunctions = {
    {"min", [](const Call& c) -> Value { return std::min(c.number(0), c.number(1)); }},
    {"max", [](const Call& c) -> Value { return std::max(c.number(0), c.number(1)); }},
    {"abs", [](const Call& c) -> Value { return std::abs(c.number(0)); }},
    {"floor", [](const Call& c) -> Value { return std::floor(c.number(0)); }},
    {"ceil", [](const Call& c) -> Value { return std::ceil(c.number(0)); }},
    {"sqrt", [](const Call& c) -> Value { return std::sqrt(std::max(c.number(0), 0.0)); }},
    {"pow", [](const Call& c) -> Value { return std::pow(std::max(c.number(0), 0.0), c.number(1)); }},
    {"sin", [](const Call& c) -> Value { return std::sin(c.number(0) * kRadiansPerDegree); }},
    {"cos", [](const Call& c) -> Value { return std::cos(c.number(0) * kRadiansPerDegree); }},
    {"lerp", [](const Call& c) -> Value { return std::lerp(c.number(0), c.number(1), c.number(2)); }},
    {"ramp", [](const Call& c) -> Value { return ramp(c); }},
    {"pulse", [](const Call& c) -> Value { return std::sin(ramp(c) * std::numbers::pi); }},
    {"rand", [](const Call& c) -> Value { return scatter(c.number(0), c.number(1, 0), c.number(2, 0)); }},

    {"pick", [](const Call& c) { return c.value(1 + static_cast<size_t>(std::abs(c.number(0)))); }},
    {"item", [](const Call& c) { return elementAt(split(c.text(0), ','), c.number(1)); }},
    {"items", [](const Call& c) -> Value { return static_cast<double>(split(c.text(0), ',').size()); }},
    {"char", [](const Call& c) { return elementAt(characters(c.text(0)), c.number(1)); }},
    {"length", [](const Call& c) -> Value { return static_cast<double>(characters(c.text(0)).size()); }},
    {"ems", [](const Call& c) -> Value { return c.drawing.library().typeface.width(c.text(0)); }},

    {"mix", [](const Call& c) -> Value { return c.colour(0).mixed(c.colour(1), c.number(2)).text(); }},
    {"light", [](const Call& c) -> Value { return c.colour(0).lighter(c.number(1)).text(); }},
    {"dark", [](const Call& c) -> Value { return c.colour(0).darker(c.number(1)).text(); }},
    {"alpha", [](const Call& c) -> Value { return c.colour(0).faded(c.number(1)).text(); }},
    {"hue", [](const Call& c) -> Value { return c.colour(0).hueTurned(c.number(1)).text(); }},

    {"vgrad", [](const Call& c) { return gradient(c, "linearGradient", R"(x2="0" y2="1")"); }},
    {"hgrad", [](const Call& c) { return gradient(c, "linearGradient", R"(x2="1" y2="0")"); }},
    {"dgrad", [](const Call& c) { return gradient(c, "linearGradient", R"(x2="1" y2="1")"); }},
    {"rgrad", [](const Call& c) { return gradient(c, "radialGradient", ""); }},
    {"ball", [](const Call& c) { return gradient(c, "radialGradient", R"(cx=".38" cy=".3" r=".75")"); }},

    {"blur", [](const Call& c) { return filter(c, gaussianBlur(c.number(0))); }},
    {"shadow", shadow},
    {"bevel", bevel},
    {"tint", tint},
    {"mottle", mottle},

    {"emblem", emblem},
    {"letters", letters},
    {"star", star},
    {"ridge", ridge},
};

}  // namespace

// Only the name is checked here; arguments are checked as the function reads them.
Value callFunction(Drawing& drawing, std::string_view name, const std::vector<Value>& arguments) {
    const auto found = kFunctions.find(name);
    if (found != kFunctions.end()) return found->second({drawing, arguments});
    drawing.fail("there is no function " + std::string(name));
    return {};
}

}  // namespace content
