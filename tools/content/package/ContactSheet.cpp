/*
 * Renders pictures in parallel and lays them out in rows on one PNG, with a label under each.
 * contactSheet reports and drops the pictures that fail, arrange then gives the remaining cells
 * their scale and place, and only after that is the sheet created, since its height comes from
 * arrange. The cells carry the results from one step to the next.
 */
#include "tools/content/package/ContactSheet.h"

#include "tools/content/draw/Raster.h"
#include "tools/content/package/Parallel.h"

#include <cmath>

namespace content {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kTallestCell = 560;
// A tiny picture still gets this much width, which leaves room for 16 characters of its label.
constexpr int kNarrowestCell = 96;
constexpr int kGap = 10;
constexpr int kLabelHeight = 14;
constexpr int kLabelCharacterWidth = 6;

// Either the raster is there or `error` says why not. The scale, place and size are filled in by
// arrange.
struct Cell {
    std::optional<Raster> raster;
    std::string label;
    std::string error;
    double scale = 1;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Fills rows from the left and returns the sheet's height.
int arrange(std::vector<Cell>& cells) {
    int x = kGap;
    int y = kGap;
    int bottom = kGap;
    for (Cell& cell : cells) {
        const auto [width, height] = cell.raster->size();
        // Pictures shrink to fit but are not enlarged. One of 3160x1000 is limited by its width:
        // 1580 / 3160 is 0.5, less than 560 / 1000, so it is shown as 1580x500.
        cell.scale = std::min({1.0, (kSheetWidth - 2.0 * kGap) / width, static_cast<double>(kTallestCell) / height});
        cell.width = std::max(kNarrowestCell, static_cast<int>(width * cell.scale));
        cell.height = static_cast<int>(std::ceil(height * cell.scale));
        // A cell is at most 1580 wide, so it fits once it starts a new row.
        if (x + cell.width + kGap > kSheetWidth) {
            x = kGap;
            y = bottom;
        }
        cell.x = x;
        cell.y = y;
        x += cell.width + kGap;
        // The next row starts below the tallest cell so far, its label and a gap.
        bottom = std::max(bottom, y + cell.height + kLabelHeight + kGap);
    }
    return bottom;
}

void drawLabel(cairo_t* pen, const Cell& cell) {
    // Related names differ at the end.
    const auto room = static_cast<size_t>((cell.width + kGap / 2) / kLabelCharacterWidth);
    // Keeps the end of the label, as many characters as fit: (96 + 5) / 6 gives 16 in the
    // narrowest cell.
    const std::string shown = cell.label.substr(cell.label.size() - std::min(room, cell.label.size()));
    cairo_select_font_face(pen, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(pen, 10);
    cairo_set_source_rgb(pen, 0.9, 0.9, 0.9);
    cairo_move_to(pen, cell.x, cell.y + cell.height + kLabelHeight - 2);
    cairo_show_text(pen, shown.c_str());
}

}  // namespace

std::string contactSheet(const std::vector<Picture>& pictures, unsigned threads, Problems& problems) {
    std::vector<Cell> cells(pictures.size());
    // Each call writes only to its own cell, so no lock is needed; `problems` is shared and is
    // filled afterwards, in the order of the pictures.
    inParallel(cells.size(), threads, [&](size_t index) {
        cells[index].label = fs::path(pictures[index].files.front()).stem();
        cells[index].raster = Raster::render(pictures[index], cells[index].error);
    });
    for (const Cell& cell : cells) {
        if (!cell.raster) problems.errors.push_back(cell.label + ": " + cell.error);
    }
    // arrange and the painting below read the raster without a test, so the failed cells have to
    // go first.
    std::erase_if(cells, [](const Cell& cell) { return !cell.raster; });

    Raster sheet({kSheetWidth, arrange(cells)});
    cairo_set_source_rgb(sheet.pen(), 0.25, 0.25, 0.29);
    cairo_paint(sheet.pen());
    for (const Cell& cell : cells) {
        sheet.paint(*cell.raster, cell.x, cell.y, cell.scale);
        drawLabel(sheet.pen(), cell);
    }
    return sheet.png();
}

}  // namespace content
