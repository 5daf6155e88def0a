#pragma once

// A mock player panel that shows the framework's outlined label, sum panel and progress bar.
#include "stage/scene/Node.h"

class TestInfoNode : public stage::Node {
public:
    static TestInfoNode* create() { return stage::create<TestInfoNode>(); }
    bool init() override;

private:
    struct Gauge;

    // Each takes the row's top and returns the next one's.
    int addNameRow(int top);
    int addGaugeRow(int top, const Gauge& gauge);
    void addButtons(int top);
};
