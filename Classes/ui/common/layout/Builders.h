// One line for each entry of a screen's layout: make a node, place it in a parent and return it. None gives null; a
// missing picture is reported and leaves an empty node.
#pragma once

#include <functional>
#include <string>

#include "stage/base/Log.h"
#include "stage/scene/ProgressTimer.h"
#include "stage/scene/Sprite.h"
#include "stage/text/Label.h"
#include "stage/widget/Button.h"
#include "ui/common/layout/Place.h"

namespace kit {

using TapHandler = std::function<void()>;

inline constexpr float kDesignWidth = 720;
inline constexpr float kDesignHeight = 1280;
inline constexpr stage::Vec2 kDesignCenter{kDesignWidth / 2, kDesignHeight / 2};
inline constexpr uint8_t kDimOpacity = 178;

// A picture of equal cells, for consecutive characters.
struct GlyphSheet {
    const char* picture;
    int cellWidth;
    int cellHeight;
    char first;
};
// Here '/' is drawn as a plus sign.
inline constexpr GlyphSheet kSmallDigits{"UIHeroRes/tongyongshuzhu_2.png", 17, 23, '/'};
inline constexpr GlyphSheet kLevelDigits{"UIHeroRes/shengjijiemian_shuzi.png", 20, 23, '0'};

// Pictures. The art that the configuration names (heroes, skills, equipment, items) is stored scrambled.
stage::Sprite* makePicture(const std::string& file, bool scrambled = false);
stage::Sprite* addPicture(stage::Node* parent, const std::string& file, const Place& place = {});
stage::Sprite* addArt(stage::Node* parent, const std::string& file, const Place& place = {});
// Gives the sprite another picture, and its size; a missing one changes nothing.
void setPicture(stage::Sprite* sprite, const std::string& file, bool scrambled = false);
// One of the large pictures, by its `CutImage::TileSet`.
stage::Node* addCutImage(stage::Node* parent, unsigned tileSet, const Place& place = {});
// Filled from the left.
stage::ProgressTimer* addBar(stage::Node* parent, const std::string& fill, float percentage, const Place& place = {});
// A plain node with this size, placed by its bottom left corner.
stage::Node* addGroup(stage::Node* parent, const Place& place = {0, 0}, const stage::Size& size = {});

// Text in the game's font. The colour is the label's tint, so `setColor` replaces it.
stage::Label* addLabel(stage::Node* parent, const std::string& text, float fontSize, const Place& place = {},
                       const stage::Color3& color = stage::color::kWhite);
// Left-aligned and wrapped at the width.
stage::Label* addParagraph(stage::Node* parent, const std::string& text, float fontSize, float width,
                           const Place& place = {}, const stage::Color3& color = stage::color::kWhite);
stage::Label* addNumber(stage::Node* parent, const std::string& text, const GlyphSheet& sheet, const Place& place = {});

// Buttons. The handler runs when a touch ends on the button, and may close the screen.
stage::Button* addButton(stage::Node* parent, const std::string& normal, const std::string& pressed, const Place& place,
                         TapHandler onTap = {});
// The general button in style 1 to 9, with the picture of a word.
stage::Button* addGeneralButton(stage::Node* parent, unsigned style, const std::string& word, const Place& place,
                                TapHandler onTap = {});
stage::Button* addBackButton(stage::Node* parent, const Place& place, TapHandler onTap);
// The cross in a popup's corner.
stage::Button* addCloseButton(stage::Node* parent, const Place& place, TapHandler onTap);
stage::Widget* addTapArea(stage::Node* parent, const stage::Size& size, const Place& place, TapHandler onTap);
// Switches both the touches and the look.
void setUsable(stage::Widget* button, bool usable);

// Keeps every touch, anywhere in the window, from what is drawn before it: first in a popup, or over a screen while
// an animation plays.
stage::Widget* addTouchBlocker(stage::Node* parent, int zOrder = 0, TapHandler onTap = {});
// A black veil of the design size, from the parent's origin. It takes no touches.
stage::Node* addDim(stage::Node* parent, uint8_t opacity = kDimOpacity, int zOrder = 0);

// A floating line of text over a screen's content node. An empty text shows nothing.
void showHint(stage::Node* content, const std::string& text);

}  // namespace kit
