// Textures by file name, so that a picture is read and decoded once.
#pragma once

#include <functional>
#include <string>

#include "stage/base/RefMap.h"

namespace stage {

class Texture;

class TextureCache {
public:
    using MissingHandler = std::function<void(const std::string& file)>;

    // Null for an empty name; null and reported for a file that is missing or is no picture.
    Texture* load(const std::string& file);
    // Makes a texture answer to a file name.
    void add(const std::string& file, Texture* texture);
    // Drops the files' textures that nothing else holds. The director does this whenever the scene changes.
    void removeUnused();
    void clear();

    // Logs a missing picture and tells the handler. Code that reads pictures by itself reports here too.
    void reportMissing(const std::string& file) const;
    void setMissingHandler(MissingHandler handler) { m_onMissing = std::move(handler); }

private:
    RefMap<std::string, Texture> m_loaded;
    RefMap<std::string, Texture> m_added;
    MissingHandler m_onMissing;
};

}  // namespace stage
