/*
 * Keeps a spacer as a list's last item, tall enough to let the last row scroll clear of marked
 * plates. Each layout pass measures the plates anew and adds, resizes or removes the spacer.
 */
#include "ui/common/list/EndRoomList.h"

#include <algorithm>

using namespace stage;

namespace {

constexpr const char* kPlateName = "listPlate";
// Between the last row and the plates' top.
constexpr float kClearance = 5;

// How far the plates reach up from the list's foot.
float getPlatesReach(const ListView& list) {
    const Node* parent = list.getParent();
    if (!parent) return 0;
    const Rect area = list.getBoundingBox();
    float reach = 0;
    for (const Node* node : parent->getChildren()) {
        // Plates are known by name alone, so renaming a marked one unmarks it.
        if (node->getName() != kPlateName || !node->isVisible()) continue;
        const Rect over = node->getBoundingBox().intersection(area);
        if (!over.isEmpty()) reach = std::max(reach, over.getMaxY() - area.getMinY());
    }
    return reach;
}

}  // namespace

void EndRoomList::markPlate(Node* plate) {
    plate->setName(kPlateName);
}

void EndRoomList::updateLayout() {
    // Before the base layout, so that the same pass already counts the spacer.
    keepEndRoom();
    ListView::updateLayout();
}

void EndRoomList::keepEndRoom() {
    const int index = getIndex(m_spacer);
    const size_t rows = getItems().size() - (index >= 0 ? 1 : 0);
    const float reach = getPlatesReach(*this);
    if (rows == 0 || reach <= 0) {
        if (index >= 0) removeItem(index);
        return;
    }
    // The margin before the room counts too.
    const float height = std::max(reach + kClearance - getItemsMargin(), 0.0f);
    // With a reach of 60 and a margin of 10 the height is 55. Leaving an up-to-date spacer alone
    // spares the items a change on every layout.
    if (index == static_cast<int>(rows) && m_spacer->getContentSize().height == height) return;

    if (index >= 0) removeItem(index);
    if (!m_spacer) m_spacer = Widget::create();
    m_spacer->setContentSize({0, height});
    pushBackCustomItem(m_spacer);
}
