#pragma once

#include <string>

#include "stage/scene/Node.h"

class CaretField;

// The third pane of the friends screen: the player's own invitation code and, for a newcomer, a field for his
// inviter's.
class RequestFriendsList : public stage::Node {
public:
    static RequestFriendsList* create() { return stage::create<RequestFriendsList>(); }

    bool init() override;
    // Builds the pane again from the player's record.
    void initLayer();
    // Sends the typed code, once the player has confirmed it.
    void comfirmInvited();

private:
    void addInputRow(stage::Node* strip, const std::string& typed);
    void addShareButtons();
    void addOwnCode();
    static void comfirmTouchEvent();

    CaretField* m_codeField = nullptr;
};
