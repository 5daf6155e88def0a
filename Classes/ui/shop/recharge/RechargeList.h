// The recharge offers with their prices. None can be paid for yet.
#pragma once

#include "stage/scene/Node.h"

class RechargeList : public stage::Node {
public:
    static RechargeList* create() { return stage::create<RechargeList>(); }

    bool init() override;
};
