/*
 * Assembles the shared prompt from a background, a wrapped text and a row of buttons, all placed
 * by shares of the background's size. The shield is separate: it spans the design area, blocks
 * touches and centres whatever content it is given.
 */
#include "ui/common/PromptBox.h"

#include "framework/GameFont.h"
#include "framework/RZEngine.h"
#include "framework/scene/Placement.h"
#include "stage/scene/Sprite.h"
#include "stage/text/Label.h"
#include "stage/widget/Widget.h"
#include "ui/common/layout/Builders.h"

using namespace stage;

namespace {

constexpr float kTextSize = 22;
constexpr float kTextMargin = 40;

// The question must stay answerable even when the picture is missing.
Node* createBackground() {
    if (Sprite* picture = engine::RZEngine::getSprite("UIGeneral/wenxintishikuang.png")) return picture;
    Node* bare = Node::create();
    bare->setContentSize({640, 380});
    return bare;
}

void addButtonRow(Node& box, const std::vector<Node*>& buttons, float gap) {
    // Starts at minus one gap because the loop adds a gap for every button, one more than lies
    // between them. Two buttons 150 wide with a gap of 40 give -40 + 190 + 190 = 340, so in a box
    // 640 wide the row starts at 150 and ends at 490.
    float width = -gap;
    for (const Node* button : buttons) width += button->getContentSize().width + gap;

    float x = (box.getContentSize().width - width) / 2;
    for (Node* button : buttons) {
        // Anchored by the top left corner, so x is the button's left edge and the buttons line up
        // along their tops, whatever their heights.
        button->setAnchorPoint({0, 1});
        button->setPosition(x, box.getContentSize().height * 2 / 5);
        box.addChild(button);
        x += button->getContentSize().width + gap;
    }
}

}  // namespace

Node* createPromptBox(const std::string& text, const std::vector<Node*>& buttons, float gap) {
    Node* box = createBackground();
    const Size size = box->getContentSize();

    Label* label = Label::createWithTTF(text, kGameFont, kTextSize);
    label->setMaxLineWidth(size.width - 2 * kTextMargin);
    label->setPosition(size.width / 2, size.height * 13 / 24);
    box->addChild(label);

    addButtonRow(*box, buttons, gap);
    return box;
}

Widget* createTouchShield(Node* content) {
    const Size design = getDesignSize();
    Widget* shield = Widget::create();
    shield->setContentSize(design);
    shield->setPosition(design.center());
    // The shield's own rectangle would shrink with a box that opens, and let touches past it.
    kit::addTouchBlocker(shield, -1);
    // Null content is allowed and gives a bare shield that still blocks touches.
    if (content) {
        content->setAnchorPoint(kAnchorMiddle);
        content->setPosition(design.center());
        shield->addChild(content);
    }
    return shield;
}
