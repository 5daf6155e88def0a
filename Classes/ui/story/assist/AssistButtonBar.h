#pragma once

#include <functional>

#include "framework/scene/RZDrawLayer.h"

namespace stage {
class Button;
}

// The title of the assist choice, with the button that goes on without one.
class AssistButtonBar : public RZDrawLayer {
public:
    static AssistButtonBar* create() { return stage::create<AssistButtonBar>(); }
    bool init() override;

    void setSkipEvent(std::function<void()> handler);

private:
    stage::Button* m_skipButton = nullptr;
};
