#pragma once

#include "framework/scene/RZDrawLayer.h"

// Before a story battle: the choice of a friend's or a stranger's hero to take along, or of none.
class AssistFriends : public RZDrawLayer {
public:
    static AssistFriends* create() { return stage::create<AssistFriends>(); }
    bool init() override;
};
