// The pictures that name a fight property use the names that the texts and the screens use.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

const std::string kContent = HEROHALL_CONTENT_DIR;

std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> tableNames() {
    rapidjson::Document table;
    table.Parse(readText(kContent + "/tables/HeroResCfg.json").c_str());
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
    std::istringstream lines(readText(kContent + "/recipes/" + recipe));
    for (std::string text; std::getline(lines, text);) {
        if (std::smatch match; std::regex_search(text, match, line)) found.insert(match[1]);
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
