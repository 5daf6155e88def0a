// The expressions that templates and recipes write between braces: arithmetic, comparisons, `?:` and calls.
#pragma once

#include "tools/content/draw/Value.h"

namespace content {

/// What the names in an expression stand for.
class Environment {
public:
    virtual ~Environment() = default;
    virtual Value variable(std::string_view name) = 0;
    virtual Value call(std::string_view name, const std::vector<Value>& arguments) = 0;
    virtual void fail(const std::string& message) = 0;

    /// The value as a number; anything else fails and reads as 0.
    double numberOf(const Value& value);
};

Value evaluate(std::string_view expression, Environment& environment);

/// Replaces every `{expression}` in the text by its value.
Value interpolate(std::string_view text, Environment& environment);

}  // namespace content
