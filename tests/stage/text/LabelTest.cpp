/*
 * Checks line breaking in the text layout by itself, and then the sizes, alignment and letters of
 * labels in a running scene. The layout tests write each expected result with bars between the
 * lines and strip the bars to get the input, so one string serves as both.
 */
#include "stage/text/Label.h"

#include "stage/base/Utf8.h"
#include "stage/scene/Sprite.h"
#include "tests/support/RunningScene.h"

using namespace stage;

namespace {

// The text with '|' between its lines, for characters 10 wide on lines 40 wide.
std::string wrapped(const std::string& text) {
    const TextLayout layout = TextLayout::compute(
        utf8::decode(text), {.advance = [](char32_t) { return 10.0f; }, .lineHeight = 10, .maxLineWidth = 40});
    std::string result;
    for (int line = 0; const TextLayout::Letter& letter : layout.letters) {
        if (std::exchange(line, letter.line) != letter.line) result += '|';
        result += utf8::encode(letter.character);
    }
    return result;
}

TEST(TextLayout, BreaksBetweenWordsAndChineseCharactersButKeepsPunctuationAttached) {
    for (const std::string expected :
         {"一二三四|五", "一二三|四，五", "一二三|《四》", "ab |cde", "abcd  |e", "abcd|efg", "一二|123", "a\n|\n|b"}) {
        std::string text = expected;
        std::erase(text, '|');
        EXPECT_EQ(wrapped(text), expected);
    }
}

// No line holds punctuation by itself, and a paragraph does not end on one character beside its punctuation.
TEST(TextLayout, LeavesNoPunctuationAlone) {
    // In the first case, plain filling would give four, four and a lone full stop; two characters
    // move down with it instead.
    for (const std::string expected :
         {"一二三四|五六|七八。", "一二三|四五。", "一二三|四五！\n|六", "abc|d.", "一二三四|五六。",
          "一二三四|五六七。", "一二三四|五六七八|九！！！", "ab |cd |e.", "ab|c..", "ab|c.!?"}) {
        std::string text = expected;
        std::erase(text, '|');
        EXPECT_EQ(wrapped(text), expected);
    }
}

using Labels = RunningScene;

TEST_F(Labels, KnowTheirSizeAtOnce) {
    Label* label = Label::createWithSystemFont("英雄殿堂", "Arial", 30);
    const float line = label->getLineHeight();
    EXPECT_EQ(label->getContentSize(), Size(120, line));
    label->setMaxLineWidth(100);
    EXPECT_EQ(label->getContentSize(), Size(90, 2 * line));
    label->enableOutline(color::kBlack, 2);
    label->setAdditionalKerning(-1);
    // Three characters of 30 fit in a line: 90, less 1 in each of the two gaps, plus an outline of
    // 2 on both sides, is 92.
    EXPECT_EQ(label->getContentSize(), Size(92, 2 * line + 4));
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size());
}

TEST_F(Labels, AlignInTheirBoxAndHandOutLetters) {
    Label* label = Label::createWithTTF("英雄", "", 30, {100, 200}, TextHAlignment::Right, TextVAlignment::Center);
    // The second character fills x 70 to 100 of the box, so its middle is at 85.
    EXPECT_EQ(label->getLetter(1)->getPosition(), Vec2(85, 100));
    EXPECT_EQ(label->getLetter(2), nullptr);
    label->setString("a");
    EXPECT_TRUE(label->getParts().empty());
}

TEST_F(Labels, ACharacterMapSkipsWhatItLacks) {
    // The picture holds 11 cells of 10, from '/' to '9', so 'x' has none and three letters of 10
    // remain.
    Label* label = Label::createWithCharMap(Texture::create(Image(110, 20)), 10, 20, '/');
    label->setString("/1x9");
    EXPECT_EQ(label->getContentSize(), Size(30, 20));
}

}  // namespace
