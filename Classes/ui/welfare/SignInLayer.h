// The monthly sign-in: the calendar, the rewards for numbers of signed days, and the buttons to sign today or a missed
// day. The model changes with each reply; the popup catches up when the player has closed the box that reports it, or
// is built anew from the model when a retry has fetched the state again.
#pragma once

#include <array>
#include <deque>
#include <vector>

#include "control/protocol/ReplyData.h"
#include "framework/notify/GameNotify.h"
#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"

class SignRes;

namespace stage {
class Button;
class Label;
}  // namespace stage

class SignInLayer : public RZDrawLayer, public LoginNotify, public GameNotify {
public:
    static constexpr size_t kTierCount = 5;

    // Null when the month has no record.
    static SignInLayer* create() { return stage::create<SignInLayer>(); }

    bool init() override;
    int updateNotify(int code, int result, const void* data) override;
    int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) override;

private:
    enum TierStatus { kTierLocked, kTierClaimable, kTierClaimed };

    // Builds the board anew from the model; the tier to show is the caller's.
    void showState();
    size_t getFirstTier() const;
    // Behind the model's count while a signed day's box is still up.
    uint32_t getTickedDays() const;
    void addCalendar(stage::Node* board);
    void addTiers(stage::Node* board);
    void addButtons(stage::Node* board);

    const std::vector<uint32_t>& getTierDrops(size_t tier) const;
    void checkReceiveStatus();
    void showTier(size_t tier);
    void createReceiveItem();
    void showCounts();
    void showSignedDay();

    void signInTouchEvent();
    void fillTouchEvent();
    void receiveTouchEvent() const;
    void closeTouchEvent();
    void applySignIn(const NewItemIdList* newIds);
    void applyTierReward(const NewItemIdLists* newIds) const;

    const SignRes* m_month = nullptr;
    stage::Node* m_board = nullptr;
    stage::Node* m_rewardPanel = nullptr;
    std::deque<stage::Node*> m_unsignedDays;
    std::array<stage::Button*, kTierCount> m_tierButtons{};
    std::array<TierStatus, kTierCount> m_receiveStatus{};
    std::vector<uint32_t> m_receiveDays;
    size_t m_curTier = 0;
    stage::Label* m_fillCountLabel = nullptr;
    stage::Label* m_signCountLabel = nullptr;
    stage::Button* m_fillButton = nullptr;
    stage::Button* m_signButton = nullptr;
    bool m_isFill = false;  // the request under way is for a missed day
};
