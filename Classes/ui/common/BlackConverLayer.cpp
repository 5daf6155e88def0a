/*
 * Builds the layer from one screen-cover picture, centred on the design area and added as a
 * background node.
 */
#include "ui/common/BlackConverLayer.h"

#include "framework/image/CutImage.h"
#include "framework/scene/Placement.h"

bool BlackConverLayer::init() {
    if (!RZDrawLayer::init()) return false;
    CutImage* cover = CutImage::create(CutImage::kScreenCover);
    cover->setPosition(getDesignSize().center());
    addBgNode(cover);
    return true;
}
