// Swiping the lineup screen's panel from one member to the next.
#include <algorithm>
#include <cmath>

#include "ui/common/layout/Builders.h"
#include "ui/hero/lineup/HeroSquad.h"
#include "ui/hero/lineup/MemberPanel.h"

using namespace stage;

namespace {

constexpr float kWidth = kit::kDesignWidth;
constexpr float kDragThreshold = 20;
constexpr float kChangeDistance = kWidth / 6;
constexpr float kSlidePerFrame = kWidth / 30;

}  // namespace

void HeroSquad::addSwipeArea() {
    kit::addTapArea(m_infoArea, {kWidth, MemberPanel::kHeight}, {0, 0, kAnchorTopLeft}, {})
        ->addTouchEventListener(std::bind_front(&HeroSquad::widgetTouchEvent, this));
}

void HeroSquad::widgetTouchEvent(Widget* sender, TouchPhase phase) {
    if (m_swipe.isSliding || getShownList().size() < 2) return;
    const float x = touchPToContentP(sender->getTouchMovePosition()).x;
    if (phase == TouchPhase::Began) {
        m_touchBeganX = x;
    } else if (phase == TouchPhase::Moved) {
        dragTo(x);
    } else if (m_swipe.nextInfoNode) {
        m_swipe.isSliding = true;
        // The drag is measured along the swipe's own direction. At a width of 600 the bar is 100:
        // a drag of -120 with direction -1 gives 120 and changes the member, while -80 slides
        // back.
        m_swipe.isChanged = (x - m_touchBeganX) * m_swipe.direction > kChangeDistance;
        if (m_swipe.isChanged) m_heroId = m_swipe.nextHeroId;
    }
}

void HeroSquad::dragTo(float x) {
    const float distance = x - m_touchBeganX;
    // Dragging back over the start drops the neighbour. When a swipe begins or ends here the start
    // moves to x, so the panel sets off from 0 without a jump: with a start at 300, a touch at 325
    // begins the swipe, and one at 360 puts the panel at 35.
    if (m_swipe.nextInfoNode && distance * m_swipe.direction >= 0) return placePanels(distance);

    if (m_swipe.nextInfoNode) {
        endSwipe();
    } else if (std::abs(distance) > kDragThreshold) {
        beginSwipe(distance > 0 ? 1 : -1);
    } else {
        return;
    }
    m_touchBeganX = x;
}

void HeroSquad::beginSwipe(float direction) {
    const std::vector<uint32_t> shown = getShownList();
    const size_t current = std::ranges::find(shown, m_heroId) - shown.begin();
    m_swipe.direction = direction;
    // Both ends wrap. Of four members at index 0, a swipe to the right gives (0 + 3) % 4 = 3 and
    // one to the left gives 1.
    m_swipe.nextHeroId = shown[(current + (direction > 0 ? shown.size() - 1 : 1)) % shown.size()];
    m_swipe.nextInfoNode = createHeroInfoNode(m_swipe.nextHeroId);
    placePanels(0);
}

void HeroSquad::placePanels(float x) {
    m_heroInfoNode->setPositionX(x);
    m_swipe.nextInfoNode->setPositionX(x - m_swipe.direction * kWidth);
}

void HeroSquad::update(float) {
    if (!m_swipe.isSliding) return;
    const float x = m_heroInfoNode->getPositionX();
    // A changed member's slide ends a full width away, a cancelled one at 0. A rest shorter than
    // one step goes to endSwipe, which sets the exact position.
    const float remaining = (m_swipe.isChanged ? m_swipe.direction * kWidth : 0) - x;
    std::abs(remaining) < kSlidePerFrame ? endSwipe() : placePanels(x + std::copysign(kSlidePerFrame, remaining));
}

void HeroSquad::endSwipe() {
    // Swapping first makes the old panel the one that is removed; when nothing changed, it is the
    // neighbour's. Clearing m_swipe lets touches in again.
    if (m_swipe.isChanged) std::swap(m_heroInfoNode, m_swipe.nextInfoNode);
    m_swipe.nextInfoNode->removeFromParent();
    m_swipe = {};
    m_heroInfoNode->setPositionX(0);
    freshSelectFrame();
}
