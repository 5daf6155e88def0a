/*
 * Keeps the items in stacking order in m_items, beside the scroll view's own children. Changes to
 * items, margin, gravity or size run forceDoLayout, which places the items and records their
 * sizes. updateLayout compares those records with the present sizes and repeats the layout only if
 * they differ.
 */
#include "stage/widget/ListView.h"

#include <algorithm>

namespace stage {

ListView* ListView::create() {
    return stage::create<ListView>();
}

ListView::ListView() = default;

void ListView::setGravity(Gravity gravity) {
    m_gravity = gravity;
    forceDoLayout();
}

void ListView::setItemsMargin(float margin) {
    m_margin = margin;
    forceDoLayout();
}

void ListView::pushBackCustomItem(Widget* item) {
    insertCustomItem(item, static_cast<int>(m_items.size()));
}

void ListView::insertCustomItem(Widget* item, int index) {
    if (!item || m_items.contains(item)) return;
    // A negative index inserts at the front.
    m_items.insert(static_cast<size_t>(std::max(index, 0)), item);
    forceDoLayout();
    addChild(item);
}

void ListView::removeAllChildren(bool cleanUp) {
    // Emptied first, so that an onContentRemoved call during the removal finds no item and starts
    // no layout.
    m_items.clear();
    m_selectedIndex = -1;
    ScrollView::removeAllChildren(cleanUp);
    stopAutoScroll();
    forceDoLayout();
}

void ListView::forceDoLayout() {
    m_laidOutSizes.clear();
    // Starting at minus one margin cancels the one added after the last item: three items of 40
    // with a margin of 10 give -10 + 3 * 50 = 140.
    float height = m_items.empty() ? 0 : -m_margin;
    for (const Widget* item : m_items) {
        m_laidOutSizes.push_back(item->getContentSize());
        height += item->getContentSize().height + m_margin;
    }
    setInnerContainerSize({0, height});

    float top = getInnerContainerSize().height;
    for (Widget* item : m_items) {
        const Size size = item->getContentSize();
        // Positions refer to the anchor point, so its offset is added to the bottom left corner,
        // unless the item ignores its anchor.
        const Vec2 anchor = item->isIgnoreAnchorPointForPosition() ? Vec2() : item->getAnchorPointInPoints();
        item->setPosition(Vec2(leftEdgeFor(size.width), top - size.height) + anchor);
        top -= size.height + m_margin;
    }
}

void ListView::setContentSize(const Size& size) {
    ScrollView::setContentSize(size);
    forceDoLayout();
}

void ListView::interceptTouchEvent(TouchPhase phase, Widget* sender, const Touch& touch) {
    ScrollView::interceptTouchEvent(phase, sender, touch);
    if (phase == TouchPhase::Moved) return;

    // The touch may have landed on a widget deep inside an item, so this climbs to the one
    // directly in the inner container. Finding none gives -1.
    const Widget* item = sender;
    while (item && item->getParent() != getInnerContainer()) item = item->getWidgetParent();
    m_selectedIndex = getIndex(item);
}

void ListView::updateLayout() {
    if (itemsWereResized()) forceDoLayout();
    ScrollView::updateLayout();
}

void ListView::onContentRemoved(Node* child) {
    if (m_items.remove(dynamic_cast<Widget*>(child))) forceDoLayout();
}

bool ListView::itemsWereResized() const {
    return !std::ranges::equal(m_items, m_laidOutSizes, {}, &Widget::getContentSize);
}

float ListView::leftEdgeFor(float itemWidth) const {
    // Negative for an item wider than the list: with 20 too many, centring starts it at -10 and
    // right alignment at -20.
    const float room = getContentSize().width - itemWidth;
    if (m_gravity == Gravity::CenterHorizontal) return room / 2;
    return m_gravity == Gravity::Right ? room : 0;
}

}  // namespace stage
