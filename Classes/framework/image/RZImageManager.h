// Turns picture files into textures, once each. The scene cache is emptied between scenes; the global cache lasts.
// Every getter gives null for a file that is missing or is no picture; `flag` has no effect.
#pragma once

#include "stage/base/Geometry.h"
#include "stage/base/RefMap.h"

#include <memory>
#include <string>

namespace stage {
class Sprite;
class SpriteBatchNode;
class Texture;
}  // namespace stage

namespace engine {

class RZImageManager {
public:
    static void init();
    static void destroy();
    static RZImageManager* getManager() { return sm_manager.get(); }

    stage::Texture* loadImage(const std::string& name, bool scrambled, bool flag);

    // A rectangle counts from the picture's top left corner.
    stage::Sprite* getSprite(const std::string& name, bool scrambled, bool flag);
    stage::Sprite* getSprite(const std::string& name, const stage::Rect& rect, bool scrambled, bool flag);
    stage::SpriteBatchNode* getSpriteBatchNode(const std::string& name, bool scrambled, bool flag);
    stage::SpriteBatchNode* getSpriteBatchNode(const std::string& name, long capacity, bool scrambled, bool flag);

    stage::Sprite* getGlobalSprite(const std::string& name, bool scrambled, bool flag);
    stage::Sprite* getGlobalSprite(const std::string& name, const stage::Rect& rect, bool scrambled, bool flag);
    stage::SpriteBatchNode* getGlobalBatchNode(const std::string& name, bool scrambled, bool flag);
    stage::SpriteBatchNode* getGlobalBatchNode(const std::string& name, long capacity, bool scrambled, bool flag);

    // A texture lives on while a sprite shows it.
    void unloadAllImage() { m_sceneCache.clear(); }
    void unloadAllGlobalImage() { m_globalCache.clear(); }

private:
    using Cache = stage::RefMap<std::string, stage::Texture>;

    static stage::Texture* loadTexture(Cache& cache, const std::string& name, bool scrambled, bool flag);

    static std::unique_ptr<RZImageManager> sm_manager;

    Cache m_sceneCache;
    Cache m_globalCache;
};

}  // namespace engine
