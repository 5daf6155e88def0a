// The functions of the template language: mathematics, text, colours, gradients, filters and shapes.
#pragma once

#include "tools/content/draw/Value.h"

namespace content {

class Drawing;

/// An unknown name or a wrong argument fails the drawing.
Value callFunction(Drawing& drawing, std::string_view name, const std::vector<Value>& arguments);

}  // namespace content
