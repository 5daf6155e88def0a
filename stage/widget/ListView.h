// A vertical scroll view that stacks its items from the top. The layout is current after every call here; an item
// that changes its size is noticed at the end of the frame, or at once by forceDoLayout.
#pragma once

#include <vector>

#include "stage/widget/ScrollView.h"

namespace stage {

class ListView : public ScrollView {
public:
    enum class Gravity { Left = 0, Right = 1, CenterHorizontal = 2 };

    static ListView* create();
    ListView();

    // Left at first.
    void setGravity(Gravity gravity);
    void setItemsMargin(float margin);
    float getItemsMargin() const { return m_margin; }

    // Null is ignored.
    void pushBackCustomItem(Widget* item);
    void insertCustomItem(Widget* item, int index);
    void removeItem(int index) { removeChild(getItem(index)); }
    void removeAllItems() { removeAllChildren(); }
    void removeAllChildren(bool cleanUp = true) override;

    const RefVector<Widget>& getItems() const { return m_items; }
    // Null, and -1, when there is no such item.
    Widget* getItem(int index) const { return m_items.at(static_cast<size_t>(index)); }
    int getIndex(const Widget* item) const { return m_items.indexOf(item); }

    // The item that the last touch began or ended on, or -1.
    int getCurSelectedIndex() const { return m_selectedIndex; }

    void forceDoLayout();

    void setContentSize(const Size& size) override;
    void interceptTouchEvent(TouchPhase phase, Widget* sender, const Touch& touch) override;

protected:
    void updateLayout() override;
    void onContentRemoved(Node* child) override;

private:
    bool itemsWereResized() const;
    float leftEdgeFor(float itemWidth) const;

    RefVector<Widget> m_items;
    std::vector<Size> m_laidOutSizes;
    Gravity m_gravity = Gravity::Left;
    float m_margin = 0;
    int m_selectedIndex = -1;
};

}  // namespace stage
