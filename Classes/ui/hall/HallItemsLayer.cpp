/*
 * Sets up the backdrop and the bottom bar, then only passes things on to that bar: pause, resume
 * and the tutorial's form.
 */
#include "ui/hall/HallItemsLayer.h"

#include "control/game/GameLayerTag.h"
#include "framework/image/CutImage.h"
#include "ui/common/layout/Builders.h"
#include "ui/hall/bars/ItemsBar.h"

bool HallItemsLayer::init() {
    if (!RZDrawLayer::init()) return false;
    // The same tag that updateForm compares with, so forms sent to it are recognised here.
    setTag(kTagHallItems);
    kit::addCutImage(getBgNode(), CutImage::kCommonBackdrop, kit::kDesignCenter);
    m_itemsBar = kit::add(getContentNode(), ItemsBar::create(), {0, 0});
    return true;
}

void HallItemsLayer::didPause() {
    m_itemsBar->didPause();
}

void HallItemsLayer::didResume() {
    m_itemsBar->didResume();
}

int HallItemsLayer::updateForm(uint32_t tag, uint32_t sub, uint32_t, uint32_t, const void*) {
    if (tag == kTagHallItems && sub == kFormLineup) m_itemsBar->setGuideLineUpEvent();
    return 0;
}
