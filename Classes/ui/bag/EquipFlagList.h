// The bag's equipment fragments, four to a row, each with a button that exchanges a full set for a piece.
#pragma once

#include "stage/scene/Node.h"

class EquipFlagList : public stage::Node {
public:
    static EquipFlagList* create() { return stage::create<EquipFlagList>(); }

    bool init() override;
};
