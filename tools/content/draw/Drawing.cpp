/*
 * Expands a tree of template markup into one SVG document. expand() walks the elements and handles
 * text, variables, conditions and loops itself, while calls and plain shapes go to their own
 * methods, which come back to expand() for their children. Each call runs in a scope of its own on
 * a stack, and names are looked up in the top scope only, then in the globals and the palette.
 * Shared definitions gather on the side until document() puts them in front of the body. The first
 * error is kept and stops further expansion.
 */
#include "tools/content/draw/Drawing.h"

#include "tools/content/draw/Functions.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ranges>

namespace content {
namespace {

// Forty calls may nest; the next one is taken for endless recursion.
constexpr size_t kDeepestCall = 40;
constexpr std::string_view kPaintAttributes[] = {"fill", "stroke", "stop-color", "flood-color"};
// Accepted by every template without being declared, since placement() or the size rules use them.
constexpr std::string_view kPlacementParameters[] = {"x", "y",      "cx",    "cy",   "w",
                                                     "h", "rotate", "scale", "flip", "opacity"};

bool isAmong(const auto& names, std::string_view name) {
    return std::ranges::find(names, name) != std::ranges::end(names);
}

}  // namespace

// Starts with one nameless scope, so there is a top scope even outside any call.
Drawing::Drawing(ArtLibrary& library, std::vector<Variable> globals)
    : m_library(library), m_globals(std::move(globals)), m_scopes(1) {}

// Enters the template just to evaluate its size, without drawing it. Sizes are rounded up, so
// 100.2 gives 101 pixels.
PictureSize Drawing::naturalSize(const Element& layer) {
    if (!enterTemplate(layer)) return {};
    const auto whole = [this](std::string_view name) { return static_cast<int>(std::ceil(localNumber(name, 0))); };
    const PictureSize size{whole("w"), whole("h")};
    // Must come before the pop, so that the message still names the template.
    if (size.width <= 0 || size.height <= 0) fail("has no size of its own");
    m_scopes.pop_back();
    return size;
}

std::string Drawing::document(const std::vector<Element>& layers, PictureSize size) {
    set("w", size.width);
    set("h", size.height);
    // Expansion has to finish before the document is put together, because it is what fills the
    // definitions.
    const std::string body = expand(layers);
    return R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-linejoin="round" stroke-linecap="round" )"
           R"(color-interpolation-filters="sRGB" width=")" +
           std::to_string(size.width) + "\" height=\"" + std::to_string(size.height) + "\"><defs>" + m_definitions +
           "</defs>" + body + "</svg>";
}

std::string Drawing::expand(const std::vector<Element>& elements) {
    std::string svg;
    bool branchTaken = false;
    for (const Element& element : elements) {
        if (!m_error.empty()) break;
        if (element.name.empty()) {
            svg += interpolate(element.text, *this).text();
        } else if (element.name == "let") {
            // Set one by one, so a later attribute can use an earlier one.
            for (const auto& [name, value] : element.attributes) set(name, interpolate(value, *this));
        } else if (element.name == "if" || element.name == "else") {
            // An "else" with a test serves as "else if": it is evaluated only while no branch of
            // the chain was taken. Elements in between, such as the blanks of the source, leave
            // the flag alone.
            if (element.name == "else" && branchTaken) continue;
            const std::string* test = element.attribute("test");
            branchTaken = !test || evaluate(*test, *this).isTrue();
            // Branches open no scope, so what a "let" sets inside stays visible afterwards.
            if (branchTaken) svg += expand(element.children);
        } else if (element.name == "for") {
            // Loops share the surrounding scope as well; the counter keeps its last value when
            // they end.
            svg += expandLoop(element);
        } else if (std::isupper(static_cast<unsigned char>(element.name.front()))) {
            // A capital first letter marks a template call; other names are written out as SVG
            // elements.
            svg += expandCall(element);
        } else {
            svg += expandShape(element);
        }
    }
    return svg;
}

std::string Drawing::expandShape(const Element& shape) {
    std::string svg = '<' + shape.name;
    for (const auto& [name, source] : shape.attributes) {
        std::string value = interpolate(source, *this).text();
        // An attribute that comes out empty is dropped, which lets a template leave it out by
        // condition.
        if (value.empty()) continue;
        if (isAmong(kPaintAttributes, name)) {
            // Values that are not palette names, such as "none" or a hex colour, go through
            // unchanged.
            if (const auto named = m_library.palette.find(value); named != m_library.palette.end())
                value = named->second;
        }
        svg += ' ' + name + "=\"" + value + '"';
    }
    return svg + '>' + expand(shape.children) + "</" + shape.name + ">\n";
}

std::string Drawing::expandLoop(const Element& loop) {
    if (loop.attributes.size() != 1) {
        fail("<for> takes one attribute: counter=\"count\"");
        return {};
    }
    const auto& [counter, source] = loop.attributes.front();
    const double count = numberOf(interpolate(source, *this));
    std::string svg;
    // A fractional count is rounded up in effect: 2.5 gives the passes 0, 1 and 2. Zero or less
    // gives none.
    for (int pass = 0; pass < count; ++pass) {
        set(counter, pass);
        svg += expand(loop.children);
    }
    return svg;
}

std::string Drawing::expandCall(const Element& call) {
    // The caller's size has to be read now; once the template is entered, "w" and "h" mean its
    // own.
    const double outerWidth = localNumber("w", 0);
    const double outerHeight = localNumber("h", 0);
    // The children are expanded in the caller's scope, so they see the caller's variables. The
    // template receives them as finished SVG under the name "content".
    std::string children = expand(call.children);
    const Element* body = enterTemplate(call);
    // A failed entry has pushed no scope, so nothing may be popped here.
    if (!body) return {};
    set("content", std::move(children));
    std::string svg = "<g" + placement(outerWidth, outerHeight) + '>';
    svg += expand(body->children) + "</g>\n";
    m_scopes.pop_back();
    return svg;
}

/// Opens the scope of a call: the arguments, then the caller's size and the defaults for whatever is left.
const Element* Drawing::enterTemplate(const Element& call) {
    // On success the new scope is left on the stack and the caller must pop it. On a null result
    // the stack is unchanged.
    const auto found = m_library.templates.find(call.name);
    if (found == m_library.templates.end() || m_scopes.size() > kDeepestCall) {
        fail(found == m_library.templates.end() ? "there is no template " + call.name : "the calls never end");
        return nullptr;
    }
    const Element& body = found->second;
    // Every call gets a fresh id, so SVG ids built from it do not clash when a template is used
    // twice.
    Scope scope{call.name, {{"id", "i" + std::to_string(++m_callCount)}}};
    for (const auto& [name, value] : call.attributes) {
        if (!body.attribute(name) && !isAmong(kPlacementParameters, name)) {
            fail(call.name + " has no parameter " + name);
        }
        // Evaluated before the scope is pushed, so arguments refer to the caller's variables.
        scope.variables.push_back({name, interpolate(value, *this)});
    }
    for (const char* side : {"w", "h"}) {
        // A side that neither the call nor the template mentions is taken over from the caller.
        if (!call.attribute(side) && !body.attribute(side)) scope.variables.push_back({side, localNumber(side, 0)});
    }
    m_scopes.push_back(std::move(scope));
    for (const auto& [name, value] : body.attributes) {
        // Defaults are evaluated inside the new scope, in order, so they can use the arguments and
        // earlier defaults.
        if (!call.attribute(name)) set(name, interpolate(value, *this));
    }
    return &body;
}

/// The attributes that put the current template's box into its caller's: in the middle unless told otherwise.
std::string Drawing::placement(double outerWidth, double outerHeight) {
    const double halfWidth = localNumber("w", 0) / 2;
    const double halfHeight = localNumber("h", 0) / 2;
    // An explicit x wins over cx, and without either the box is centred. In a caller 200 wide, a
    // box 50 wide has its middle at 100; with x at 10 the middle is at 35.
    const double middleX = localNumber("x", localNumber("cx", outerWidth / 2) - halfWidth) + halfWidth;
    const double middleY = localNumber("y", localNumber("cy", outerHeight / 2) - halfHeight) + halfHeight;
    const double scale = localNumber("scale", 1);
    const double mirror = localNumber("flip", 0) != 0 ? -1 : 1;
    const double opacity = localNumber("opacity", 1);
    // The renderer rejects a transform that cannot be inverted.
    if (std::abs(scale) < 0.001 || opacity <= 0) return " display=\"none\"";
    const auto pair = [](double x, double y) { return '(' + formatNumber(x) + ' ' + formatNumber(y) + ')'; };
    // SVG applies these from right to left: the box's middle moves to the origin, is scaled and
    // mirrored, then turned, then moved into place. Turning and scaling thus happen about the
    // middle.
    return " transform=\"translate" + pair(middleX, middleY) + " rotate(" + formatNumber(localNumber("rotate", 0)) +
           ") scale" + pair(scale * mirror, scale) + " translate" + pair(-halfWidth, -halfHeight) + "\" opacity=\"" +
           formatNumber(opacity) + '"';
}

// The pointer leads into the top scope's list, so it must not be kept across set() or a change of
// scope.
const Value* Drawing::local(std::string_view name) const {
    const auto& variables = m_scopes.back().variables;
    const auto found = std::ranges::find(variables, name, &Variable::name);
    return found == variables.end() ? nullptr : &found->value;
}

double Drawing::localNumber(std::string_view name, double fallback) {
    const Value* value = local(name);
    return value ? numberOf(*value) : fallback;
}

void Drawing::set(std::string name, Value value) {
    auto& variables = m_scopes.back().variables;
    // Removing the old entry first keeps one value per name.
    std::erase_if(variables, [&](const Variable& variable) { return variable.name == name; });
    variables.push_back({std::move(name), std::move(value)});
}

// A caller's variables are not searched, so a template sees only what it was passed, its defaults
// and the globals. A local name hides a global, and both hide a palette colour.
Value Drawing::variable(std::string_view name) {
    if (const Value* value = local(name)) return *value;
    if (const auto global = std::ranges::find(m_globals, name, &Variable::name); global != m_globals.end()) {
        return global->value;
    }
    if (const auto colour = m_library.palette.find(name); colour != m_library.palette.end()) return colour->second;
    fail("there is no variable or colour " + std::string(name));
    return {};
}

Value Drawing::call(std::string_view name, const std::vector<Value>& arguments) {
    return callFunction(*this, name, arguments);
}

void Drawing::fail(const std::string& message) {
    // Later errors are often only consequences of the first, so they are dropped.
    if (!m_error.empty()) return;
    // Puts the chain of open calls in front, outermost first, as in "Card: Frame: message". The
    // nameless base scope is skipped.
    for (const Scope& scope : m_scopes | std::views::drop(1)) m_error += scope.templateName + ": ";
    m_error += message;
}

std::string Drawing::define(std::string_view tag, const std::string& attributes, const std::string& children) {
    const std::string rest = ' ' + attributes + '>' + children + "</" + std::string(tag) + ">\n";
    // The text without its id is the key, so equal definitions share one entry. The size is taken
    // before the insertion: the first is "d0", the next different one "d1".
    const auto [entry, isNew] = m_definitionIds.try_emplace(rest, "d" + std::to_string(m_definitionIds.size()));
    if (isNew) m_definitions += '<' + std::string(tag) + " id=\"" + entry->second + '"' + rest;
    return entry->second;
}

}  // namespace content
