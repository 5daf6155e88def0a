// The small pieces that the screens of the login and resource scenes are put together from.
#pragma once

#include <functional>
#include <string>

#include "config/device/ConfigData.h"
#include "framework/image/CutImage.h"
#include "stage/scene/Sprite.h"
#include "stage/text/Label.h"

class RZDrawLayer;
class RZSpriteBTN;

namespace stage {
class ListView;
}

namespace login {

inline constexpr float kWidth = ConfigData::kDesignWidth;
inline constexpr float kHeight = ConfigData::kDesignHeight;
inline constexpr stage::Vec2 kCentre{kWidth / 2, kHeight / 2};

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

// Adds the node at a position and returns it.
template <class T>
T* put(stage::Node* parent, T* node, const stage::Vec2& position, int zOrder = 0) {
    node->setPosition(position);
    parent->addChild(node, zOrder);
    return node;
}

// The position is then that of the anchor.
template <class T>
T* anchored(T* node, const stage::Vec2& anchor) {
    node->setIgnoreAnchorPointForPosition(false);
    node->setAnchorPoint(anchor);
    return node;
}

// Never null: a missing picture gives an empty sprite.
stage::Sprite* picture(const std::string& name);
stage::Label* text(const std::string& content, float fontSize);
// A full-screen picture.
CutImage* addTiles(stage::Node* parent, CutImage::TileSet tiles, int zOrder = 0);
// Centred, with its top edge this far below the top of the screen.
stage::Sprite* hangPicture(stage::Node* parent, const std::string& name, float drop, int zOrder = 0);

// A frame with its bottom left corner on the parent's origin. The parent takes its size.
stage::Sprite* addFrame(stage::Node* parent, const std::string& name);
void addTitle(stage::Node* frame, const std::string& name, float shiftX = 0);
stage::ListView* createList(const stage::Size& size, float spacing);
RZSpriteBTN* createStartButton();

void showHint(RZDrawLayer* screen, const std::string& message);
void runAfter(stage::Node* node, float seconds, std::function<void()> task);

}  // namespace login
