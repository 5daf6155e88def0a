// A node that shows text in a TrueType font or from a character map. It is anchored at its centre, and its content
// size is current after every change.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "stage/scene/Node.h"
#include "stage/text/TextLayout.h"

namespace stage {

class Font;
class Sprite;
class Texture;

class Label : public Node {
public:
    // Never null: a missing font file, like every system font name, stands for the default font.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = {}, TextHAlignment horizontal = TextHAlignment::Left,
                                TextVAlignment vertical = TextVAlignment::Top);
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = {}, TextHAlignment horizontal = TextHAlignment::Left,
                                       TextVAlignment vertical = TextVAlignment::Top);
    // A picture of equal cells, for consecutive characters row by row. Null when the picture is missing.
    static Label* createWithCharMap(const std::string& file, int cellWidth, int cellHeight, int firstCharacter);
    static Label* createWithCharMap(Texture* sheet, int cellWidth, int cellHeight, int firstCharacter);
    Label();
    ~Label() override;

    void setString(const std::string& text);
    const std::string& getString() const { return m_text; }
    // In characters.
    int getStringLength() const { return static_cast<int>(m_layout.letters.size()); }
    const TextLayout& getTextLayout() const { return m_layout; }

    void setFont(const std::string& fontFile, float fontSize);
    void setFontSize(float fontSize) { setFont(m_fontFile, fontSize); }
    float getFontSize() const { return m_fontSize; }
    float getLineHeight() const;
    void setCharMap(Texture* sheet, int cellWidth, int cellHeight, int firstCharacter);

    // White at first. The node's tint (setColor) multiplies both the text's and the outline's colour.
    void setTextColor(const Color4& color) { m_textColor = color; }
    // The label grows by the outline's width on every side. A width of 0 removes the outline.
    void enableOutline(const Color4& color, float width = 1);
    void setAdditionalKerning(float space);

    // Wraps the text; the label is as wide as its longest line. 0: no limit.
    void setMaxLineWidth(float width);
    // Fixes the label's size, and wraps and aligns the text in it. A 0 leaves that side to the text.
    void setDimensions(float width, float height);
    void setAlignment(TextHAlignment horizontal, TextVAlignment vertical);
    void setHorizontalAlignment(TextHAlignment horizontal) { setAlignment(horizontal, m_rules.vertical); }
    void setVerticalAlignment(TextVAlignment vertical) { setAlignment(m_rules.horizontal, vertical); }

    // From now on this character is a sprite of its own, a part of the label that can be moved, tinted and hidden.
    // It is dropped when the text changes. Null out of range.
    Sprite* getLetter(int index);

    std::string getShownText() const override { return m_text; }
    std::string getShownPicture() const override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    class LetterSprite;
    struct CharMap {
        RefPtr<Texture> sheet;
        Size cell;
        int firstCharacter = 0;
    };
    // The scale of the last draw and the one that its glyphs were made for, in pixels per point.
    struct Sharpness {
        float shown = 0;
        float rasterized = 0;
    };
    using Letters = std::span<const TextLayout::Letter>;

    void layOut();
    std::optional<Rect> findCell(char32_t character) const;
    void drawLetters(Renderer& renderer, const DrawState& state, Letters letters, Sharpness& sharpness) const;
    void drawCells(Renderer& renderer, DrawState state, Letters letters) const;
    void drawGlyphs(Renderer& renderer, const DrawState& state, Letters letters, Sharpness& sharpness) const;

    std::string m_text;
    std::string m_fontFile;
    float m_fontSize = 12;
    std::shared_ptr<Font> m_font;
    CharMap m_charMap;
    Color4 m_textColor = color::kWhite;
    Color4 m_outlineColor;
    float m_outlineWidth = 0;
    float m_additionalKerning = 0;
    TextLayout::Rules m_rules;
    TextLayout m_layout;
    std::map<int, RefPtr<Sprite>> m_letterSprites;
    Sharpness m_sharpness;
};

}  // namespace stage
