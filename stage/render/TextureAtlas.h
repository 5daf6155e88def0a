// Small pictures share a few large textures, so that a screen of them is drawn in a few calls rather than one each:
// each call costs the software renderer far more than the quads in it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "stage/base/Geometry.h"
#include "stage/base/Ref.h"
#include "stage/base/RefPtr.h"

namespace stage {

class Texture;

// One large texture, filled in shelves: rows of pictures of about one height, each keeping the rest of its row free
// for pictures that come later. A picture's room is given back when it goes.
class TextureSheet : public Ref {
public:
    static constexpr int kSide = 2048;
    // Around each picture, a copy of its edge, so that blending texels at the edge never takes in a neighbour's.
    static constexpr int kGutter = 1;

    struct Room {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    explicit TextureSheet(unsigned atlas);
    ~TextureSheet() override;

    // Room for a picture of this size with its gutter; nothing when the sheet has none.
    std::optional<Room> reserve(int width, int height);
    void release(const Room& room);
    // Writes premultiplied pixels of the room's picture, with its gutter. Needs the GL context.
    void paste(const Room& room, const uint8_t* pixels);

    bool isEmpty() const { return m_occupants == 0; }
    Texture* getTexture() const { return m_texture; }
    // Which atlas, and so which GL context, the sheet was made for.
    unsigned getAtlas() const { return m_atlas; }

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        std::vector<std::pair<int, int>> spans;  // Left edge and width of each picture, from the left.
    };

    static std::optional<int> findGap(const Shelf& shelf, int width);

    RefPtr<Texture> m_texture;
    unsigned m_atlas;
    std::vector<Shelf> m_shelves;  // From the top.
    int m_occupants = 0;
    std::vector<uint8_t> m_edge;  // One side of a gutter at a time.
};

class TextureAtlas {
public:
    struct Place {
        Texture* texture = nullptr;  // Null when the picture cannot be drawn.
        Vec2 origin;                 // Of the picture in it, in pixels from its top left corner.
    };

    TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // Whether a picture of this size may share a sheet.
    static bool fits(int width, int height);
    // What to draw the texture from: a sheet, where it is given room on its first draw, or the texture itself.
    Place place(Texture* texture);
    // Whether some pictures have room on a sheet but their pixels are not there yet.
    bool hasPending() const { return !m_pending.empty(); }
    // Waits for their pixels and writes them. Before the frame's draws, so that no sheet is written while the GL
    // still draws from it.
    void uploadPending();
    // Makes an empty sheet ready unless there is one, for a frame that has time to spare.
    void prepareSpare();
    // Drops sheets that hold no picture any more, but one.
    void trim();

private:
    unsigned m_serial;
    std::vector<RefPtr<TextureSheet>> m_sheets;
    std::vector<RefPtr<Texture>> m_pending;

    static inline unsigned sm_atlases = 0;
};

}  // namespace stage
