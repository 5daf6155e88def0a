// The base of every list of heroes, equipment, items or friends. It cuts the items into pages, shows one page at a
// time beside a scroll thumb, and turns the page, wrapping at both ends, when that is dragged far enough sideways.
#pragma once

#include <functional>
#include <string>

#include "ui/common/list/ListViewBase.h"

class ScrollThumb;

namespace stage {
class Label;
}

class BackpackBase : public stage::Widget {
public:
    static constexpr int kItemsPerPage = 20;

    // Where the player has the list: the page, and how far its rows are scrolled from the top.
    struct ListPlace {
        int page = 1;
        float scrolled = 0;
    };

    // Builds no page: set the item count, then call `initListVector` and `initListView(1)`.
    bool init() override;

    // Shows a page, counted from 1. A panel does that with `showPage`.
    virtual void initListView(int page) = 0;
    // Replaces the pages, the shown one included, with as many empty ones as the item count needs.
    virtual void initListVector();
    virtual void setSlider();
    virtual void scrollSliderEvent(stage::ScrollView* sender, stage::ScrollView::EventType event);

    bool getIsPageMove() const { return m_pageMove; }
    // Empties the shown page and takes it off the panel.
    void resetListView();
    void prePageCallFunN() { turnPage(-1); }
    void nextPageCallFunN() { turnPage(1); }

    void setItemCount(int count) { m_itemCount = count; }
    int getItemCount() const { return m_itemCount; }
    void setBagSize(int size) { m_bagSize = size; }
    int getBagSize() const { return m_bagSize; }
    int getPageCount() const { return m_pageCount; }
    int getCurPage() const { return m_curPage; }
    ListViewBase* getCurList() const { return m_curList; }
    ListPlace getPlace() const;
    // Shows that page, scrolled as far as its rows still reach.
    void showPlace(const ListPlace& place);
    // Builds the pages again for the item count now set, and keeps the player's place: the page and its scroll, or
    // the last page if the list has shrunk past it. Every list refreshed in place, as after a retry, does it this way.
    void refill();
    // Such as "2/3"; an empty list has one page.
    std::string getPageText() const;
    // How many rows stand above an item's on its page.
    static int getPlaceOnPage(int index) { return index % kItemsPerPage; }

protected:
    struct PageLayout {
        stage::Size size;
        stage::Vec2 position = {};
        float margin = 0;
        stage::ListView::Gravity gravity = stage::ListView::Gravity::CenterHorizontal;
    };
    // The row of an item, by its index in the whole list; null leaves the item out.
    using RowMaker = std::function<stage::Widget*(int index)>;

    // Replaces the shown page with this one, brought into range, fills it and places the thumb.
    void showPage(int page, const PageLayout& layout, const RowMaker& makeRow);
    // The plate with the page text, at the left edge; `showPage` keeps it current.
    void addPagePlate(float bottom = 0, float fontSize = 18);

private:
    void turnPage(int step);
    // Gives back a few rows of the pages turned away from, a frame at a time.
    void releaseTurnedAway();

    ListViewBase* m_curList = nullptr;
    stage::RefVector<ListViewBase> m_pages;
    // Off the panel, still holding rows.
    stage::RefVector<ListViewBase> m_turnedAway;
    int m_pageCount = 0;
    int m_curPage = 0;
    int m_bagSize = 0;
    int m_itemCount = 0;
    bool m_pageMove = true;
    ScrollThumb* m_slider = nullptr;
    stage::Label* m_pagePlateLabel = nullptr;
};
