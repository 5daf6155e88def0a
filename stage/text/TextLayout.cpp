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

bool isClosing(char32_t character) {
    return kNeverFirst.find(character) != kNeverFirst.npos;
}

bool canBreakBetween(char32_t before, char32_t after) {
    if (after == U' ' || isClosing(after) || kNeverLast.find(before) != kNeverLast.npos) return false;
    return before == U' ' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

// Places the characters from `first` on along one line, as many as belong on it and stand before `stop`.
Line fillLine(std::vector<TextLayout::Letter>& letters, size_t first, size_t stop, float limit,
              const TextLayout::Rules& rules) {
    Line line{first, first, 0};
    Line atLastBreak = line;
    float inkedWidth = 0;
    for (; line.end < stop; ++line.end) {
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
            if (atLastBreak.end > first) return atLastBreak;
            // A word longer than the line is split, but not just before its punctuation, however many marks follow.
            size_t split = line.end;
            while (split - 1 > first && isClosing(letters[split].character)) --split;
            if (split < line.end) return {first, split, letters[split - 1].cell.getMaxX()};
            return {first, line.end, inkedWidth};
        }
        inkedWidth = line.width;
    }
    return line;
}

// Whether the line holds one character and nothing after it but closing punctuation (and the paragraph's end).
bool isOrphan(const std::vector<TextLayout::Letter>& letters, const Line& line) {
    size_t end = line.end;
    if (end > line.first && letters[end - 1].character == U'\n') --end;
    if (end - line.first < 2 || isClosing(letters[line.first].character)) return false;
    return std::all_of(letters.begin() + static_cast<std::ptrdiff_t>(line.first) + 1,
                       letters.begin() + static_cast<std::ptrdiff_t>(end),
                       [](const TextLayout::Letter& letter) { return isClosing(letter.character); });
}

// A paragraph does not end on one character beside its punctuation: the line above hands its last character down,
// where it may break before that one and keeps two, and where the last line then still holds the rest.
void keepCompany(std::vector<TextLayout::Letter>& letters, std::vector<Line>& lines, float limit,
                 const TextLayout::Rules& rules) {
    Line& above = lines[lines.size() - 2];
    Line& last = lines.back();
    const size_t split = above.end - 1;
    if (split < above.first + 2 || letters[split].character == U' ' || letters[split].character == U'\n' ||
        !canBreakBetween(letters[split - 1].character, letters[split].character)) {
        return;
    }
    const Line shorter = fillLine(letters, split, last.end, limit, rules);
    if (shorter.end != last.end) {
        // It does not fit there: both lines stay, and so do their letters' places.
        fillLine(letters, above.first, above.end, limit, rules);
        fillLine(letters, last.first, last.end, limit, rules);
        return;
    }
    above = fillLine(letters, above.first, split, limit, rules);
    last = shorter;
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
    const size_t count = layout.letters.size();
    for (size_t next = 0; next < count; next = lines.back().end) {
        lines.push_back(fillLine(layout.letters, next, count, limit, rules));
        const bool endsParagraph = lines.back().end == count || layout.letters[lines.back().end - 1].character == U'\n';
        if (endsParagraph && lines.size() > 1 && isOrphan(layout.letters, lines.back())) {
            keepCompany(layout.letters, lines, limit, rules);
        }
    }
    for (const Line& line : lines) widest = std::max(widest, line.width);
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
