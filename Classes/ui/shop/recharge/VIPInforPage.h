// The privileges of the VIP levels, a page for each. It opens on the player's own.
#pragma once

#include "stage/scene/Node.h"

class VIPInforPage : public stage::Node {
public:
    static VIPInforPage* create() { return stage::create<VIPInforPage>(); }

    bool init() override;
};
