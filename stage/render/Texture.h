// A picture that can be drawn. It reaches the graphics card only when it is first drawn.
#pragma once

#include <cstddef>
#include <string>

#include "stage/base/Geometry.h"
#include "stage/base/Ref.h"
#include "stage/render/Image.h"

namespace stage {

class Texture : public Ref {
public:
    // The name is the picture's file name, by which a node showing it can be found.
    static Texture* create(Image image, std::string name = {});
    // From the bytes of a PNG or JPEG file; null when they do not decode.
    static Texture* createWithData(const void* bytes, size_t size, std::string name = {});
    // Through the director's texture cache; null when the file is missing.
    static Texture* load(const std::string& file);

    Texture(Image image, std::string name);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture() override;

    const std::string& getName() const { return m_name; }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    Size getContentSize() const { return {m_width, m_height}; }
    Rect getRect() const { return {Vec2(), getContentSize()}; }

    // For the renderer; these need the GL context. bind() fails for a texture uploaded to an earlier context.
    bool bind();
    void replaceRegion(int x, int y, Image image);
    static void forgetContext();

private:
    std::string m_name;
    int m_width;
    int m_height;
    Image m_pending;
    unsigned m_handle = 0;
    unsigned m_context = 0;

    static inline unsigned sm_context = 1;
};

}  // namespace stage
