// A parent for sprites that share one texture. The renderer batches such a run by itself.
#pragma once

#include "stage/render/Texture.h"
#include "stage/scene/Node.h"

namespace stage {

class SpriteBatchNode : public Node {
public:
    static constexpr long kDefaultCapacity = 29;

    // Null without a texture. The capacity is a hint; any number of sprites may be added.
    static SpriteBatchNode* createWithTexture(Texture* texture, long /*capacity*/ = kDefaultCapacity) {
        return texture ? autoreleased(new SpriteBatchNode(texture)) : nullptr;
    }
    explicit SpriteBatchNode(Texture* texture) : m_texture(texture) {}

private:
    // Held, so that the texture stays loaded as long as the batch.
    RefPtr<Texture> m_texture;
};

}  // namespace stage
