// Pictures and frame animations.
#include "framework/RZEngine.h"

#include "framework/image/RZFragImage.h"
#include "framework/image/RZFrameAniManager.h"
#include "framework/image/RZImageManager.h"

using namespace stage;

namespace engine {

// The manager does the loading and caching; this class holds no picture state. The defaults for
// `scrambled` and `flag` stand in the header, so a change there reaches callers without an edit
// here.
Texture* RZEngine::loadImage(const std::string& name, bool scrambled, bool flag) {
    return RZImageManager::getManager()->loadImage(name, scrambled, flag);
}

void RZEngine::unloadAllImage() {
    // The last scene control may outlive the managers.
    if (RZImageManager* images = RZImageManager::getManager()) images->unloadAllImage();
}

// Needs a living manager, unlike `unloadAllImage`, so call it before `destroy`.
void RZEngine::unloadAllGlobalImage() {
    RZImageManager::getManager()->unloadAllGlobalImage();
}

Sprite* RZEngine::getSprite(const std::string& name, bool scrambled, bool flag) {
    return RZImageManager::getManager()->getSprite(name, scrambled, flag);
}

// The rectangle goes to the manager unchanged and is the only difference from the form above.
Sprite* RZEngine::getSprite(const std::string& name, const Rect& rect, bool scrambled, bool flag) {
    return RZImageManager::getManager()->getSprite(name, rect, scrambled, flag);
}

SpriteBatchNode* RZEngine::getSpriteBatchNode(const std::string& name, bool scrambled, bool flag) {
    return RZImageManager::getManager()->getSpriteBatchNode(name, scrambled, flag);
}

// Neither form has default arguments, so their number picks the overload: three arguments mean no
// capacity, four mean that the second one is the capacity.
SpriteBatchNode* RZEngine::getSpriteBatchNode(const std::string& name, long capacity, bool scrambled, bool flag) {
    return RZImageManager::getManager()->getSpriteBatchNode(name, capacity, scrambled, flag);
}

// The global forms mirror the ones above but ask for the cache that `unloadAllGlobalImage`
// empties, so these pictures stay when a scene clears its own.
Sprite* RZEngine::getGlobalSprite(const std::string& name, bool scrambled, bool flag) {
    return RZImageManager::getManager()->getGlobalSprite(name, scrambled, flag);
}

Sprite* RZEngine::getGlobalSprite(const std::string& name, const Rect& rect, bool scrambled, bool flag) {
    return RZImageManager::getManager()->getGlobalSprite(name, rect, scrambled, flag);
}

SpriteBatchNode* RZEngine::getGlobalBatchNode(const std::string& name, bool scrambled, bool flag) {
    return RZImageManager::getManager()->getGlobalBatchNode(name, scrambled, flag);
}

// As with the scene's batch nodes, a fourth argument is what selects the form with a capacity.
SpriteBatchNode* RZEngine::getGlobalBatchNode(const std::string& name, long capacity, bool scrambled, bool flag) {
    return RZImageManager::getManager()->getGlobalBatchNode(name, capacity, scrambled, flag);
}

// Made directly by its own class, without a call to the image manager at this level.
RZFragImage* RZEngine::getFragImage(const std::string& name, int rows, int cols) {
    return RZFragImage::create(name, rows, cols);
}

RZFrameAni* RZEngine::createFrameAni(const std::string& name, float frameWidth, float frameHeight, bool flag) {
    return RZFrameAniManager::getManager()->createFrameAni(name, frameWidth, frameHeight, flag);
}

// The first two sizes are those of a frame in the strip, the last two those at which it is shown.
// All four are floats, so the compiler will not notice a swapped pair.
RZFrameAni* RZEngine::createFrameAni(const std::string& name, float frameWidth, float frameHeight, float shownWidth,
                                     float shownHeight, bool flag) {
    return RZFrameAniManager::getManager()->createFrameAni(name, frameWidth, frameHeight, shownWidth, shownHeight,
                                                           flag);
}

RZFrameAni* RZEngine::getFrameAni(uint32_t id) {
    return RZFrameAniManager::getManager()->getFrameAni(id);
}

// The animation is registered until this call; afterwards its id should no longer be used for
// `getFrameAni`.
void RZEngine::destroyFrameAni(uint32_t id) {
    RZFrameAniManager::getManager()->destroyFrameAni(id);
}

// Needs the animation manager, so it must come before `destroy`.
void RZEngine::destroyAllFrameAni() {
    RZFrameAniManager::getManager()->destroyAllFrameAni();
}

}  // namespace engine
