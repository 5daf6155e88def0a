// What the screens of the login and resource scenes share beyond the kit.
#pragma once

#include <functional>
#include <string>

#include "framework/image/CutImage.h"
#include "ui/common/layout/Builders.h"

class RZSpriteBTN;

namespace stage {
class ListView;
}

namespace login {

inline constexpr const char* kLogoPicture = "UILogin/dengrujiemian1_logo.png";
inline constexpr const char* kBatPicture = "UILogin/dengrujiemian1_bianfu.png";
inline constexpr const char* kBarPicture = "UILogin/fuwuqitiao_N.png";
// The logo hangs on chains, whose upper ends stay above the screen.
inline constexpr float kLogoOverhang = 170;

inline float widthOf(const stage::Node* node) {
    return node->getContentSize().width;
}
inline float heightOf(const stage::Node* node) {
    return node->getContentSize().height;
}
inline stage::Vec2 middleOf(const stage::Node* node) {
    return node->getContentSize().center();
}

// Centred, with its top edge this far below the top of the screen.
stage::Sprite* hangPicture(stage::Node* parent, const std::string& name, float drop, int zOrder = 0);

// A frame with its bottom left corner on the parent's origin. The parent takes its size.
stage::Sprite* addFrame(stage::Node* parent, const std::string& name);
void addTitle(stage::Node* frame, const std::string& name, float shiftX = 0);
stage::ListView* createList(const stage::Size& size, float spacing);
RZSpriteBTN* createStartButton();

void runAfter(stage::Node* node, float seconds, std::function<void()> task);

}  // namespace login
