/*
 * Keeps the node list in a fixed order, the stretched background at index 0 and the fitted content
 * at index 1, which the getters rely on. The methods that add nodes create these two first when
 * the list is empty, so a custom node can't take either place. The touch conversions use the same
 * two scale types as the nodes, so a touch maps to the coordinates its target was laid out in.
 */
#include "framework/scene/RZDrawLayer.h"

#include "framework/scene/Placement.h"
#include "stage/app/Director.h"

using namespace stage;

bool RZDrawLayer::init() {
    if (!Node::init()) return false;

    const Size window = Director::getInstance()->getWinSize();
    setAnchorPoint(kAnchorMiddle);
    setContentSize(window);
    setPosition(window.center());

    // A repeated `init` keeps the existing nodes and what was added to them.
    if (m_nodes.empty()) {
        attachNode(Node::create(), kScaleStretch);
        attachNode(Node::create(), kScaleFit);
    }

    setLayerAniType(kAniScaleBig);
    setLayerAniStartPos(getPosition());
    setLayerAniDestPos(getPosition());
    setLayerMoveAniValid(false);
    return true;
}

void RZDrawLayer::attachNode(Node* node, ScaleType type) {
    m_nodes.push_back(node);
    configNode(node, type);
    addChild(node);
}

void RZDrawLayer::ensureStandardNodes() {
    // The qualified call runs this class's `init` even where a subclass overrides it.
    if (m_nodes.empty()) RZDrawLayer::init();
}

void RZDrawLayer::addBgNode(Node* node) {
    if (!node) return;
    ensureStandardNodes();
    getBgNode()->addChild(node);
}

void RZDrawLayer::addContentNode(Node* node) {
    if (!node) return;
    ensureStandardNodes();
    getContentNode()->addChild(node);
}

void RZDrawLayer::addCustomNode(Node* node, ScaleType type) {
    if (!node) return;
    ensureStandardNodes();
    attachNode(node, type);
}

Vec2 RZDrawLayer::touchPToBgP(const Vec2& point) const {
    return touchPToScaleP(point, kScaleStretch);
}

Vec2 RZDrawLayer::touchPToContentP(const Vec2& point) const {
    return touchPToScaleP(point, kScaleFit);
}
