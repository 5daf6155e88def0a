/*
 * Lays the pages side by side, one view width apart, and keeps the scroll offset in step with
 * m_index. A press records the offset, and the release compares it with the new one to choose a
 * page. Swipes and direct calls both move through scrollToPage, but only a swipe that changes the
 * index reports an event.
 */
#include "stage/widget/PageView.h"

#include <algorithm>
#include <cmath>

namespace stage {
namespace {

constexpr float kTurnSeconds = 0.3f;
// A swipe turns the page when it covers this share of the width, counting how far its speed would carry it on.
constexpr float kTurnShare = 0.3f;
constexpr float kCarrySeconds = 0.2f;

}  // namespace

PageView* PageView::create() {
    return stage::create<PageView>();
}

PageView::PageView() {
    setDirection(Direction::Horizontal);
    setBounceEnabled(true);
}

void PageView::addPage(Widget* page) {
    if (!page || m_pages.contains(page)) return;
    m_pages.push_back(page);
    arrangePages();
    addChild(page);
}

void PageView::scrollToPage(int index) {
    if (!getPage(index)) return;
    m_index = index;
    if (isRunning()) {
        glideToOffset(offsetOfPage(index), kTurnSeconds);
    } else {
        jumpToOffset(offsetOfPage(index));
    }
}

void PageView::setContentSize(const Size& size) {
    ScrollView::setContentSize(size);
    arrangePages();
}

void PageView::handlePressLogic(const Touch& touch) {
    ScrollView::handlePressLogic(touch);
    m_offsetAtPress = getOffset();
}

void PageView::onDragReleased(float velocity) {
    // In a view 400 wide the threshold is 120: a drag of 60 released at 400 per second counts as
    // 60 + 80 = 140 and turns, while a slow one of 60 slides back.
    const float travel = getOffset() - m_offsetAtPress + velocity * kCarrySeconds;
    const bool turns = std::abs(travel) > getContentSize().width * kTurnShare;
    const int before = m_index;
    scrollToPage(turns ? clampIndex(m_index + (travel > 0 ? 1 : -1)) : m_index);
    // A swipe beyond the first or last page is clamped to the same index and fires nothing.
    if (m_index == before) return;
    if (const Callback callback = m_callback) callback(this, EventType::Turning);
}

void PageView::onContentRemoved(Node* child) {
    if (m_pages.remove(dynamic_cast<Widget*>(child))) arrangePages();
}

float PageView::offsetOfPage(int index) const {
    return static_cast<float>(index) * getContentSize().width;
}

int PageView::clampIndex(int index) const {
    // The lower bound is applied last, so a view without pages gives 0, not -1.
    return std::max(0, std::min(index, static_cast<int>(m_pages.size()) - 1));
}

void PageView::arrangePages() {
    int count = 0;
    for (Widget* page : m_pages) {
        page->setContentSize(getContentSize());
        page->setPosition(Vec2(offsetOfPage(count++), 0) + page->getAnchorPointInPoints());
    }
    setInnerContainerSize({offsetOfPage(count), 0});
    // Removing the last of three pages while it is shown moves the index from 2 to 1.
    m_index = clampIndex(m_index);
    jumpToOffset(offsetOfPage(m_index));
}

}  // namespace stage
