/*
 * Builds small packages from recipes, plain files and scores in a temporary folder and checks what
 * lands on disk. A test puts its sources in place, build turns them into jobs through Sources and
 * hands these to PackageWriter, and made reads the results back. Complaints gather in m_problems,
 * which the tests examine next to the files. Calling build again on the same folder shows what is
 * remade, kept or removed.
 */
#include "io/RZEncrypt.h"
#include "tools/content/package/Sources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// The constructor writes the least that the recipes here need: an empty set of emblems and one
// template. Box takes its width and height from the recipe line and is red unless the line gives
// another tone, which the tests use to tell pictures apart by their bytes.
class Package : public testing::Test {
protected:
    Package() {
        put("emblems.json", R"({"icons": {}})");
        put("templates/Box.svg", R"(<template tone="red"><rect width="{w}" height="{h}" fill="{tone}"/></template>)");
    }

    // Needed between tests as well: those run in one process get the same folder name, and
    // leftovers would change how many files the next build makes.
    ~Package() override { fs::remove_all(m_root); }

    void put(const std::string& name, std::string_view text) { writeFile(m_root / name, text); }
    // A missing file reads as an empty string, so comparing with "" shows that a file is gone but
    // cannot tell it from an empty one.
    std::string made(const std::string& name) { return readFile(m_root / "package" / name).value_or(""); }

    // Returns how many files were made. Problems are cleared first, so they belong to the latest
    // build alone. Sources and writer are created anew each time, hence whatever a second build
    // knows about the first must come from the disk.
    size_t build() {
        m_problems = {};
        Sources sources({m_root, m_root / "emblems.json", HEROHALL_FONT_DIR}, m_problems);
        return PackageWriter(m_root / "package", {}, 2).update(sources.jobs(), m_problems);
    }

    // The process id keeps test programs that run side by side out of each other's folders.
    const fs::path m_root = fs::temp_directory_path() / ("herohall-content-" + std::to_string(getpid()));
    Problems m_problems;
};

// The recipe's name gives the folder, up to the first dot: UI.recipe fills UI and
// resUpdate.items.recipe fills resUpdate. Scores end up in music, and files below files/ are
// copied unchanged. The range b{1..2} stands for b1 and b2.
TEST_F(Package, WritesEachFileInTheFormatOfItsNameAndFolder) {
    put("recipes/UI.recipe", "a.png 8x8 Box\nb{1..2}.jpg 8x8 cut Box");
    put("recipes/resUpdate.items.recipe", "a.png 8x8 Box");
    put("files/UI/stars.plist", "stars");
    put("sounds/a.score", "instrument pipe levels=1\nsound a.ogg\npipe : A4\nsound a.mp3\npipe : A4");
    build();
    EXPECT_THAT(m_problems.errors, IsEmpty());
    // The formats are recognised by their leading bytes, so a picture written as PNG under a .jpg
    // name would be caught.
    EXPECT_THAT(made("UI/a.png"), StartsWith("\x89PNG"));
    EXPECT_THAT(made("UI/b2.jpg"), StartsWith("\xFF\xD8"));
    EXPECT_THAT(made("music/a.ogg"), StartsWith("OggS"));
    EXPECT_THAT(made("music/a.mp3"), StartsWith("\xFF\xFB"));
    EXPECT_EQ(made("UI/stars.plist"), "stars");

    // Pictures in resUpdate are stored scrambled. Decrypting works in place on this copy, and the
    // result must equal, byte for byte, the same recipe line made for UI.
    std::string scrambled = made("resUpdate/a.png");
    rzio::RZEncrypt::simDecrypt(reinterpret_cast<uint8_t*>(scrambled.data()), static_cast<int>(scrambled.size()));
    EXPECT_EQ(scrambled, made("UI/a.png"));
}

// The second recipe spreads its tones over the names: a and b are red, c is blue, and d is
// dropped. Two files are made, a because it was deleted and c because its tone changed. File b
// stays, as naming the default red leaves its picture the same. File d is removed, while res.db,
// which no recipe made, survives.
TEST_F(Package, RemakesOnlyWhatChangedAndRemovesOnlyItsOwnLeftovers) {
    put("recipes/UI.recipe", "{a,b,c,d}.png 8x8 Box");
    put("package/InitFile/res.db", "tables");
    EXPECT_EQ(build(), 4u);
    EXPECT_EQ(build(), 0u);

    fs::remove(m_root / "package/UI/a.png");
    put("recipes/UI.recipe", "{a,b,c}.png 8x8 Box tone=red|red|blue");
    EXPECT_EQ(build(), 2u);
    EXPECT_EQ(made("UI/a.png"), made("UI/b.png"));
    EXPECT_NE(made("UI/c.png"), made("UI/b.png"));
    EXPECT_EQ(made("UI/d.png"), "");
    EXPECT_EQ(made("InitFile/res.db"), "tables");
}

TEST_F(Package, GoesOnPastABadLineAndKeepsTheFirstOfTwoNames) {
    put("recipes/UI.recipe", "bad.png 8x8 Nothing\na.png 8x8 Box\na.png 8x8 Box tone=blue\nb.png 8x8 Box");
    build();
    EXPECT_THAT(m_problems.errors, ElementsAre(HasSubstr("UI.recipe:1")));
    EXPECT_THAT(m_problems.warnings, ElementsAre(HasSubstr("already made by UI.recipe:2")));
    EXPECT_EQ(made("UI/a.png"), made("UI/b.png"));
}

// Two packages share one cache and get the same job. The first run makes the text "1" and the
// second must take it from the cache; had it called make again, the file would hold "2".
TEST_F(Package, TakesAFileFromTheCacheInsteadOfMakingIt) {
    int timesMade = 0;
    // Returns one content for each name of the job, here a single one, and counts its calls
    // through the captured timesMade.
    const auto make = [&](std::string&) { return std::vector<std::string>{std::to_string(++timesMade)}; };
    for (const char* package : {"other", "package"}) {
        PackageWriter(m_root / package, m_root / "cache", 1).update({{{"a.txt"}, 7, make}}, m_problems);
    }
    EXPECT_EQ(made("a.txt"), "1");
}

}  // namespace
}  // namespace content
