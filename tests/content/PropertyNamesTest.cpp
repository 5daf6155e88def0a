// The pictures that name a fight property use the names that the texts and the screens use.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <regex>
#include <set>

#include "tools/content/Text.h"

namespace {

const std::string kContent = HEROHALL_CONTENT_DIR;

std::set<std::string> tableNames() {
    rapidjson::Document table;
    table.Parse(content::readFile(kContent + "/tables/HeroResCfg.json").value_or("").c_str());
    std::set<std::string> names;
    for (const char* column : {"hp", "attack", "crits", "tenmacity", "hit", "avoidHit", "hurt", "avoidHurt", "treat",
                               "beTreated", "resistPhy", "resistMagic", "resistDistance"}) {
        names.insert(table[0][column].GetString());
    }
    return names;
}

// The texts of the recipe's lines that call the template.
std::set<std::string> texts(const std::string& recipe, const std::string& call) {
    const std::regex line(" " + call + " text=(\\S+)");
    std::set<std::string> found;
    for (const content::SourceLine& source : content::readLines(kContent + "/recipes/" + recipe)) {
        if (std::smatch match; std::regex_search(source.text, match, line)) found.insert(match[1]);
    }
    return found;
}

TEST(ShippedNames, EveryPictureOfAPropertyReadsTheNameThatTheHeroTableGivesIt) {
    const std::set<std::string> names = tableNames();
    ASSERT_EQ(names.size(), 13u);
    EXPECT_EQ(texts("PROPERTY.recipe", "Label"), names);
    EXPECT_EQ(texts("battleField.recipe", "PropertySign"), names);
}

}  // namespace
