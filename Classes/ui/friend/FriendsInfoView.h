#pragma once

#include <string>

#include "framework/notify/GameNotify.h"
#include "framework/notify/LoginNotify.h"
#include "framework/notify/ResyncNotice.h"
#include "framework/scene/RZDrawLayer.h"
#include "model/friend/FriendInfo.h"
#include "model/friend/FriendListInfo.h"
#include "stage/input/Touch.h"

// Another player's card: who he is and whom he fights with. Opened from the friends screen it can add or delete him,
// and be swiped on to his neighbours in the list. It holds on to its player, whatever happens to that list meanwhile.
class FriendsInfoView : public RZDrawLayer, public LoginNotify, public GameNotify {
public:
    static FriendsInfoView* create(int index, FriendInfo::FriendType type, bool withActions) {
        return stage::create<FriendsInfoView>(index, type, withActions);
    }

    using RZDrawLayer::init;
    virtual bool init(int index, FriendInfo::FriendType type, bool withActions);
    int updateNotify(int code, int result, const void* data) override;
    int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) override;
    // Runs only while the card slides.
    void update(float dt) override;

private:
    enum class Slide { kNone, kToPrevious, kToNext, kBack };

    // The card's face: FriendsInfoViewFace.cpp. Each block is given its top and returns the next one's.
    void setFriendsInfoView(FriendListInfo* entry);
    float addIdentity(const FriendInfo& card);
    float addSignature(const FriendInfo& card, float top);
    float addLineup(const FriendInfo& card, float top);
    void addButtons(float top);

    // Swiping: FriendsInfoViewSwipe.cpp
    bool canSwipe() const;
    void addSwiping();
    void letGo(float distance);
    void fetchNeighbour(int step);
    void comeToRest();

    void ExBTNTouchEvent();
    void closeTouchEvent();
    void closeOnFormerFriend();
    int onCardArrived(int result);
    void showResynced(const ResyncNotice& notice);
    void setRemindLabel(const std::string& text);

    stage::Node* m_panel = nullptr;
    FriendInfo::FriendType m_type{};
    bool m_withActions = false;
    stage::RefPtr<FriendListInfo> m_entry;
    Slide m_slide = Slide::kNone;
};
