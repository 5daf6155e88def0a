// The bar under a list whose rows are ticked: what the choice adds up to, and the buttons that act on it.
#pragma once

#include <functional>
#include <string>

#include "stage/scene/Node.h"

class RZLabelPannel;

namespace stage {
class Button;
}

class ChoiceBar : public stage::Node {
public:
    // The bar lies at its parent's origin.
    static ChoiceBar* addTo(stage::Node* parent);

    bool init() override;

    float getHeight() const { return getContentSize().height; }

    // A caption and a number, from `left` on the bar's middle line.
    RZLabelPannel* addTotal(const std::string& caption, float left, float fontSize);
    static void setTotal(RZLabelPannel* total, int value);

    stage::Button* addButton(const std::string& word, float centerX, std::function<void()> onTap);
    stage::Button* addConfirmButton(float centerX, std::function<void()> onTap);
};
