/*
 * Looks a name up among the added textures, then the loaded ones, and only then reads the file.
 * Failures are not remembered, so another load() of a missing file reads and reports again.
 */
#include "stage/render/TextureCache.h"

#include "stage/base/Files.h"
#include "stage/base/Log.h"
#include "stage/render/Texture.h"

namespace stage {

Texture* TextureCache::load(const std::string& file) {
    if (file.empty()) return nullptr;
    if (Texture* texture = m_added.at(file)) return texture;
    if (Texture* texture = m_loaded.at(file)) return texture;

    std::optional<std::string> bytes = Files::read(Files::findUpdatable(file));
    Texture* texture = bytes ? Texture::createWithData(std::move(*bytes), file) : nullptr;
    if (texture) {
        m_loaded.insert(file, texture);
    } else {
        reportMissing(file);
    }
    return texture;
}

void TextureCache::add(const std::string& file, Texture* texture) {
    m_added.insert(file, texture);
}

void TextureCache::removeUnused() {
    for (const std::string& file : m_loaded.keys()) {
        // A count of 1 is the map's own reference. Added textures are not looked at here, used or
        // not.
        if (m_loaded.at(file)->getReferenceCount() == 1) m_loaded.erase(file);
    }
}

void TextureCache::clear() {
    m_added.clear();
    m_loaded.clear();
}

void TextureCache::reportMissing(const std::string& file) const {
    log("Missing picture: %s", file.c_str());
    if (m_onMissing) m_onMissing(file);
}

}  // namespace stage
