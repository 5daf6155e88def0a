// What the altar and its result screen have in common.
#pragma once

#include <string>

namespace stage {
class Node;
}

namespace altar {

// Both screens stand on the bottom bar.
inline constexpr float kBottom = 139;

// A backdrop of the equal strips `<stem>_01.png` and so on, stacked from the top.
stage::Node* addBackdrop(stage::Node* content, const std::string& stem, int strips, int zOrder);

}  // namespace altar
