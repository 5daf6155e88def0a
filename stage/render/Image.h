// A picture in memory: decoded from a file's bytes, or captured from the window.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "stage/base/Color.h"

namespace stage {

// Rows run from the top; alpha is not premultiplied.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color4 fill = {});

    // PNG or JPEG, recognised by content. Nothing for any other bytes.
    static std::optional<Image> decode(const void* bytes, size_t size);
    bool savePng(const std::string& path) const;

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    bool isEmpty() const { return m_bytes.empty(); }
    Color4 getPixel(int x, int y) const;
    void setPixel(int x, int y, Color4 color);
    // Four bytes to a pixel: red, green, blue, alpha.
    uint8_t* data() { return m_bytes.data(); }
    const uint8_t* data() const { return m_bytes.data(); }

    void flipVertically();
    void premultiplyAlpha();

private:
    int getPitch() const;

    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_bytes;
};

}  // namespace stage
