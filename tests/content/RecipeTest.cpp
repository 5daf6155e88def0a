/*
 * Feeds single recipe lines through Recipe::parse and draw, then searches the markup of the
 * resulting frames for text, so no pixels are compared. The fixture holds one colour and the
 * template Probe, which prints its value in square brackets; tests that need other templates add
 * them. Complaints from markup, parsing and drawing all land in one error string.
 */
#include "tools/content/draw/Recipe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class RecipeLine : public testing::Test {
protected:
    RecipeLine() {
        m_library.palette["gold"] = "#ffcc00";
        addTemplate("Probe", R"(<template value=""><desc>[{value}]</desc></template>)");
    }

    void addTemplate(const std::string& name, std::string_view source) {
        m_library.templates[name] = parseMarkup(source, m_error).value();
    }

    // An empty list stands for a failure of either step. Clearing the error first keeps one case's
    // complaint from passing for the next one's.
    std::vector<Picture> draw(const std::string& line) {
        m_error.clear();
        const auto recipe = Recipe::parse("Folder", line, m_error);
        return recipe ? recipe->draw(m_library, m_error) : std::vector<Picture>();
    }

    ArtLibrary m_library;
    std::string m_error;
};

TEST_F(RecipeLine, EvaluatesExpressions) {
    // Division groups from the left, so the first case is 1 + 6 - 1. A negative remainder is
    // lifted into range: -1 % 4 gives 3. The unknown name missing sits in the branch not taken and
    // must raise no error. item wraps round: index 4 of three items is 1, hence b.
    const std::pair<std::string, std::string> cases[] = {
        {"{1 + 2 * 3 - 8 / 4 / 2}", "6"},
        {"{w - h}px", "20px"},
        {"{-1 % 4} {-1 / 8}", "3 -0.125"},
        {"{w > h && !0 ? 'wide' : missing}", "wide"},
        {"{'' || 'other'}", "other"},
        {"{'M' + 1 + ' ' + 2 * 2}", "M1 4"},
        {"{item('a,b,c', 4)}{char('英雄', 1)}", "b雄"},
        {"{alpha(mix(gold, #000, 0.5), 0.5)}", "#80660080"},
    };
    for (const auto& [expression, expected] : cases) {
        const auto pictures = draw("a.png 30x10 Probe value=\"" + expression + '"');
        ASSERT_EQ(pictures.size(), 1u) << m_error;
        EXPECT_THAT(pictures[0].frames[0], HasSubstr('[' + expected + ']'));
    }
}

TEST_F(RecipeLine, GivesEachMemberOfAFamilyItsOwnChoice) {
    // Two choices serve three members by repeating the last: D, at index 2, takes 9x9 and the
    // second value.
    const auto pictures = draw("a_{N,S,D}.png 8x8|9x9 Probe value=first|{variant}{index}");
    ASSERT_EQ(pictures.size(), 3u) << m_error;
    EXPECT_THAT(pictures[0].frames[0], HasSubstr("[first]"));
    EXPECT_THAT(pictures[2].files, ElementsAre("Folder/a_D.png"));
    EXPECT_THAT(pictures[2].frames[0], HasSubstr("[D2]"));
    EXPECT_EQ(pictures[2].frameSize.width, 9);
}

TEST_F(RecipeLine, MakesOnePictureOfATileSetOrAStrip) {
    const auto tiled = draw("a_{08..11}.png 8x8 cut=2 Probe");
    ASSERT_EQ(tiled.size(), 1u) << m_error;
    EXPECT_THAT(tiled[0].files,
                ElementsAre("Folder/a_08.png", "Folder/a_09.png", "Folder/a_10.png", "Folder/a_11.png"));
    EXPECT_EQ(tiled[0].tiles.rows, 2);

    // t is the frame's index over the count, so the last of four has 3 / 4.
    const auto strip = draw("a.png 8x8 strip=2x2 Probe value={t}");
    ASSERT_EQ(strip.size(), 1u) << m_error;
    EXPECT_THAT(strip[0].frames.back(), HasSubstr("[0.75]"));
}

TEST_F(RecipeLine, RunsLoopsBranchesAndNestedCalls) {
    addTemplate("Box", R"(<template w="4"><rect fill="gold" width="{w}"/>{content}</template>)");
    // The content of Box keeps its caller's w, 30, not Box's own 4; i = 2 draws nothing.
    addTemplate("Many", R"(<template><Box><for i="3">
        <if test="i < 1"><Probe value="low"/></if><else test="i == 1"><Probe value="{w}"/></else><else/>
        </for></Box></template>)");
    const auto pictures = draw("a.png 30x10 Many");
    ASSERT_EQ(pictures.size(), 1u) << m_error;
    EXPECT_THAT(pictures[0].frames[0], HasSubstr(R"(<rect fill="#ffcc00" width="4">)"));
    EXPECT_THAT(pictures[0].frames[0], testing::AllOf(HasSubstr("[low]"), HasSubstr("[30]"), Not(HasSubstr("[4]"))));
}

TEST_F(RecipeLine, SaysWhatIsWrongWithIt) {
    // Calls itself, so drawing has to stop with an error.
    addTemplate("Endless", "<template><Endless/></template>");
    const std::pair<std::string, std::string> cases[] = {
        {"a.png 8x8", "expected a name"},
        {"a.png 8by8 Probe", "not a size"},
        {"a.png auto Probe", "no size of its own"},
        {"a.png 8x8 Prob", "no template Prob"},
        {"a.png 8x8 Probe valeu=1", "no parameter valeu"},
        {"a.png 8x8 Probe value={1 +}", "cannot read the expression"},
        {"a.png 8x8 Probe value={emblem('none')}", "no emblem 'none'"},
        {"a.png 8x8 Probe value={light('mauve', 1)}", "not a colour"},
        {"a{1..3}.png 8x8 cut=2 Probe", "whole set"},
        {"a.png 8x8 Endless", "never end"},
    };
    for (const auto& [line, complaint] : cases) {
        EXPECT_TRUE(draw(line).empty()) << line;
        EXPECT_THAT(m_error, HasSubstr(complaint));
    }
}

}  // namespace
}  // namespace content
