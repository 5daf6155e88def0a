// Breaks a text into lines and places its characters.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "stage/base/Geometry.h"

namespace stage {

enum class TextHAlignment { Left = 0, Center = 1, Right = 2 };
enum class TextVAlignment { Top = 0, Center = 1, Bottom = 2 };

struct TextLayout {
    struct Rules {
        std::function<float(char32_t)> advance;
        // Extra space between two neighbours; may be empty.
        std::function<float(char32_t, char32_t)> kerning;
        float lineHeight = 0;
        float maxLineWidth = 0;  // 0: lines end only at '\n'.
        Size box;                // A width or height of 0 follows the text. A width also breaks lines.
        float margin = 0;        // Added on each side that follows the text.
        TextHAlignment horizontal = TextHAlignment::Left;
        TextVAlignment vertical = TextVAlignment::Top;
    };
    struct Letter {
        char32_t character = 0;
        int line = 0;
        Rect cell;  // As wide as the advance and as high as the line.
    };

    // Lines break at spaces and around Chinese characters, but not before closing or after opening punctuation.
    // A word longer than the line is split.
    static TextLayout compute(std::u32string_view text, const Rules& rules);

    std::vector<Letter> letters;  // One for each character, line breaks included.
    Size size;
    int lineCount = 0;
};

}  // namespace stage
