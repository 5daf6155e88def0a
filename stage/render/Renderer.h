// Draws textured quads with OpenGL ES 2, the quads with the same texture and blending in one call where nothing drawn
// in between overlaps them. A frame is sent to the GL only at its end, once the pictures it takes in are in.
#pragma once

#include <memory>
#include <vector>

#include "stage/base/RefPtr.h"
#include "stage/render/DrawState.h"
#include "stage/render/Image.h"
#include "stage/render/TextureAtlas.h"

namespace stage {

class GlyphAtlas;
class ShaderProgram;
class Texture;

// Lives only while its GL context does.
class Renderer {
public:
    struct Statistics {
        int drawCalls = 0;
        int quads = 0;
        float area = 0;  // Square points filled; what lies on top of other things counts again.
    };

    Renderer();
    ~Renderer();

    // Shows a window of `size` points in the `viewport` pixels of the frame buffer.
    void beginFrame(Size size, const Rect& viewport);
    void endFrame();
    Image readFrame();

    // `source` is in the texture's pixels from its top left corner; a negative width or height mirrors it.
    // Without a texture the area is filled with the state's colour.
    void drawQuad(const DrawState& state, const Rect& area, Texture* texture = nullptr, const Rect& source = {});

    // Limits drawing to a rectangle, until popClip().
    void pushClip(const Transform& transform, const Rect& area);
    // What is drawn between these two is not shown; instead it limits drawing, until popClip(). Below a threshold of
    // 1, only pixels whose alpha is above it belong to the mask.
    void beginMask(bool inverted, float alphaThreshold);
    void endMask();
    void popClip();

    Vec2 getPixelsPerPoint() const {
        return {m_viewport.size.width / m_size.width, m_viewport.size.height / m_size.height};
    }
    GlyphAtlas& getGlyphAtlas() { return *m_glyphs; }
    // Of the last frame.
    const Statistics& getStatistics() const { return m_statistics; }

private:
    struct Vertex {
        Vec3 position;
        Vec2 texel;
        Color4 color;
    };
    struct Clip {
        Rect bounds;         // In points.
        unsigned masks = 0;  // One stencil bit for each mask in force.
    };

    // Quads that are drawn in one call. Its vertices keep their storage from frame to frame.
    struct Batch {
        RefPtr<Texture> texture;
        std::vector<Vertex> vertices;
        Rect bounds;  // In points, of all its quads.
        std::vector<Rect> quadBounds;
        bool covers = false;  // Whether it holds a quad whose bounds are unknown, one turned out of the plane.

        bool overlaps(const Rect& area) const;
    };

    // Where the clip or the mask changes, before a call.
    struct Change {
        size_t beforeBatch = 0;
        Clip clip;
        bool drawingMask = false;
        bool beginsMask = false;
        unsigned maskBit = 0;
        bool inverted = false;
        float alphaThreshold = 1;
    };

    Batch& findBatch(Texture* texture, const Rect& bounds, bool isFlat);
    // Quads after this join no call before it.
    void endRun();
    void changeClip();
    void execute();
    void apply(const Change& change);
    void uploadAheadOfView();
    // Within a screen of the clip.
    bool isNearView(const Rect& bounds) const;
    void uploadAhead(Texture* texture);

    std::unique_ptr<ShaderProgram> m_plainProgram;
    std::unique_ptr<ShaderProgram> m_maskProgram;
    std::unique_ptr<GlyphAtlas> m_glyphs;
    RefPtr<Texture> m_white;
    unsigned m_vertexBuffer = 0;
    unsigned m_indexBuffer = 0;

    Size m_size;
    Rect m_viewport;
    Transform m_camera;
    std::vector<Clip> m_clips;
    bool m_drawingMask = false;
    Statistics m_statistics;

    TextureAtlas m_atlas;
    std::vector<Batch> m_batches;
    size_t m_batchCount = 0;  // in use, of m_batches
    size_t m_runStart = 0;    // the first call that quads may still join
    std::vector<Change> m_changes;

    // Pictures just out of view, uploaded in a frame that uploads nothing else, so that scrolling them in costs no
    // frame more than the others.
    std::vector<RefPtr<Texture>> m_ahead;
    size_t m_aheadBytes = 0;
};

}  // namespace stage
