#include "framework/image/RZImageManager.h"

#include "io/RZEncrypt.h"
#include "io/RZFileLocation.h"
#include "io/RZFileReader.h"
#include "stage/app/Director.h"
#include "stage/base/Log.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Sprite.h"
#include "stage/scene/SpriteBatchNode.h"

using namespace stage;

namespace engine {

namespace {

Texture* readTexture(const std::string& name, bool scrambled) {
    const auto file = rzio::RZFileReader::open(RZFileLocation::findPicture(name), false);
    if (!file) return nullptr;

    uint8_t* bytes = file->getBuff()->getBuff();
    if (scrambled) rzio::RZEncrypt::simDecrypt(bytes, file->getDataSize());
    return Texture::createWithData(bytes, static_cast<size_t>(file->getDataSize()), name);
}

}  // namespace

std::unique_ptr<RZImageManager> RZImageManager::sm_manager;

void RZImageManager::init() {
    if (!sm_manager) sm_manager = std::make_unique<RZImageManager>();
}

void RZImageManager::destroy() {
    sm_manager.reset();
}

Texture* RZImageManager::loadTexture(Cache& cache, const std::string& name, bool scrambled, bool /*flag*/) {
    if (Texture* cached = cache.at(name)) return cached;
    // Records say "no picture" with an empty name.
    if (name.empty()) return nullptr;

    Texture* texture = readTexture(name, scrambled);
    if (texture) {
        cache.insert(name, texture);
    } else {
        Director::getInstance()->getTextureCache()->reportMissing(name);
    }
    return texture;
}

Texture* RZImageManager::loadImage(const std::string& name, bool scrambled, bool flag) {
    return loadTexture(m_sceneCache, name, scrambled, flag);
}

Sprite* RZImageManager::getSprite(const std::string& name, bool scrambled, bool flag) {
    Texture* texture = loadImage(name, scrambled, flag);
    if (!texture) stage::log("===== Image %s is not exist!", name.c_str());
    return Sprite::createWithTexture(texture);
}

Sprite* RZImageManager::getSprite(const std::string& name, const Rect& rect, bool scrambled, bool flag) {
    return Sprite::createWithTexture(loadImage(name, scrambled, flag), rect);
}

SpriteBatchNode* RZImageManager::getSpriteBatchNode(const std::string& name, bool scrambled, bool flag) {
    return getSpriteBatchNode(name, SpriteBatchNode::kDefaultCapacity, scrambled, flag);
}

SpriteBatchNode* RZImageManager::getSpriteBatchNode(const std::string& name, long capacity, bool scrambled, bool flag) {
    return SpriteBatchNode::createWithTexture(loadImage(name, scrambled, flag), capacity);
}

Sprite* RZImageManager::getGlobalSprite(const std::string& name, bool scrambled, bool flag) {
    return Sprite::createWithTexture(loadTexture(m_globalCache, name, scrambled, flag));
}

Sprite* RZImageManager::getGlobalSprite(const std::string& name, const Rect& rect, bool scrambled, bool flag) {
    return Sprite::createWithTexture(loadTexture(m_globalCache, name, scrambled, flag), rect);
}

SpriteBatchNode* RZImageManager::getGlobalBatchNode(const std::string& name, bool scrambled, bool flag) {
    return getGlobalBatchNode(name, SpriteBatchNode::kDefaultCapacity, scrambled, flag);
}

SpriteBatchNode* RZImageManager::getGlobalBatchNode(const std::string& name, long capacity, bool scrambled, bool flag) {
    return SpriteBatchNode::createWithTexture(loadTexture(m_globalCache, name, scrambled, flag), capacity);
}

}  // namespace engine
