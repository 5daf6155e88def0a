/*
 * Keeps the player bar at the top left, stops its frame updates while the layer is paused, and
 * refreshes it on request.
 */
#include "ui/hall/HallLayer.h"

#include "control/game/GameLayerTag.h"
#include "ui/common/layout/Builders.h"
#include "ui/hall/bars/PlayerInfoBar.h"

bool HallLayer::init() {
    if (!RZDrawLayer::init()) return false;
    m_playerBar = kit::add(getContentNode(), PlayerInfoBar::create(), {0, kit::kDesignHeight, stage::kAnchorTopLeft});
    return true;
}

void HallLayer::didPause() {
    m_playerBar->unscheduleUpdate();
}

void HallLayer::didResume() {
    m_playerBar->scheduleUpdate();
}

int HallLayer::updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t, const void*) {
    // A form for this tag returns 1 even if its type asks for no refresh.
    if (tag != kTagHall) return 0;
    if (type == kFormRefresh) setReflashInfo();
    return 1;
}

void HallLayer::setReflashInfo() {
    m_playerBar->freshPlayerInfo();
}
