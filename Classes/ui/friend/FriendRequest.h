#pragma once

#include <cstdint>

#include "framework/scene/RZDrawLayer.h"

class Friend;

// After a battle with a stranger's help: asks whether to befriend him. Either answer leads to the section list of the
// battle's story.
class FriendRequest : public RZDrawLayer {
public:
    static FriendRequest* create(const Friend& ally, uint32_t storyId) {
        return stage::create<FriendRequest>(ally, storyId);
    }

    using RZDrawLayer::init;
    bool init(const Friend& ally, uint32_t storyId);

private:
    static void addBTNTouchEvent(uint32_t storyId, uint32_t userId);
    static void cancleBTNTouchEvent(uint32_t storyId);
};
