// The first-days presents, last day first, each with its rewards and its claim button.
#pragma once

#include "control/protocol/ReplyData.h"
#include "stage/widget/Button.h"
#include "stage/widget/ListView.h"

class OpenPresentRes;

class BeginPresentList : public stage::Node {
public:
    static BeginPresentList* create() { return stage::create<BeginPresentList>(); }
    bool init() override;

    // The button of the claim under way, or null. Its tag is the present's position in the table.
    stage::Button* getButton() const { return m_button; }
    // Marks that present as claimed and grants its rewards.
    void completeClaim(const NewItemIdLists* newIds);
    void forgetClaim() { m_button = nullptr; }
    // Takes up the place of the list that this one replaces.
    void takeOver(const BeginPresentList& old);

private:
    stage::Widget* makeRow(const OpenPresentRes& present, int index);
    void addClaimArea(stage::Node* body, int index);
    void receiveTouchEvent(stage::Button* button);

    stage::Button* m_button = nullptr;
    stage::ListView* m_listView = nullptr;
};
