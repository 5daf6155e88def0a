/*
 * Feeds JSON sources to the table importer and checks both the rows that reach the database and
 * the errors it collects. The first test imports a whole folder and reads the rows back through
 * the resource classes; the second adds sources one by one, each with a single fault. Errors are
 * gathered in a list instead of being thrown, so a test looks there after adding.
 */
#include "tools/tables/TableImport.h"

#include "config/database/ResManage.h"
#include "config/hero/HeroRes.h"
#include "config/player/ResCfg.h"
#include "config/story/LineupRes.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TempFolders.h"

using testing::ElementsAre;

namespace {

TEST(TableImport, WritesEverySourceOfAFolder) {
    const TempFolders folders;
    const CapturedLog log;
    const std::pair<std::string, std::string> files[] = {
        {"ResCfg.json", R"([{"resVersion": 3}])"},
        {"HeroRes_v2.json", R"([{"ID": 9, "Name": "剑客", "Quality2": "a.png", "skill3": 7, "hp": -1}, {"ID": 2}])"},
        {"LineupRes.json", R"([{"ID": 4, "refrainList": [[7, 10], [9, 25]], "upgradeConsumeCoin": [5, 6]}])"},
        {"README.md", "not a source"},
    };
    // The hero file has a suffix after its table's name and still fills that table, while the
    // README must be passed over without an error.
    for (const auto& [name, json] : files) stage::Files::write(folders.path("sources/" + name), json);

    ResManage database("");
    TableImport import(database);
    import.addFolder(folders.path("sources"));

    // An assertion that stops the test, as the rows read below mean little after a failed import.
    ASSERT_THAT(import.errors(), ElementsAre());
    EXPECT_EQ(database.getResCfg()->getResVersion(), 3U);
    const auto heroes = database.getAllHeroRes();
    ASSERT_EQ(heroes.size(), 2U);
    // The row with ID 9 comes before ID 2, as in the file.
    EXPECT_EQ(heroes[0]->getName(), "剑客");
    // Column "Quality2" is read back with index 1, and the bare file name gains a folder in front.
    EXPECT_EQ(heroes[0]->getIconName(1), "resUpdate/a.png");
    // "skill3" alone fills the third of four places; the columns not given are 0.
    EXPECT_THAT(heroes[0]->row().skillId, ElementsAre(0, 0, 7, 0));
    // A negative number is kept as its 32 bits, so -1 reads back as the highest unsigned value.
    EXPECT_EQ(heroes[0]->getBaseHp(), 0xFFFFFFFF);
    const auto lineups = database.getAllLineupRes();
    // Index 1 is the second pair, [9, 25], and addHurt its second number.
    EXPECT_EQ(lineups.at(0)->getRefrain(1).addHurt, 25U);
    EXPECT_THAT(lineups.at(0)->getUpgradeConsumeCoin(), ElementsAre(5, 6));
}

TEST(TableImport, NamesTheFileAndRowOfEachFault) {
    const struct {
        std::string file, json, error;
    } cases[] = {
        {"HeroRes.json", "[]", ": no table has this name"},
        {"StoryRes.json", "[\n{,", ": line 2: "},
        {"StoryRes.json", "{}", ": must be an array of rows"},
        {"StoryRes.json", "[5]", " row 1: must be an object"},
        {"StoryRes.json", "[{}]", R"( row 1: "ID" is missing or 0)"},
        {"StoryRes.json", R"([{"ID": 1}, {"ID": 1}])", " row 2: ID 1 is already used by StoryRes.json row 1"},
        {"StoryRes.json", R"([{"ID": 99}])", " row 1: ID 99 is already used by SoundRes.json row 1"},
        {"StoryRes.json", R"([{"ID": 1, "Name": ""}])", R"( row 1: unknown or repeated column "Name")"},
        {"StoryRes.json", R"([{"ID": 1, "ID": 2}])", R"( row 1: unknown or repeated column "ID")"},
        {"StoryRes.json", R"([{"ID": 1.5}])", R"( row 1: "ID" must be a 32-bit integer)"},
        {"StoryRes.json", R"([{"ID": 1, "name": 5}])", R"( row 1: "name" must be a text)"},
        {"StoryRes.json", R"([{"ID": 1, "sectionResId": "[1]"}])", R"( row 1: "sectionResId" must be an array of 32)"},
        {"UnlockRes.json", R"([{"ID": 1, "paramVet": [[1]]}])",
         R"( row 1: "paramVet" must be an array of arrays of 2)"},
        {"MissionResCfg.json", R"([{"ID": 1}, {"ID": 2}])", " row 2: this table holds one row only"},
    };
    for (const auto& [file, json, error] : cases) {
        // A new database and importer for each case, so IDs used by one case are not taken in the
        // next. The sound row with ID 99 goes in first to give one case an ID that another table
        // already holds.
        ResManage database("");
        TableImport import(database);
        import.addSource("SoundRes.json", R"([{"ID": 99}])");
        import.addSource(file, json);
        // Exactly one error is allowed, so a fault must not cause further ones, and the sound row
        // must cause none.
        EXPECT_THAT(import.errors(), ElementsAre(testing::StartsWith(file + error))) << json;
    }
}

}  // namespace
