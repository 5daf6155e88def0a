// The look that the message box, the connection prompt and the waiting overlay share.
#pragma once

#include <string>
#include <vector>

namespace stage {
class Node;
class Widget;
}  // namespace stage

inline constexpr const char* kOkLabel = "UIButtonLabel/anniuwenzi_queding.png";
inline constexpr const char* kCancelLabel = "UIButtonLabel/anniuwenzi_quxiao.png";

// The box picture with a text over a centred row of buttons, `gap` apart.
stage::Node* createPromptBox(const std::string& text, const std::vector<stage::Node*>& buttons, float gap);

// Holds `content` in the middle of the design area and swallows every touch that the content does not take.
stage::Widget* createTouchShield(stage::Node* content);
