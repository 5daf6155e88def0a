#include "stage/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <utility>

#include "stage/render/ShaderProgram.h"
#include "stage/render/Texture.h"
#include "stage/text/GlyphAtlas.h"

namespace stage {
namespace {

constexpr size_t kQuadsPerBatch = 2048;
constexpr size_t kCornersPerQuad = 4;
constexpr std::array kCornersOfTriangles = {0, 1, 2, 2, 1, 3};
// How far back a quad looks for a call with its texture; the search costs more than it saves beyond this.
constexpr size_t kBatchesToLookBack = 64;
// About two large pictures, a millisecond or two for the software renderer to take in.
constexpr size_t kBytesAheadPerFrame = 4 << 20;
// Quads closer than this, in pixels, might share one once their corners are rounded.
constexpr float kSafePixels = 0.5f;

std::vector<uint16_t> makeIndices() {
    std::vector<uint16_t> indices;
    for (size_t quad = 0; quad < kQuadsPerBatch; ++quad) {
        for (const int corner : kCornersOfTriangles) indices.push_back(quad * kCornersPerQuad + corner);
    }
    return indices;
}

void describeAttribute(GLuint attribute, int count, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, stride, reinterpret_cast<void*>(offset));
}

int toPixel(float coordinate) {
    return static_cast<int>(std::lround(coordinate));
}

// With premultiplied colours, adding is blending with no alpha, so both modes share one GL state and one batch.
Color4 vertexColor(const DrawState& state) {
    Color4 color = premultiplied(state.color);
    if (state.blend == BlendMode::Additive) color.a = 0;
    return color;
}

// Exact for an upright quad; a turned one is taken to be clipped in the same proportion as its bounds.
float visibleArea(const Transform& transform, const Rect& area, const Rect& bounds, const Rect& clip) {
    if (bounds.isEmpty()) return 0;
    const auto areaOf = [](const Rect& rect) { return rect.size.width * rect.size.height; };
    const auto& m = transform.m;
    return std::abs(m[0] * m[5] - m[1] * m[4]) * areaOf(area) * areaOf(bounds.intersection(clip)) / areaOf(bounds);
}

}  // namespace

Renderer::Renderer()
    : m_plainProgram(std::make_unique<ShaderProgram>(ShaderProgram::Kind::Plain)),
      m_maskProgram(std::make_unique<ShaderProgram>(ShaderProgram::Kind::AlphaTested)),
      m_glyphs(std::make_unique<GlyphAtlas>()),
      m_white(makeRef<Texture>(Image(1, 1, color::kWhite), "")) {
    const std::vector<uint16_t> indices = makeIndices();
    glGenBuffers(1, &m_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(), GL_STATIC_DRAW);

    glGenBuffers(1, &m_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    describeAttribute(ShaderProgram::kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    describeAttribute(ShaderProgram::kTexel, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, texel));
    describeAttribute(ShaderProgram::kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteBuffers(1, &m_indexBuffer);
}

void Renderer::beginFrame(Size size, const Rect& viewport) {
    m_size = size;
    m_viewport = viewport;
    m_camera = Transform::camera(size);
    m_statistics = {};
    m_glyphs->trim();
    m_atlas.trim();
    m_batchCount = 0;
    m_runStart = 0;
    m_changes.clear();
    m_drawingMask = false;
    m_clips = {Clip{Rect(Vec2(), size)}};
    changeClip();
}

void Renderer::endFrame() {
    uploadAheadOfView();
    m_atlas.uploadPending();
    execute();
    for (size_t index = 0; index < m_batchCount; ++index) m_batches[index].texture.reset();
    m_batchCount = 0;
    m_ahead.clear();
    m_aheadBytes = 0;
}

// Only in a frame that takes in no other picture, so that a frame costs no more for them.
void Renderer::uploadAheadOfView() {
    if (m_atlas.hasPending()) return;
    for (size_t index = 0; index < m_batchCount; ++index) {
        if (m_batches[index].texture->awaitsUpload()) return;
    }
    if (m_ahead.empty()) m_atlas.prepareSpare();
    for (Texture* texture : m_ahead) {
        if (texture->canShareASheet()) {
            m_atlas.place(texture);
        } else {
            texture->bind();
        }
    }
}

void Renderer::uploadAhead(Texture* texture) {
    if (m_aheadBytes >= kBytesAheadPerFrame || !texture->isReadyToUpload()) return;
    if (std::ranges::any_of(m_ahead, [&](const RefPtr<Texture>& held) { return held.get() == texture; })) return;
    m_ahead.emplace_back(texture);
    m_aheadBytes += static_cast<size_t>(texture->getWidth()) * texture->getHeight() * 4;
}

bool Renderer::isNearView(const Rect& bounds) const {
    const Rect& view = m_clips.back().bounds;
    return bounds.intersectsRect({view.origin - Vec2(m_size.width, m_size.height), view.size + m_size * 2});
}

Image Renderer::readFrame() {
    Image image(toPixel(m_viewport.size.width), toPixel(m_viewport.size.height));
    glReadPixels(toPixel(m_viewport.origin.x), toPixel(m_viewport.origin.y), image.getWidth(), image.getHeight(),
                 GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    image.flipVertically();
    return image;
}

void Renderer::drawQuad(const DrawState& state, const Rect& area, Texture* texture, const Rect& source) {
    const Transform& transform = state.transform;
    if (area.isEmpty() || (state.color.a == 0 && !m_drawingMask)) return;
    const Rect bounds = transform.mapBounds(area);
    if (transform.isFlat() && !bounds.intersectsRect(m_clips.back().bounds)) {
        if (texture && isNearView(bounds)) uploadAhead(texture);
        return;
    }
    m_statistics.area += visibleArea(transform, area, bounds, m_clips.back().bounds);

    const TextureAtlas::Place place = m_atlas.place(texture ? texture : m_white.get());
    if (!place.texture) return;
    std::vector<Vertex>& vertices = findBatch(place.texture, bounds, transform.isFlat()).vertices;
    const Size pixels = place.texture->getContentSize();
    const Color4 color = vertexColor(state);
    const auto addCorner = [&](float x, float y, float sourceX, float sourceY) {
        vertices.push_back({transform.apply({x, y}),
                            {(place.origin.x + sourceX) / pixels.width, (place.origin.y + sourceY) / pixels.height},
                            color});
    };
    addCorner(area.getMinX(), area.getMinY(), source.getMinX(), source.getMaxY());
    addCorner(area.getMaxX(), area.getMinY(), source.getMaxX(), source.getMaxY());
    addCorner(area.getMinX(), area.getMaxY(), source.getMinX(), source.getMinY());
    addCorner(area.getMaxX(), area.getMaxY(), source.getMaxX(), source.getMinY());
}

// A quad may join an earlier call with its texture if none of the calls after that one overlaps it: where quads don't
// overlap, the order in which they are drawn changes no pixel. Lists and bars repeat a few pictures and a glyph page
// row after row, so this saves most of the calls, each of which costs the software renderer far more than the search.
Renderer::Batch& Renderer::findBatch(Texture* texture, const Rect& bounds, bool isFlat) {
    const Vec2 scale = getPixelsPerPoint();
    const Rect reach(bounds.origin - Vec2(kSafePixels / scale.x, kSafePixels / scale.y),
                     bounds.size + Size(2 * kSafePixels / scale.x, 2 * kSafePixels / scale.y));
    const auto joins = [&](const Batch& batch) {
        return batch.texture == texture && batch.vertices.size() < kQuadsPerBatch * kCornersPerQuad;
    };
    size_t found = m_batchCount;
    // One whose place is unknown can only join the last call.
    const size_t oldest =
        isFlat ? std::max(m_runStart, m_batchCount - std::min(m_batchCount, kBatchesToLookBack)) : m_runStart;
    for (size_t index = m_batchCount; index-- > oldest;) {
        const Batch& batch = m_batches[index];
        if (joins(batch)) {
            found = index;
            break;
        }
        if (!isFlat || batch.covers || batch.overlaps(reach)) break;
    }
    if (found == m_batchCount) {
        if (m_batchCount == m_batches.size()) m_batches.emplace_back();
        Batch& batch = m_batches[m_batchCount++];
        batch.texture = texture;
        batch.vertices.clear();
        batch.quadBounds.clear();
        batch.bounds = bounds;
        batch.covers = false;
    }
    Batch& batch = m_batches[found];
    const float left = std::min(batch.bounds.getMinX(), bounds.getMinX());
    const float bottom = std::min(batch.bounds.getMinY(), bounds.getMinY());
    batch.bounds = {left, bottom, std::max(batch.bounds.getMaxX(), bounds.getMaxX()) - left,
                    std::max(batch.bounds.getMaxY(), bounds.getMaxY()) - bottom};
    batch.quadBounds.push_back(bounds);
    batch.covers = batch.covers || !isFlat;
    return batch;
}

// The bounds of all quads together are enough to tell most calls apart; rows of a list overlap in them, not in
// their quads.
bool Renderer::Batch::overlaps(const Rect& area) const {
    if (!bounds.intersectsRect(area)) return false;
    return std::ranges::any_of(quadBounds, [&](const Rect& quad) { return quad.intersectsRect(area); });
}

void Renderer::endRun() {
    m_runStart = m_batchCount;
}

void Renderer::execute() {
    glViewport(toPixel(m_viewport.origin.x), toPixel(m_viewport.origin.y), toPixel(m_viewport.size.width),
               toPixel(m_viewport.size.height));
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    auto change = m_changes.begin();
    for (size_t index = 0; index < m_batchCount; ++index) {
        for (; change != m_changes.end() && change->beforeBatch == index; ++change) apply(*change);
        Batch& batch = m_batches[index];
        if (batch.vertices.empty() || !batch.texture->bind()) continue;
        const size_t quads = batch.vertices.size() / kCornersPerQuad;
        glBufferData(GL_ARRAY_BUFFER, batch.vertices.size() * sizeof(Vertex), batch.vertices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, quads * kCornersOfTriangles.size(), GL_UNSIGNED_SHORT, nullptr);
        ++m_statistics.drawCalls;
        m_statistics.quads += static_cast<int>(quads);
    }
    // Those after the last call, so that the GL is left as the frame ends.
    for (; change != m_changes.end(); ++change) apply(*change);
}

void Renderer::pushClip(const Transform& transform, const Rect& area) {
    if (!transform.isUpright()) {
        beginMask(false, 1);
        drawQuad({transform}, area);
        endMask();
        return;
    }
    m_clips.push_back({m_clips.back().bounds.intersection(transform.mapBounds(area)), m_clips.back().masks});
    changeClip();
}

void Renderer::beginMask(bool inverted, float alphaThreshold) {
    const unsigned bit = 1u << std::popcount(m_clips.back().masks);
    m_clips.push_back({m_clips.back().bounds, m_clips.back().masks | bit});
    m_drawingMask = true;
    endRun();
    m_changes.push_back({.beforeBatch = m_batchCount,
                         .clip = m_clips.back(),
                         .drawingMask = true,
                         .beginsMask = true,
                         .maskBit = bit,
                         .inverted = inverted,
                         .alphaThreshold = alphaThreshold});
}

void Renderer::endMask() {
    m_drawingMask = false;
    changeClip();
}

void Renderer::popClip() {
    m_clips.pop_back();
    changeClip();
}

void Renderer::changeClip() {
    endRun();
    m_changes.push_back({.beforeBatch = m_batchCount, .clip = m_clips.back(), .drawingMask = m_drawingMask});
}

void Renderer::apply(const Change& change) {
    if (change.beginsMask) {
        const unsigned bit = change.maskBit;
        glEnable(GL_STENCIL_TEST);
        glStencilMask(bit);
        glClearStencil(change.inverted ? bit : 0);
        glClear(GL_STENCIL_BUFFER_BIT);
        // Every pixel fails the test: it writes the bit and no colour.
        glStencilFunc(GL_NEVER, change.inverted ? 0 : bit, bit);
        glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
        if (change.alphaThreshold < 1) m_maskProgram->use(m_camera, change.alphaThreshold);
        return;
    }
    const auto& [bounds, masks] = change.clip;
    const Vec2 scale = getPixelsPerPoint();
    const int left = toPixel(m_viewport.origin.x + bounds.getMinX() * scale.x);
    const int bottom = toPixel(m_viewport.origin.y + bounds.getMinY() * scale.y);
    glScissor(left, bottom, toPixel(m_viewport.origin.x + bounds.getMaxX() * scale.x) - left,
              toPixel(m_viewport.origin.y + bounds.getMaxY() * scale.y) - bottom);
    if (change.drawingMask) return;

    m_plainProgram->use(m_camera);
    glStencilFunc(GL_EQUAL, masks, masks);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    if (masks == 0) glDisable(GL_STENCIL_TEST);
}

}  // namespace stage
