// The bottom bar: home, lineup, bag, activities, friends and the other functions.
#pragma once

#include "stage/scene/Node.h"
#include "ui/hall/FramePoll.h"

class ItemsBar : public stage::Node {
public:
    static ItemsBar* create() { return stage::create<ItemsBar>(); }

    bool init() override;
    void update(float dt) override;
    void didPause() { reSetFriendNewRemind(); }
    void didResume() { scheduleUpdate(); }

    // What a tap on the lineup button does.
    void setGuideLineUpEvent();
    // The dot that tells of friend requests.
    void setFriendNewRemind();
    void reSetFriendNewRemind();

private:
    stage::Node* addItem(const std::string& normal, const std::string& pressed, std::function<void()> onTap);

    stage::Node* m_friendsButton = nullptr;
    float m_nextLeft = 35;
    FramePoll m_poll;
};
