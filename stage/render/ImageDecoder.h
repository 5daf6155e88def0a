// Decodes pictures on a few threads of its own, so that a screen which shows many of them does not decode them one
// after another on the main thread in the frame that opens it.
#pragma once

#include <future>
#include <optional>
#include <string>
#include <utility>

#include "stage/render/Image.h"

namespace stage {

// A picture whose size is known from its header while its pixels are still being decoded.
struct DecodingImage {
    int width = 0;
    int height = 0;
    // Alpha comes premultiplied, ready for a texture. Nothing when the bytes do not decode after all.
    std::shared_future<std::optional<Image>> pixels;
};

class ImageDecoder {
public:
    // Nothing for bytes that are no picture. A picture whose header gives no size here is decoded at once.
    static std::optional<DecodingImage> start(std::string bytes);

    // The size in a PNG's or a JPEG's header.
    static std::optional<std::pair<int, int>> readSize(const void* bytes, size_t size);
};

}  // namespace stage
