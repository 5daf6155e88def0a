/*
 * Makes the nodes of a screen's layout and hands them to `add`, which sets position and parent;
 * `showHint` alone adds its node directly. Where a picture, cut image or general button can't be
 * had, an empty node takes its place, so callers can go on using the result without a null check.
 * Everything that can be tapped goes through `addTappable`, which switches touches on before the
 * widget is placed.
 */
#include "ui/common/layout/Builders.h"

#include "framework/GameFont.h"
#include "framework/RZEngine.h"
#include "framework/image/CutImage.h"
#include "framework/widget/ErrorRemind.h"
#include "framework/widget/RZUIFactory.h"
#include "stage/scene/ColorLayer.h"

using namespace stage;
using engine::RZEngine;

namespace kit {
namespace {

// Above whatever a screen's content gives a lower z order.
constexpr int kHintZOrder = 1000;

// Answers for a square that reaches 500,000 each way from the point (0, 0), so the content size
// that `addTouchBlocker` sets doesn't bound the touches.
class TouchBlocker : public Widget {
protected:
    // Its parent may lie anywhere, and may be small while it opens.
    Rect getTouchArea() const override {
        constexpr float kReach = 1e6f;
        return Rect::centeredAt({}, {kReach, kReach});
    }
};

// The widget must not be null, since it is used before `add` could pass null through. An empty
// handler is not registered, but touches stay on, which is what lets a blocker without a handler
// still catch them.
template <class T>
T* addTappable(Node* parent, T* widget, const Place& place, TapHandler onTap) {
    widget->setTouchEnabled(true);
    if (onTap) widget->onTap(std::move(onTap));
    return add(parent, widget, place);
}

Label* makeLabel(const std::string& text, float fontSize, const Color3& color) {
    Label* label = Label::createWithTTF(text, kGameFont, fontSize);
    label->setColor(color);
    return label;
}

}  // namespace

// An empty name goes straight to the empty sprite without asking the loader.
Sprite* makePicture(const std::string& file, bool scrambled) {
    Sprite* sprite = file.empty() ? nullptr : RZEngine::getSprite(file, scrambled);
    return sprite ? sprite : Sprite::create();
}

Sprite* addPicture(Node* parent, const std::string& file, const Place& place) {
    return add(parent, makePicture(file), place);
}

Sprite* addArt(Node* parent, const std::string& file, const Place& place) {
    return add(parent, makePicture(file, true), place);
}

void setPicture(Sprite* sprite, const std::string& file, bool scrambled) {
    if (Texture* texture = RZEngine::loadImage(file, scrambled)) sprite->setTexture(texture);
}

Node* addCutImage(Node* parent, unsigned tileSet, const Place& place) {
    Node* image = CutImage::create(tileSet);
    return add(parent, image ? image : Node::create(), place);
}

ProgressTimer* addBar(Node* parent, const std::string& fill, float percentage, const Place& place) {
    ProgressTimer* bar = ProgressTimer::create(makePicture(fill));
    bar->setPercentage(percentage);
    return add(parent, bar, place);
}

// A child's share is taken of this size: in a group left at zero size, `Place()` puts a child on
// the group's origin.
Node* addGroup(Node* parent, const Place& place, const Size& size) {
    Node* group = Node::create();
    group->setContentSize(size);
    return add(parent, group, place);
}

Label* addLabel(Node* parent, const std::string& text, float fontSize, const Place& place, const Color3& color) {
    return add(parent, makeLabel(text, fontSize, color), place);
}

Label* addParagraph(Node* parent, const std::string& text, float fontSize, float width, const Place& place,
                    const Color3& color) {
    Label* label = makeLabel(text, fontSize, color);
    label->setMaxLineWidth(width);
    return add(parent, label, place);
}

Label* addNumber(Node* parent, const std::string& text, const GlyphSheet& sheet, const Place& place) {
    Texture* glyphs = RZEngine::loadImage(sheet.picture);
    // Without the sheet the number still shows, in the game's font at the height of a cell.
    if (!glyphs) return addLabel(parent, text, static_cast<float>(sheet.cellHeight), place);
    // Characters are found by their distance from `first`: with '/' first, '0' is cell 1 and '5'
    // is cell 6.
    Label* label = Label::createWithCharMap(glyphs, sheet.cellWidth, sheet.cellHeight, sheet.first);
    label->setString(text);
    return add(parent, label, place);
}

Button* addButton(Node* parent, const std::string& normal, const std::string& pressed, const Place& place,
                  TapHandler onTap) {
    return addTappable(parent, Button::create(normal, pressed), place, std::move(onTap));
}

Button* addGeneralButton(Node* parent, unsigned style, const std::string& word, const Place& place, TapHandler onTap) {
    Button* button = RZUIFactory::createGnlBTN(style, "", word);
    // Null has to be replaced before `addTappable`, which uses the widget at once.
    return addTappable(parent, button ? button : Button::create(), place, std::move(onTap));
}

Button* addBackButton(Node* parent, const Place& place, TapHandler onTap) {
    Button* button = addButton(parent, "UICommonFile/tongyongfanhui_N.png", "UICommonFile/tongyongfanhui_S.png", place,
                               std::move(onTap));
    button->setPressedActionEnabled(true);
    return button;
}

Button* addCloseButton(Node* parent, const Place& place, TapHandler onTap) {
    return addButton(parent, "UICommonFile/tongcyongchacha_N.png", "UICommonFile/tongcyongchacha_D.png", place,
                     std::move(onTap));
}

Widget* addTapArea(Node* parent, const Size& size, const Place& place, TapHandler onTap) {
    Widget* area = Widget::create();
    // A bare widget has no picture to take a size from, so the tappable size is set here.
    area->setContentSize(size);
    return addTappable(parent, area, place, std::move(onTap));
}

void setUsable(Widget* button, bool usable) {
    button->setTouchEnabled(usable);
    button->setBright(usable);
}

Widget* addTouchBlocker(Node* parent, int zOrder, TapHandler onTap) {
    Widget* blocker = create<TouchBlocker>();
    blocker->setContentSize({kDesignWidth, kDesignHeight});
    return addTappable(parent, blocker, Place(kDesignCenter).z(zOrder), std::move(onTap));
}

Node* addDim(Node* parent, uint8_t opacity, int zOrder) {
    return add(parent, ColorLayer::create({color::kBlack, opacity}, kDesignWidth, kDesignHeight),
               Place(0, 0).z(zOrder));
}

// `content` must not be null unless the text is empty, in which case nothing is added to it.
void showHint(Node* content, const std::string& text) {
    ErrorRemind* hint = text.empty() ? nullptr : ErrorRemind::create();
    if (!hint) return;
    hint->setErrorLabel(text);
    content->addChild(hint, kHintZOrder);
}

}  // namespace kit
