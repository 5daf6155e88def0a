/*
 * Puts the mock panel at half the design width, half its own height below the top; without a panel
 * the layer still initialises.
 */
#include "test/scene/TestLayerTwo.h"

#include "test/scene/TestInfoNode.h"
#include "ui/common/layout/Builders.h"

bool TestLayerTwo::init() {
    if (!RZDrawLayer::init()) return false;
    TestInfoNode* panel = TestInfoNode::create();
    if (!panel) return true;
    panel->setPosition(kit::kDesignWidth / 2, kit::kDesignHeight - panel->getContentSize().height / 2);
    addContentNode(panel);
    return true;
}
