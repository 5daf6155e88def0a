// The bar under a list whose rows are ticked: what the choice adds up to, and the buttons that act on it.
#pragma once

#include <functional>
#include <string>

#include "stage/scene/Node.h"
#include "ui/common/layout/Place.h"

class RZLabelPannel;

namespace stage {
class Button;
}

class ChoiceBar : public stage::Node {
public:
    // By default the bar lies at its parent's origin.
    static ChoiceBar* addTo(stage::Node* parent, const kit::Place& place = {0, 0});

    bool init() override;

    float getHeight() const { return getContentSize().height; }

    // A caption and a number, from `left` on the bar's middle line.
    RZLabelPannel* addTotal(const std::string& caption, float left, float fontSize);
    static void setTotal(RZLabelPannel* total, int value);

    // On the bar's middle line; these zoom while pressed.
    stage::Button* addButton(const std::string& word, float centerX, std::function<void()> onTap);
    stage::Button* addConfirmButton(float centerX, std::function<void()> onTap);
    // At a place on the bar; it keeps still while pressed.
    stage::Button* addConfirmButton(const kit::Place& place, std::function<void()> onTap);
};
