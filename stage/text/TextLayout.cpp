#include "stage/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace stage {
namespace {

constexpr std::u32string_view kNeverFirst = U"，。、！？：；）》」』】〉”’…％～,.!?:;)]}%";
constexpr std::u32string_view kNeverLast = U"（《「『【〈“‘([{";
constexpr char32_t kFirstIdeographic = 0x2E80;
constexpr float kWidthTolerance = 0.01f;

struct Line {
    size_t first;
    size_t end;
    float width;
};

bool canBreakBetween(char32_t before, char32_t after) {
    if (after == U' ' || kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) {
        return false;
    }
    return before == U' ' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

// Places the characters from `first` on along one line, as many as belong on it.
Line fillLine(std::vector<TextLayout::Letter>& letters, size_t first, float limit, const TextLayout::Rules& rules) {
    Line line{first, first, 0};
    Line atLastBreak = line;
    float inkedWidth = 0;
    for (; line.end < letters.size(); ++line.end) {
        TextLayout::Letter& letter = letters[line.end];
        const char32_t character = letter.character;
        if (character == U'\n') {
            letter.cell = {line.width, 0, 0, rules.lineHeight};
            return {first, line.end + 1, line.width};
        }

        float left = line.width;
        if (line.end > first) {
            const char32_t previous = letters[line.end - 1].character;
            if (rules.kerning) left += rules.kerning(previous, character);
            if (canBreakBetween(previous, character)) atLastBreak = {first, line.end, inkedWidth};
        }
        letter.cell = {left, 0, rules.advance(character), rules.lineHeight};
        line.width = letter.cell.getMaxX();
        // Spaces may hang past the end of a line.
        if (character == U' ') continue;
        if (limit > 0 && line.width > limit + kWidthTolerance && line.end > first) {
            return atLastBreak.end > first ? atLastBreak : Line{first, line.end, inkedWidth};
        }
        inkedWidth = line.width;
    }
    return line;
}

// Both alignments count 0, 1, 2 from the start of their axis.
template <class Alignment>
float offsetFor(Alignment alignment, float room) {
    return room * static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout TextLayout::compute(std::u32string_view text, const Rules& rules) {
    TextLayout layout;
    layout.size = rules.box;
    if (text.empty()) return layout;
    for (const char32_t character : text) layout.letters.push_back({character});

    const float limit = rules.box.width > 0 ? rules.box.width : rules.maxLineWidth;
    std::vector<Line> lines;
    float widest = 0;
    for (size_t next = 0; next < text.size(); next = lines.back().end) {
        lines.push_back(fillLine(layout.letters, next, limit, rules));
        widest = std::max(widest, lines.back().width);
    }
    if (limit > 0) widest = std::min(widest, std::max(limit, rules.lineHeight));
    layout.lineCount = static_cast<int>(lines.size());

    const Size block{std::ceil(widest - kWidthTolerance), rules.lineHeight * static_cast<float>(lines.size())};
    const Vec2 margin{rules.box.width > 0 ? 0 : rules.margin, rules.box.height > 0 ? 0 : rules.margin};
    const Size inner{rules.box.width > 0 ? rules.box.width : block.width,
                     rules.box.height > 0 ? rules.box.height : block.height};
    layout.size = inner + Size(2 * margin.x, 2 * margin.y);

    float bottom = margin.y + inner.height - offsetFor(rules.vertical, inner.height - block.height);
    for (int number = 0; const Line& line : lines) {
        bottom -= rules.lineHeight;
        const Vec2 origin{margin.x + offsetFor(rules.horizontal, std::max(inner.width - line.width, 0.0f)), bottom};
        for (size_t i = line.first; i < line.end; ++i) {
            layout.letters[i].line = number;
            layout.letters[i].cell.origin += origin;
        }
        ++number;
    }
    return layout;
}

}  // namespace stage
