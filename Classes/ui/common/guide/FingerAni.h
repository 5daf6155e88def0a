// The tutorial's tapping finger. The picture is centred on the node's position, and the node reports its size.
#pragma once

#include "stage/scene/Node.h"

class FingerAni : public stage::Node {
public:
    static FingerAni* create() { return stage::create<FingerAni>(); }

    bool init() override;
};
