/*
 * Draws the stencil between beginMask() and endMask(), then the node's own contents, and pops the
 * clip last. A stencil without a parent enters and leaves the scene along with this node; one that
 * has a parent is still drawn here, but its entering and leaving are left alone.
 */
#include "stage/scene/ClippingNode.h"

#include "stage/render/Renderer.h"

namespace stage {

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = stage::create<ClippingNode>();
    node->setStencil(stencil);
    return node;
}

void ClippingNode::setStencil(Node* stencil) {
    if (drivesStencil()) m_stencil->exitScene();
    m_stencil = stencil;
    if (drivesStencil() && isRunning()) m_stencil->enterScene();
}

void ClippingNode::onEnter() {
    if (drivesStencil()) m_stencil->enterScene();
}

void ClippingNode::onExit() {
    if (drivesStencil()) m_stencil->exitScene();
}

void ClippingNode::drawContents(Renderer& renderer, const DrawState& state) {
    renderer.beginMask(m_inverted, m_alphaThreshold);
    if (m_stencil) m_stencil->drawTree(renderer, state.transform, color::kWhite);
    renderer.endMask();
    Node::drawContents(renderer, state);
    renderer.popClip();
}

}  // namespace stage
