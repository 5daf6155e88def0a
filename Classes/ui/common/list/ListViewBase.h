// One page of a `BackpackBase`. The first move of a touch decides whether it scrolls the rows or drags the whole page
// sideways; a dragged page then slides out, which turns it, or back.
#pragma once

#include "ui/common/list/EndRoomList.h"

class BackpackBase;

class ListViewBase : public EndRoomList {
public:
    static ListViewBase* create() { return stage::create<ListViewBase>(); }

    bool init() override;
    void update(float dt) override;
    void onExit() override;

    // Also ends the rows with room to stand clear of the panel's plates.
    void setReflashContainerSize();
    void prePageCallFunN();
    void nextPageCallFunN();

    // Touches on the empty area, which drag the page but never scroll it.
    bool onTouchBegan(const stage::Touch& touch) override;
    void onTouchMoved(const stage::Touch& touch) override;
    void onTouchEnded(const stage::Touch& touch) override;
    void onTouchCancelled(const stage::Touch& touch) override;

protected:
    // Touches on a row.
    void handlePressLogic(const stage::Touch& touch) override;
    void handleMoveLogic(const stage::Touch& touch) override;
    void handleReleaseLogic(const stage::Touch& touch) override;

private:
    enum class State { kReady, kPressed, kScrolling, kDragging, kSlidingOut, kSlidingBack };

    BackpackBase* getOwner() const;
    void chooseDirection(const stage::Touch& touch);
    void followSideways(const stage::Touch& touch);
    void letGo();
    void slide();
    void settle();

    State m_state = State::kReady;
};
