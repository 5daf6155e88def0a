// The bar of a loading screen, with a small animal that runs along it. It is laid out in design coordinates, so it
// goes into the content node as it is.
#pragma once

#include "stage/scene/Node.h"

namespace stage {
class ProgressTimer;
}

class ResProgressBar : public stage::Node {
public:
    // Centred on the screen's width, with the bar's middle at this height.
    static ResProgressBar* create(float y) { return stage::create<ResProgressBar>(y); }

    using Node::init;
    bool init(float y);

    void setPercent(int percent);
    int getPercent() const;

private:
    stage::ProgressTimer* m_fill = nullptr;
    stage::Node* m_runner = nullptr;
    int m_startX = 0;
    int m_endX = 0;
};
