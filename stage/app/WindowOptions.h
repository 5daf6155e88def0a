// How the director shows its scenes.
#pragma once

#include <string>

#include "stage/base/Geometry.h"

namespace stage {

enum class DisplayMode {
    None,       // Nothing is ever drawn, and neither a display nor GL is needed.
    Offscreen,  // Drawn at one pixel to a point, for screenshots. GL starts with the first frame that is drawn.
    Window,     // A resizable window on the desktop, with the mouse as the finger.
};

struct WindowOptions {
    DisplayMode mode = DisplayMode::Window;
    Size size{720, 1280};  // In points.
    std::string title;
};

}  // namespace stage
