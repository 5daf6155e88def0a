// Shows its children only where a stencil node draws, or only where it does not. Touches are not affected.
#pragma once

#include "stage/scene/Node.h"

namespace stage {

class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr);

    // The stencil is placed like a child, but is none.
    void setStencil(Node* stencil);
    void setInverted(bool inverted) { m_inverted = inverted; }
    // Below 1, only the stencil's pixels with an alpha above the threshold count. At 1, the default, all do.
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }

    void onEnter() override;
    void onExit() override;

protected:
    void drawContents(Renderer& renderer, const DrawState& state) override;

private:
    bool drivesStencil() const { return m_stencil && !m_stencil->getParent(); }

    RefPtr<Node> m_stencil;
    bool m_inverted = false;
    float m_alphaThreshold = 1;
};

}  // namespace stage
