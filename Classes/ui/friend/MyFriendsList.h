#pragma once

#include <string>
#include <vector>

#include "ui/common/list/BackpackBase.h"

class FriendListInfo;
struct SentRequest;

// The first pane of the friends screen: the player's signature, and his friends in pages with their gift buttons.
// Its rows know their friends by id, because a push may change the list beneath them at any time.
class MyFriendsList : public BackpackBase {
public:
    static MyFriendsList* create() { return stage::create<MyFriendsList>(); }

    bool init() override;
    void initListView(int page) override;

    // Where the friend whose card the request asked for stands now; -1 when he has left.
    int getHeadIndex(const SentRequest& asked) const;

    // Gives stamina to as many of this page's friends as can still get some.
    void setOnKeySendSTR();
    void setChangeSign(const std::string& sign);

private:
    void addSignature();
    stage::Widget* makeRow(const FriendListInfo* entry);
    void addGiftButton(stage::Node* row, const FriendListInfo& entry);
    void signTouchEvent();
    void headTouchEvent(uint32_t friendId);
    void sendTouchEvent(uint32_t friendId);

    stage::Label* m_signLabel = nullptr;
    // The friends of the current page who are active, and those of them who have had no gift today.
    std::vector<uint32_t> m_activeIds;
    std::vector<uint32_t> m_unsentIds;
};
