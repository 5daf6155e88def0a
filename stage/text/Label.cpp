// A label's text, font and layout.
#include "stage/text/Label.h"

#include <utility>

#include "stage/base/Utf8.h"
#include "stage/scene/Sprite.h"
#include "stage/text/Font.h"

namespace stage {

// Draws one character in its label's font and colours.
class Label::LetterSprite : public Sprite {
public:
    explicit LetterSprite(const TextLayout::Letter& letter) { follow(letter); }

    // The sprite draws in its own space, so its copy of the letter has the cell moved to the
    // origin, while the sprite itself takes the cell's place in the label.
    void follow(const TextLayout::Letter& letter) {
        m_letter = {letter.character, 0, {Vec2(), letter.cell.size}};
        setContentSize(letter.cell.size);
        setPosition(letter.cell.center());
    }

protected:
    void draw(Renderer& renderer, const DrawState& state) override {
        // Font and colours are read from the parent at each draw, so the letter follows later
        // changes to them. Under any other parent it draws nothing.
        if (const auto* label = dynamic_cast<Label*>(getParent())) {
            label->drawLetters(renderer, state, {&m_letter, 1}, m_sharpness);
        }
    }

private:
    TextLayout::Letter m_letter;
    // Kept apart from the label's, because a letter may be scaled on its own and would otherwise
    // disturb the label's record of its last scale.
    Sharpness m_sharpness;
};

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment horizontal, TextVAlignment vertical) {
    auto* label = stage::create<Label>();
    // The fields are set directly, so that the text is laid out only once, in setFont().
    label->m_text = text;
    label->m_rules.box = dimensions;
    label->m_rules.horizontal = horizontal;
    label->m_rules.vertical = vertical;
    label->setFont(fontFile, fontSize);
    return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment horizontal, TextVAlignment vertical) {
    return createWithTTF(text, fontName, fontSize, dimensions, horizontal, vertical);
}

Label* Label::createWithCharMap(const std::string& file, int cellWidth, int cellHeight, int firstCharacter) {
    return createWithCharMap(Texture::load(file), cellWidth, cellHeight, firstCharacter);
}

Label* Label::createWithCharMap(Texture* sheet, int cellWidth, int cellHeight, int firstCharacter) {
    if (!sheet) return nullptr;
    auto* label = stage::create<Label>();
    label->setCharMap(sheet, cellWidth, cellHeight, firstCharacter);
    return label;
}

Label::Label() {
    Node::setAnchorPoint(kAnchorMiddle);
}

Label::~Label() = default;

void Label::setString(const std::string& text) {
    if (text == m_text) return;
    m_text = text;
    // The old letters go before the new layout, because layOut() looks each one up by index and a
    // shorter text may no longer have it.
    for (const auto& entry : std::exchange(m_letterSprites, {})) removePart(entry.second);
    layOut();
}

void Label::setFont(const std::string& fontFile, float fontSize) {
    m_fontFile = fontFile;
    m_fontSize = fontSize;
    m_font = Font::get(fontFile);
    // Without a sheet, layOut() takes the measures from the font.
    m_charMap = {};
    layOut();
}

void Label::setCharMap(Texture* sheet, int cellWidth, int cellHeight, int firstCharacter) {
    // The font stays but is not used while there is a sheet. A null sheet returns the label to its
    // font.
    m_charMap = {sheet, {cellWidth, cellHeight}, firstCharacter};
    layOut();
}

float Label::getLineHeight() const {
    return m_rules.lineHeight;
}

void Label::enableOutline(const Color4& color, float width) {
    m_outlineColor = color;
    // A negative width counts as 0, so the layout's margin is never negative.
    m_outlineWidth = std::max(width, 0.0f);
    layOut();
}

void Label::setAdditionalKerning(float space) {
    m_additionalKerning = space;
    layOut();
}

void Label::setMaxLineWidth(float width) {
    m_rules.maxLineWidth = width;
    layOut();
}

void Label::setDimensions(float width, float height) {
    m_rules.box = {width, height};
    layOut();
}

void Label::setAlignment(TextHAlignment horizontal, TextVAlignment vertical) {
    m_rules.horizontal = horizontal;
    m_rules.vertical = vertical;
    layOut();
}

Sprite* Label::getLetter(int index) {
    if (index < 0 || index >= getStringLength()) return nullptr;
    // The first call makes an entry and its sprite, and later calls return the same one. The
    // entry's index also tells draw() to leave this character out of the label's own runs.
    RefPtr<Sprite>& sprite = m_letterSprites[index];
    if (!sprite) {
        sprite = makeRef<LetterSprite>(m_layout.letters[index]);
        addPart(sprite);
    }
    return sprite;
}

std::string Label::getShownPicture() const {
    return m_charMap.sheet ? m_charMap.sheet->getName() : std::string();
}

// Every change that affects the measures ends here. The rules are refilled from the sheet or the
// font, the text is measured again, and the content size and the separate letters follow.
void Label::layOut() {
    if (m_charMap.sheet) {
        // A character without a cell takes up no width, and drawCells() skips it.
        m_rules.advance = [this](char32_t character) { return findCell(character) ? m_charMap.cell.width : 0; };
        m_rules.kerning = [this](char32_t, char32_t) { return m_additionalKerning; };
        m_rules.lineHeight = m_charMap.cell.height;
        // Cells are drawn without an outline, so none is allowed for.
        m_rules.margin = 0;
    } else {
        // A label made by its bare constructor has no font until its first layout.
        if (!m_font) m_font = Font::get(m_fontFile);
        m_rules.advance = [this](char32_t character) { return m_font->getAdvance(character, m_fontSize); };
        m_rules.kerning = [this](char32_t previous, char32_t character) {
            return m_font->getKerning(previous, character, m_fontSize) + m_additionalKerning;
        };
        m_rules.lineHeight = m_font->getLineHeight(m_fontSize);
        m_rules.margin = m_outlineWidth;
    }
    m_layout = TextLayout::compute(utf8::decode(m_text), m_rules);
    setContentSize(m_layout.size);
    // The text is the one the letters were made for, so their indices are in range. A letter that
    // was moved or resized by hand goes back to its cell.
    for (const auto& [index, sprite] : m_letterSprites) {
        static_cast<LetterSprite&>(*sprite).follow(m_layout.letters[index]);
    }
}

// Needs a sheet, which both callers check first. On a sheet 160 wide with cells of 16 by 32 there
// are 10 columns; if the first character is 48, character 60 has index 12, which is column 2 of
// row 1, at (32, 32).
std::optional<Rect> Label::findCell(char32_t character) const {
    const auto& [sheet, cell, firstCharacter] = m_charMap;
    // Cells under one pixel would make the divisions below divide by zero.
    if (cell.width < 1 || cell.height < 1) return std::nullopt;
    const int columns = sheet->getWidth() / static_cast<int>(cell.width);
    // A sheet lower than one cell still counts as one row.
    const int rows = std::max(sheet->getHeight() / static_cast<int>(cell.height), 1);
    const int index = static_cast<int>(character) - firstCharacter;
    if (index < 0 || index >= columns * rows) return std::nullopt;
    return Rect({static_cast<float>(index % columns) * cell.width, static_cast<float>(index / columns) * cell.height},
                cell);
}

}  // namespace stage
