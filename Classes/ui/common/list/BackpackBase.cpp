/*
 * Splits a list's items into pages, each with a list view of its own, and fills a page with rows
 * only when it is shown. `initListVector` makes the empty views, a panel's `initListView` calls
 * `showPage` to fill one, and `setSlider` then fits the thumb to it. Turning moves the old view
 * into `m_turnedAway`, whose rows a frame timer gives back, while a direct `showPage` empties the
 * old view at once.
 */
#include "ui/common/list/BackpackBase.h"

#include <algorithm>

#include "stage/base/Log.h"
#include "ui/common/list/ListParts.h"
#include "ui/common/list/ScrollThumb.h"

using namespace stage;

namespace {

// Rows a frame gives back from a page turned away from; all twenty at once would double the turning frame.
constexpr int kRowsReleasedPerFrame = 4;
constexpr const char* kReleaseTimer = "releaseTurnedPage";

}  // namespace

bool BackpackBase::init() {
    if (!Widget::init()) return false;
    m_slider = ScrollThumb::create();
    addChild(m_slider, 1);
    return true;
}

void BackpackBase::initListVector() {
    // Must come before `m_pages.clear()`, as `m_curList` is a plain pointer to a view that
    // `m_pages` holds.
    resetListView();
    // Rounds up: 45 items give (45 + 19) / 20 = 3 pages, 40 give 2 and none give 0, though one
    // view is still made below for an empty list to show.
    m_pageCount = (std::max(m_itemCount, 0) + kItemsPerPage - 1) / kItemsPerPage;
    m_pageMove = m_pageCount > 1;
    m_pages.clear();
    for (int page = 0; page < std::max(m_pageCount, 1); ++page) m_pages.push_back(ListViewBase::create());
}

void BackpackBase::showPage(int page, const PageLayout& layout, const RowMaker& makeRow) {
    if (m_pages.empty()) initListVector();
    resetListView();
    m_curPage = page >= 1 && page <= m_pageCount ? page : 1;
    m_curList = m_pages[static_cast<size_t>(m_curPage - 1)];
    // Back on a page before its old rows are all given back.
    if (m_turnedAway.remove(m_curList)) m_curList->removeAllItems();
    m_curList->setContentSize(layout.size);
    m_curList->setPosition(layout.position);
    m_curList->setItemsMargin(layout.margin);
    m_curList->setGravity(layout.gravity);
    m_curList->addScrollListener(
        [this](ScrollView* sender, ScrollView::EventType event) { scrollSliderEvent(sender, event); });
    addChild(m_curList, 0, m_curPage);

    const int end = std::min(m_curPage * kItemsPerPage, m_itemCount);
    for (int index = (m_curPage - 1) * kItemsPerPage; index < end; ++index) {
        m_curList->pushBackCustomItem(makeRow(index));
    }
    if (m_pagePlateLabel) m_pagePlateLabel->setString(getPageText());
    setSlider();
}

BackpackBase::ListPlace BackpackBase::getPlace() const {
    if (!m_curList) return {};
    return {m_curPage, kit::getScrolled(m_curList)};
}

// A list that has shrunk since shows its last page.
void BackpackBase::showPlace(const ListPlace& place) {
    initListView(std::clamp(place.page, 1, std::max(m_pageCount, 1)));
    if (!m_curList) return;
    kit::scrollTo(m_curList, place.scrolled);
    setSlider();
}

void BackpackBase::refill() {
    // Taken first, because `initListVector` drops the shown view and `getPlace` would then give
    // page 1, unscrolled.
    const ListPlace place = getPlace();
    initListVector();
    showPlace(place);
}

void BackpackBase::addPagePlate(float bottom, float fontSize) {
    m_pagePlateLabel = kit::addPagePlate(this, getPageText(), bottom, fontSize);
}

std::string BackpackBase::getPageText() const {
    return stage::format("%d/%d", m_curPage, std::max(m_pageCount, 1));
}

void BackpackBase::setSlider() {
    if (!m_curList) return;
    m_curList->setReflashContainerSize();
    m_slider->follow(m_curList);
}

void BackpackBase::scrollSliderEvent(ScrollView* /*sender*/, ScrollView::EventType event) {
    if (event == ScrollView::EventType::Scrolling) m_slider->refresh();
}

void BackpackBase::resetListView() {
    if (!m_curList) return;
    m_curList->removeAllItems();
    m_curList->removeFromParent();
    m_curList = nullptr;
}

void BackpackBase::releaseTurnedAway() {
    // Emptied views don't count toward the four, only rows do. Twenty rows take five calls; the
    // sixth drops the empty view and stops the timer.
    for (int released = 0; released < kRowsReleasedPerFrame && !m_turnedAway.empty();) {
        ListViewBase* list = m_turnedAway.back();
        if (list->getItems().empty()) {
            m_turnedAway.pop_back();
            continue;
        }
        list->removeItem(static_cast<int>(list->getItems().size()) - 1);
        ++released;
    }
    if (m_turnedAway.empty()) unschedule(kReleaseTimer);
}

void BackpackBase::turnPage(int step) {
    if (!m_curList) return;
    m_curList->removeFromParent();
    m_turnedAway.push_back(m_curList);
    // Cleared so that `showPage` doesn't find the view and empty it at once, which would undo the
    // gradual release.
    m_curList = nullptr;
    schedule(kReleaseTimer, 0, [this](float) { releaseTurnedAway(); });
    const int pages = static_cast<int>(m_pages.size());
    // Adding `pages` keeps the remainder from going negative: back from page 1 of 3 is (0 - 1 + 3)
    // % 3 + 1 = 3.
    m_curPage = (m_curPage - 1 + step + pages) % pages + 1;
    initListView(m_curPage);
}
