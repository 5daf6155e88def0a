#include "stage/render/TextureAtlas.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "stage/render/Texture.h"

namespace stage {
namespace {

// Bars and frames as wide as the screen fit; backdrops and large art keep textures of their own, as one of them
// would take much of a sheet.
constexpr int kLargestSide = 1024;
constexpr int kLargestArea = 256 * 1024;
// Shelves are made in steps of this height, so that pictures of nearly one height share them.
constexpr int kShelfStep = 8;
constexpr size_t kPixelSize = 4;

int roundUp(int value, int step) {
    return (value + step - 1) / step * step;
}

// A new shelf is better than a much taller one: that wastes what lies above the picture for the whole row.
bool suits(int shelfHeight, int height) {
    return shelfHeight >= height && shelfHeight <= roundUp(height + height / 4, kShelfStep);
}

}  // namespace

TextureSheet::TextureSheet(unsigned atlas)
    : m_texture(makeRef<Texture>(kSide, kSide, Texture::Contents::Undefined)), m_atlas(atlas) {}

TextureSheet::~TextureSheet() = default;

std::optional<int> TextureSheet::findGap(const Shelf& shelf, int width) {
    int left = 0;
    for (const auto& [x, spanWidth] : shelf.spans) {
        if (x - left >= width) return left;
        left = x + spanWidth;
    }
    if (kSide - left >= width) return left;
    return std::nullopt;
}

std::optional<TextureSheet::Room> TextureSheet::reserve(int width, int height) {
    width += 2 * kGutter;
    height += 2 * kGutter;
    if (width > kSide || height > kSide) return std::nullopt;
    Shelf* best = nullptr;
    int bestX = 0;
    // The lowest shelf that holds it; one much taller only once there is no room for a new shelf.
    const auto findShelf = [&](bool anyHeight) {
        for (Shelf& shelf : m_shelves) {
            // An empty shelf takes any picture it can hold.
            const bool fits = shelf.spans.empty() || anyHeight || suits(shelf.height, height);
            if (shelf.height < height || !fits || (best && best->height <= shelf.height)) continue;
            if (const std::optional<int> x = findGap(shelf, width)) {
                best = &shelf;
                bestX = *x;
            }
        }
    };
    findShelf(false);
    if (!best) {
        const int top = m_shelves.empty() ? 0 : m_shelves.back().top + m_shelves.back().height;
        const int shelfHeight = std::min(roundUp(height, kShelfStep), kSide - top);
        if (shelfHeight >= height) best = &m_shelves.emplace_back(Shelf{top, shelfHeight, {}});
    }
    if (!best) findShelf(true);
    if (!best) return std::nullopt;
    const auto at = std::ranges::lower_bound(best->spans, std::pair(bestX, 0));
    best->spans.insert(at, {bestX, width});
    ++m_occupants;
    return Room{bestX, best->top, width, height};
}

void TextureSheet::release(const Room& room) {
    const auto shelf = std::ranges::find(m_shelves, room.y, &Shelf::top);
    if (shelf == m_shelves.end()) return;
    const auto span = std::ranges::find(shelf->spans, room.x, &std::pair<int, int>::first);
    if (span == shelf->spans.end()) return;
    shelf->spans.erase(span);
    --m_occupants;
    while (!m_shelves.empty() && m_shelves.back().spans.empty()) m_shelves.pop_back();
}

// The picture in one write, straight from its pixels, and each side of the gutter in one more: a copy of the whole
// picture would cost more, as the first writes to fresh memory are what takes the time.
void TextureSheet::paste(const Room& room, const uint8_t* pixels) {
    static_assert(kGutter == 1);
    if (!m_texture->bind()) return;
    const int width = room.width - 2;
    const int height = room.height - 2;
    const auto write = [&](int x, int y, int columns, int rows, const void* from) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, room.x + x, room.y + y, columns, rows, GL_RGBA, GL_UNSIGNED_BYTE, from);
    };
    write(1, 1, width, height, pixels);

    const auto pixel = [&](int x, int y) { return pixels + (static_cast<size_t>(y) * width + x) * kPixelSize; };
    m_edge.resize(static_cast<size_t>(std::max(room.width, height)) * kPixelSize);
    for (const int y : {0, height - 1}) {
        std::memcpy(m_edge.data(), pixel(0, y), kPixelSize);
        std::memcpy(m_edge.data() + kPixelSize, pixel(0, y), static_cast<size_t>(width) * kPixelSize);
        std::memcpy(m_edge.data() + (room.width - 1) * kPixelSize, pixel(width - 1, y), kPixelSize);
        write(0, y == 0 ? 0 : room.height - 1, room.width, 1, m_edge.data());
    }
    for (const int x : {0, width - 1}) {
        for (int y = 0; y < height; ++y) std::memcpy(m_edge.data() + y * kPixelSize, pixel(x, y), kPixelSize);
        write(x == 0 ? 0 : room.width - 1, 1, 1, height, m_edge.data());
    }
}

TextureAtlas::TextureAtlas() : m_serial(++sm_atlases) {}

bool TextureAtlas::fits(int width, int height) {
    return width <= kLargestSide && height <= kLargestSide && width * height <= kLargestArea;
}

TextureAtlas::Place TextureAtlas::place(Texture* texture) {
    if (const TextureSheet* sheet = texture->getSheet()) {
        // Its pixels went to the sheet of an earlier GL context, and are gone with it.
        if (sheet->getAtlas() != m_serial) return {};
        const TextureSheet::Room& room = texture->getRoomOnSheet();
        return {sheet->getTexture(), Vec2(room.x + TextureSheet::kGutter, room.y + TextureSheet::kGutter)};
    }
    if (!texture->canShareASheet()) return {texture, {}};
    for (;;) {
        for (const RefPtr<TextureSheet>& sheet : m_sheets) {
            if (const auto room = sheet->reserve(texture->getWidth(), texture->getHeight())) {
                texture->placeOnSheet(sheet, *room);
                m_pending.emplace_back(texture);
                return place(texture);
            }
        }
        m_sheets.push_back(makeRef<TextureSheet>(m_serial));
    }
}

void TextureAtlas::uploadPending() {
    for (const RefPtr<Texture>& texture : m_pending) {
        TextureSheet* sheet = texture->getSheet();
        const TextureSheet::Room& room = texture->getRoomOnSheet();
        const bool hasPixels =
            texture->usePixels([&](const void* pixels) { sheet->paste(room, static_cast<const uint8_t*>(pixels)); });
        // One that does not decode draws nothing, as it would on its own.
        if (!hasPixels) {
            const std::vector<uint8_t> clear(static_cast<size_t>(texture->getWidth()) * texture->getHeight() *
                                             kPixelSize);
            sheet->paste(room, clear.data());
        }
    }
    m_pending.clear();
}

// A new sheet costs the software renderer the time to clear 16 MB, 10 ms or more: a screen that opens should not
// wait for it.
void TextureAtlas::prepareSpare() {
    if (std::ranges::any_of(m_sheets, &TextureSheet::isEmpty)) return;
    m_sheets.push_back(makeRef<TextureSheet>(m_serial));
    m_sheets.back()->getTexture()->bind();
}

void TextureAtlas::trim() {
    bool kept = false;
    std::erase_if(m_sheets,
                  [&](const RefPtr<TextureSheet>& sheet) { return sheet->isEmpty() && std::exchange(kept, true); });
}

}  // namespace stage
