#pragma once

#include "stage/scene/Node.h"

class StrengthMail;
namespace stage {
class Widget;
}

// The gifts of stamina that wait to be claimed, as they were when the list was built.
class StrengthEmailList : public stage::Node {
public:
    static StrengthEmailList* create() { return stage::create<StrengthEmailList>(); }

    bool init() override;
    // A player's card has arrived: opens the one that this list asked for.
    void loadFriendInfo();

private:
    stage::Widget* makeRow(const StrengthMail& gift, int place);
    static void emailTouchEvent(uint32_t mailId);
    void iconTouchEvent(uint32_t userId);

    uint32_t m_cardUserId = 0;
};
