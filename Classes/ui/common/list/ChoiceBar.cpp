/*
 * Lays totals and buttons on a bar picture whose size becomes the bar's own. Everything set on the
 * middle line relies on `init` having taken that size. The buttons share one style, and the
 * confirm buttons bring their own word picture.
 */
#include "ui/common/list/ChoiceBar.h"

#include "ui/common/layout/Builders.h"
#include "ui/common/panel/RZLabelPannel.h"

using namespace stage;

namespace {

constexpr unsigned kButtonStyle = 8;
constexpr int kTotalGap = 10;
constexpr const char* kConfirmWord = "UIGeneral/anniuwenzi_queding2.png";

}  // namespace

ChoiceBar* ChoiceBar::addTo(Node* parent, const kit::Place& place) {
    return kit::add(parent, stage::create<ChoiceBar>(), place);
}

bool ChoiceBar::init() {
    if (!Node::init()) return false;
    Node* picture = kit::addPicture(this, "UIGeneral/tongyongbiaotixialan.png", {0, 0, kAnchorBottomLeft});
    // `getHeight` reads this: without it the middle line would be at 0, the bar's foot.
    setContentSize(picture->getContentSize());
    return true;
}

RZLabelPannel* ChoiceBar::addTotal(const std::string& caption, float left, float fontSize) {
    RZLabelPannel* total = RZLabelPannel::createWithString(caption);
    total->setLabelNumFontSize(fontSize);
    // Shows 0 until the owner calls `setTotal` with what is ticked.
    setTotal(total, 0);
    return kit::add(this, total, {left, getHeight() / 2, kAnchorMiddleLeft});
}

void ChoiceBar::setTotal(RZLabelPannel* total, int value) {
    total->setLabelNum(std::to_string(value), kTotalGap);
}

Button* ChoiceBar::addButton(const std::string& word, float centerX, std::function<void()> onTap) {
    Button* button = kit::addGeneralButton(this, kButtonStyle, word, {centerX, getHeight() / 2}, std::move(onTap));
    button->setPressedActionEnabled(true);
    return button;
}

Button* ChoiceBar::addConfirmButton(float centerX, std::function<void()> onTap) {
    return addButton(kConfirmWord, centerX, std::move(onTap));
}

Button* ChoiceBar::addConfirmButton(const kit::Place& place, std::function<void()> onTap) {
    // Goes past `addButton`, which would switch the press zoom on.
    return kit::addGeneralButton(this, kButtonStyle, kConfirmWord, place, std::move(onTap));
}
