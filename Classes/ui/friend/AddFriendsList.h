#pragma once

#include "stage/scene/Node.h"

class CaretField;
namespace stage {
class Label;
class ListView;
}  // namespace stage

// The second pane of the friends screen: a search by user id, and the applications that others have sent.
class AddFriendsList : public stage::Node {
public:
    static AddFriendsList* create() { return stage::create<AddFriendsList>(); }

    bool init() override;
    // Fills the list again from the model.
    void initListView();

private:
    void addSearchRow();
    void searchTouchEvent();
    static void agreeTouchEvent(uint32_t userId);
    static void refuseTouchEvent(uint32_t userId);

    stage::ListView* m_listView = nullptr;
    CaretField* m_searchField = nullptr;
    stage::Label* m_countLabel = nullptr;
};
