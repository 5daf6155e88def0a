/*
 * Turns the SVG documents of a Picture into pixels and the pixels into PNG or JPEG bytes. render
 * draws each frame on a raster of its own and paints it into one large raster; tile copies a piece
 * out of a raster in the same way, through paint. The pixels are owned only through the cairo
 * context, and the surface is looked up from it when needed.
 */
#include "tools/content/draw/Raster.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <librsvg/rsvg.h>

namespace content {
namespace {

constexpr int kJpegQuality = 92;

}  // namespace

Raster::Raster(PictureSize size) : m_size(size), m_pen(nullptr, cairo_destroy) {
    // The context takes its own reference to the surface, so dropping this one leaves the pen as
    // the sole owner and both go together.
    cairo_surface_t* pixels = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height);
    m_pen.reset(cairo_create(pixels));
    cairo_surface_destroy(pixels);
}

std::optional<Raster> Raster::render(const Picture& picture, std::string& error) {
    const auto [width, height] = picture.frameSize;
    Raster whole({width * picture.strip.columns, height * picture.strip.rows});
    for (int index = 0; index < picture.strip.cells(); ++index) {
        Raster frame(picture.frameSize);
        if (!frame.drawSvg(picture.frames[index], error)) return std::nullopt;
        // With 3 columns, frame 4 goes to column 1, row 1: x is one frame width, y one frame
        // height.
        whole.paint(frame, index % picture.strip.columns * width, index / picture.strip.columns * height);
    }
    return whole;
}

bool Raster::drawSvg(const std::string& svg, std::string& error) {
    GError* failure = nullptr;
    if (RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &failure)) {
        const RsvgRectangle viewport{0, 0, static_cast<double>(m_size.width), static_cast<double>(m_size.height)};
        rsvg_handle_render_document(handle, pen(), &viewport, &failure);
        g_object_unref(handle);
    }
    // Loading and rendering both report through the same pointer, so this one test covers either
    // step failing.
    if (!failure) return true;
    error = failure->message;
    g_error_free(failure);
    return false;
}

void Raster::paint(const Raster& other, double x, double y, double scale) {
    cairo_save(pen());
    cairo_translate(pen(), x, y);
    cairo_scale(pen(), scale, scale);
    cairo_set_source_surface(pen(), other.surface(), 0, 0);
    cairo_paint(pen());
    cairo_restore(pen());
}

Raster Raster::tile(Grid grid, int index) const {
    const int column = index % grid.columns;
    const int row = index / grid.columns;
    // Both edges are computed from the whole width, so rounding leaves no gap or overlap: 100
    // pixels in 3 columns have edges 0, 33, 66 and 100, and tiles 33, 33 and 34 wide.
    const int left = m_size.width * column / grid.columns;
    const int top = m_size.height * row / grid.rows;
    Raster piece({m_size.width * (column + 1) / grid.columns - left, m_size.height * (row + 1) / grid.rows - top});
    piece.paint(*this, -left, -top);
    return piece;
}

std::string Raster::png() const {
    const auto append = [](void* bytes, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string bytes;
    cairo_surface_write_to_png_stream(surface(), append, &bytes);
    return bytes;
}

std::string Raster::jpeg() const {
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&encoder, &buffer, &length);
    encoder.image_width = m_size.width;
    encoder.image_height = m_size.height;
    encoder.input_components = 4;
    // Cairo keeps a pixel as one 32-bit word, which lies in memory as blue, green, red, alpha on a
    // little-endian machine. The encoder skips the fourth byte, so transparency is lost.
    encoder.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, kJpegQuality, TRUE);
    // Halved colour resolution would show as seams between the strips of a backdrop.
    encoder.comp_info[0].h_samp_factor = encoder.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&encoder, TRUE);
    // Cairo may still hold back drawing; it has to reach the memory before the rows are read
    // directly.
    cairo_surface_flush(surface());
    JSAMPROW row = cairo_image_surface_get_data(surface());
    for (int line = 0; line < m_size.height; ++line, row += cairo_image_surface_get_stride(surface())) {
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    // The encoder allocated the buffer with malloc, so the bytes are copied out before it is freed
    // here.
    std::string bytes(reinterpret_cast<const char*>(buffer), length);
    std::free(buffer);
    return bytes;
}

}  // namespace content
