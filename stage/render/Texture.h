// A picture that can be drawn. It reaches the graphics card only when it is first drawn.
#pragma once

#include <cstddef>
#include <functional>
#include <future>
#include <optional>
#include <string>

#include "stage/base/Geometry.h"
#include "stage/base/Ref.h"
#include "stage/base/RefPtr.h"
#include "stage/render/Image.h"
#include "stage/render/ImageDecoder.h"
#include "stage/render/TextureAtlas.h"

namespace stage {

class Texture : public Ref {
public:
    // The name is the picture's file name, by which a node showing it can be found.
    static Texture* create(Image image, std::string name = {});
    // Drawing it waits for the pixels. When they do not decode after all, it draws nothing and is reported missing.
    static Texture* create(DecodingImage image, std::string name = {});
    // From the bytes of a PNG or JPEG file, decoded in the background; null when they are no picture.
    static Texture* createWithData(const void* bytes, size_t size, std::string name = {});
    static Texture* createWithData(std::string bytes, std::string name = {});
    // Through the director's texture cache; null when the file is missing.
    static Texture* load(const std::string& file);

    Texture(Image image, std::string name);
    Texture(DecodingImage image, std::string name);
    enum class Contents { Clear, Undefined };
    // For replaceRegion() to fill. No pixels of it are kept or made ready in memory.
    Texture(int width, int height, Contents contents = Contents::Clear);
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
    // Whether bind() has pixels to upload; whether it can upload them without waiting for them to decode.
    bool awaitsUpload() const;
    bool isReadyToUpload() const;
    void replaceRegion(int x, int y, Image image);
    static void forgetContext();

    // For the atlas. Whether it may yet be drawn from a sheet: it is small and its pixels have gone nowhere.
    bool canShareASheet() const;
    void placeOnSheet(TextureSheet* sheet, const TextureSheet::Room& room);
    TextureSheet* getSheet() const { return m_sheet; }
    const TextureSheet::Room& getRoomOnSheet() const { return m_room; }
    // Hands the pixels, premultiplied, to `use` once and lets them go; false when there are none. A picture whose
    // pixels do not decode is reported missing.
    bool usePixels(const std::function<void(const void* pixels)>& use);

private:
    bool upload();
    void createHandle(const void* pixels);

    std::string m_name;
    int m_width;
    int m_height;
    Image m_pending;
    std::shared_future<std::optional<Image>> m_decoding;
    bool m_blank = false;
    bool m_clear = true;  // of a blank one
    RefPtr<TextureSheet> m_sheet;
    TextureSheet::Room m_room;
    unsigned m_handle = 0;
    unsigned m_context = 0;

    static inline unsigned sm_context = 1;
};

}  // namespace stage
