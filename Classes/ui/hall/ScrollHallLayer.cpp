/*
 * Places the wall of buildings with the side bar over it, and passes pause and resume on to them.
 */
#include "ui/hall/ScrollHallLayer.h"

#include "ui/common/layout/Builders.h"
#include "ui/hall/bars/ExtraBar.h"
#include "ui/hall/wall/ScrollWall.h"

bool ScrollHallLayer::init() {
    if (!RZDrawLayer::init()) return false;
    m_wall = kit::add(getContentNode(), ScrollWall::create(), {0, 137});
    // The raised z order keeps the bar in front of the wall.
    m_sideBar = kit::add(getContentNode(), ExtraBar::create(), kit::Place(kit::kDesignWidth - 400, 930).z(5));
    return true;
}

void ScrollHallLayer::didPause() {
    m_wall->setDidPause();
}

void ScrollHallLayer::didResume() {
    m_wall->setDidResume();
    m_sideBar->scheduleUpdate();
}
