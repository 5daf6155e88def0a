// A row of pages, each as large as the view, that a swipe turns one at a time.
#pragma once

#include <functional>

#include "stage/widget/ScrollView.h"

namespace stage {

class PageView : public ScrollView {
public:
    enum class EventType { Turning = 0 };
    using Callback = std::function<void(PageView* sender, EventType event)>;

    static PageView* create();
    PageView();

    // Null is ignored.
    void addPage(Widget* page);
    const RefVector<Widget>& getPages() const { return m_pages; }
    Widget* getPage(int index) const { return m_pages.at(static_cast<size_t>(index)); }

    // Sets the index at once and fires no event; the pages slide only when the view is in the running scene. An index
    // without a page is ignored.
    void scrollToPage(int index);
    int getCurPageIndex() const { return m_index; }
    // Called when a swipe has turned to another page.
    void addEventListener(Callback callback) { m_callback = std::move(callback); }

    void setContentSize(const Size& size) override;

protected:
    void handlePressLogic(const Touch& touch) override;
    void onDragReleased(float velocity) override;
    bool canDrag() const override { return m_pages.size() > 1; }
    void onContentRemoved(Node* child) override;

private:
    float offsetOfPage(int index) const;
    int clampIndex(int index) const;
    void arrangePages();

    RefVector<Widget> m_pages;
    int m_index = 0;
    float m_offsetAtPress = 0;
    Callback m_callback;
};

}  // namespace stage
