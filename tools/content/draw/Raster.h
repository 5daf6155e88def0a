// A picture in pixels: rendered from SVG with librsvg, cut into tiles and encoded.
#pragma once

#include "tools/content/draw/Recipe.h"

#include <cairo.h>

#include <memory>

namespace content {

class Raster {
public:
    /// Transparent at first.
    explicit Raster(PictureSize size);

    /// The whole picture, with the frames of a strip laid out row by row.
    static std::optional<Raster> render(const Picture& picture, std::string& error);

    PictureSize size() const { return m_size; }
    cairo_t* pen() const { return m_pen.get(); }

    void paint(const Raster& other, double x, double y, double scale = 1);
    /// Tiles are counted row by row from the top left.
    Raster tile(Grid grid, int index) const;

    std::string png() const;
    std::string jpeg() const;

private:
    cairo_surface_t* surface() const { return cairo_get_target(pen()); }
    bool drawSvg(const std::string& svg, std::string& error);

    PictureSize m_size;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> m_pen;
};

}  // namespace content
