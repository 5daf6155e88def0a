#pragma once

#include "framework/scene/RZDrawLayer.h"

// After a battle with a stranger's help: asks whether to befriend him. Either answer leads to the section list.
class FriendRequest : public RZDrawLayer {
public:
    static FriendRequest* create() { return stage::create<FriendRequest>(); }

    bool init() override;

private:
    static void addBTNTouchEvent(uint32_t userId);
    static void cancleBTNTouchEvent();
};
