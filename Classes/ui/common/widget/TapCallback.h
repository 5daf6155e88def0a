// For a node that passes a widget's touches on, and offers `onTap` as the widget does.
#pragma once

#include "stage/widget/Widget.h"

namespace kit {

inline stage::Widget::TouchCallback callbackForTap(std::function<void()> action) {
    return [action = std::move(action)](stage::Widget*, stage::TouchPhase phase) {
        if (phase == stage::TouchPhase::Ended && action) action();
    };
}

}  // namespace kit
