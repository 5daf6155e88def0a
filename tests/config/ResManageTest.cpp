/*
 * Tests the SQLite store behind the config records: schema, reading and writing, transactions and
 * unusable files. Fixture tests work on a database in a temporary folder through the one ResManage
 * instance, while raw SQL uses a separate connection to plant or inspect stored text. Status calls
 * return 0 on success. init() must precede db(), which dereferences the instance that destroy()
 * removes. The last tests need no database and check the text form of list columns.
 */
#include "config/database/ResManage.h"

#include <csignal>

#include "config/database/Database.h"
#include "config/equip/SancRes.h"
#include "config/hero/HeroRelation.h"
#include "config/hero/HeroRes.h"
#include "config/hero/HeroResCfg.h"
#include "config/media/SoundRes.h"
#include "config/mission/MissionResCfg.h"
#include "config/player/NoticeResCfg.h"
#include "config/player/ResCfg.h"
#include "config/player/UnlockFunctionRes.h"
#include "config/shop/MallRes.h"
#include "config/story/LineupRes.h"
#include "config/story/SceneRes.h"
#include "config/story/StoryRes.h"
#include "tests/config/StoredSchema.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/SampleRows.h"
#include "tests/support/TempFolders.h"

using namespace tables;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class ConfigDatabase : public testing::Test {
protected:
    // m_folders and m_log are constructed before this body and destroyed after the destructor's
    // body, so the database opens and closes while the temporary folder exists and the log is
    // captured.
    ConfigDatabase() { ResManage::init(); }
    ~ConfigDatabase() override { ResManage::destroy(0); }

    static ResManage& db() { return *ResManage::getResManage(); }
    static std::string path() { return stage::Files::writableFolder() + "res.db"; }

    // destroy(0) keeps the tables, so init() meets an existing file, and its status is returned.
    static int reopen() {
        ResManage::destroy(0);
        return ResManage::init();
    }

    // These two go past the manager, straight to the file.
    static void run(const std::string& sql) { ASSERT_TRUE(Database(path()).run(sql)) << sql; }
    static Texts query(const std::string& sql) {
        Texts texts;
        Database(path()).select({sql}, [&](rzio::RZSqlStmt& row) { texts.push_back(row.readText(0)); });
        return texts;
    }

    static int setVersion(uint32_t number) {
        const ResCfg version(number);
        return db().setResCfg(&version);
    }
    static int setStory(uint32_t id, const std::string& name) {
        const StoryRes story({.id = id, .name = name});
        return db().setStoryRes(&story);
    }

    TempFolders m_folders;
    CapturedLog m_log;
};

template <class Record>
Numbers idsOf(const ResManage::Records<Record>& records) {
    Numbers ids;
    for (const auto& record : records) ids.push_back(record->getResId());
    return ids;
}

TEST_F(ConfigDatabase, CreatesTheStoredSchemaAndDropsAllOfIt) {
    const std::string tablesInFile = "SELECT replace(sql, 'CREATE TABLE ', '') FROM sqlite_master WHERE type = 'table'";
    EXPECT_THAT(query(tablesInFile), testing::ElementsAreArray(kStoredSchema));

    // With one table already gone, destroy(1) still has to drop all the others.
    EXPECT_EQ(db().deleteEquResTable(), 0);
    ResManage::destroy(1);
    EXPECT_EQ(ResManage::getResManage(), nullptr);
    EXPECT_THAT(query(tablesInFile), ElementsAre());
}

TEST_F(ConfigDatabase, AddsAMissingTableAndKeepsTheRest) {
    setStory(1, "kept");
    db().deleteSoundResTable();
    EXPECT_EQ(reopen(), 0);
    EXPECT_THAT(query("SELECT count(*) FROM SoundRes"), ElementsAre("0"));
    EXPECT_THAT(idsOf(db().getAllStoryRes()), ElementsAre(1));
}

// Folder keys are the table name and a field's first column name. A prefix may be added on writing
// or on reading; this round trip sees just that it appears once.
TEST_F(ConfigDatabase, EveryTableGivesBackWhatWasWrittenWithItsFolders) {
    const std::map<std::string, std::string> folders = {
        {"HeroRes_v2.Quality1", "resUpdate/"},     {"HeroRes_v2.card1Image", "resUpdate/"},
        {"EquRes.ImageName", "resUpdate/"},        {"SkillRes.ImageName", "resUpdate/"},
        {"ConsumeRes.imageName", "resUpdate/"},    {"GifBagRes.image", "resUpdate/"},
        {"PresentRes.image", "resUpdate/"},        {"SubAnimationRes.imageName", "resUpdate/"},
        {"RechargeRes_V2.iconName", "resUpdate/"}, {"SceneRes.imageName", "Scence/"},
        {"SoundRes.fileName", "music/"},           {"RotaryTableRes.image", "UIRotaryTable/"},
    };
    SampleRows samples;
    for (const Table* table : all()) {
        SCOPED_TRACE(table->name);
        Row row = samples.next(*table);
        ASSERT_EQ(db().writeRow(*table, row), 0);
        // Writes the same id again, which must replace the row; the size check below proves it.
        ASSERT_EQ(db().writeRow(*table, row), 0);

        for (size_t i = 0; i < row.size(); ++i) {
            const auto folder = folders.find(table->name + '.' + table->fields[i].columns.front());
            if (folder == folders.end()) continue;
            if (auto* names = std::get_if<Texts>(&row[i])) {
                for (std::string& name : *names) name.insert(0, folder->second);
            } else {
                std::get<std::string>(row[i]).insert(0, folder->second);
            }
        }
        const std::vector<Row> stored = db().readRows(*table);
        ASSERT_EQ(stored.size(), 1U);
        EXPECT_EQ(table->normalize(stored.front()), row);
    }
}

// Looks at raw column text. Ids are stored as signed 32-bit numbers, so 0xFFFFFFFF becomes -1.
// Pairs and effects are flattened: the one effect takes eight numbers. SancRes stores a fixed path
// whatever its own image, and an unset list becomes [].
TEST_F(ConfigDatabase, StoresValuesInTheirFixedForms) {
    const SoundRes sound({.id = 0xFFFFFFFF, .fileName = "a.mp3", .isRound = true});
    const SceneRes scene({.id = 1, .imageName = {"a.png", "b\".png"}});
    const SancRes sanctity({.id = 1, .image = "own.png"});
    const UnlockFunctionRes unlock({.id = 1, .conditions = {{1, 10}, {2, 5}}});
    const LineupRes lineup({.id = 1,
                            .refrainList = {{7, 10}, {9, 25}},
                            .effectList = {{2, HeroProperty{1}, {3, 4, 5, 6, 7, 8}}},
                            .pointList = {{0, 2}}});
    MallRes offer({.id = 1, .originalPrice = 100, .currentPrice = 80});
    // With the switch set, the stored currentPrice is the original 100, not 80.
    offer.setUsedOrigiPrice(true);
    db().setSoundRes(&sound);
    db().setSceneRes(&scene);
    db().setSancRes(&sanctity);
    db().setUnlockRes(&unlock);
    db().setLineupRes(&lineup);
    db().setMallRes(&offer);
    // Stored without a folder, unlike the sound and scene names. The round trip above returns it
    // with resUpdate/, so this table gets its prefix on reading.
    db().writeRow(gifBagRes(), {1U, "bag", "bag.png", 0U, ""});

    const std::pair<std::string, std::string> cases[] = {
        {"ID || fileName || isRound FROM SoundRes", "-1music/a.mp31"},
        {"imageName FROM SceneRes", R"(["Scence/a.png","Scence/b\".png"])"},
        {"sancImage FROM SancRes", "sanctity/sanctityImage.png"},
        {"paramVet FROM UnlockRes", "[1,10,2,5]"},
        {"refrainList || effectList || pointList || upgradeConsumeBook FROM LineupRes",
         "[7,10,9,25][2,1,3,4,5,6,7,8][0,2][]"},
        {"currentPrice FROM MallRes", "100"},
        {"image FROM GifBagRes", "bag.png"},
    };
    for (const auto& [column, stored] : cases) EXPECT_THAT(query("SELECT " + column), ElementsAre(stored));
}

TEST_F(ConfigDatabase, ReadsHeroesInStoredOrderAndOtherRecordsById) {
    for (const uint32_t id : {5, 3, 9, 3}) {
        const HeroRes hero({.id = id});
        const HeroRelation relation({.id = id});
        db().setHeroRes(&hero);
        db().setRelationRes(&relation);
    }
    // The second write of 3 replaces the first and moves that hero to the end; relations come
    // sorted by id.
    EXPECT_THAT(idsOf(db().getAllHeroRes()), ElementsAre(5, 9, 3));
    EXPECT_THAT(idsOf(db().getAllRelationRes()), ElementsAre(3, 5, 9));
}

// Notices pile up and the lowest id is returned; the other two tables keep just the last write, 3.
// Before any write the notice is null, while the version record is still there and reads 0.
TEST_F(ConfigDatabase, AOneRecordTableGivesItsLowestIdUnlessEachWriteEmptiesIt) {
    EXPECT_EQ(db().getNoticeResCfg(), nullptr);
    EXPECT_EQ(db().getResCfg()->getResVersion(), 0U);
    for (const uint32_t id : {2, 1, 3}) {
        const NoticeResCfg notice({.id = id});
        const MissionResCfg missions({.id = id});
        db().setNoticeResCfg(&notice);
        db().setMissionResCfg(&missions);
        setVersion(id);
    }
    EXPECT_EQ(db().getNoticeResCfg()->getResId(), 1U);
    EXPECT_EQ(db().getMissionResCfg()->getResId(), 3U);
    EXPECT_THAT(query("SELECT * FROM ResCfg"), ElementsAre("3"));
}

// Refrains take two numbers, so the lone 9 is dropped; effects take eight, so three give none.
// Text that is no list reads as an empty list, and a NULL name as an empty string.
TEST_F(ConfigDatabase, ReadsNullsAndIncompleteListsSafely) {
    run("INSERT INTO LineupRes(ID, refrainList, effectList, pointList) VALUES(1, '[7,10,9]', '[1,2,3]', 'oops')");
    run("INSERT INTO HeroResCfg(ID, hurtAddition) VALUES(1, '[1,2,3,4,5,6,120]')");
    run("INSERT INTO SoundRes(ID, isRound) VALUES(1, 2)");

    const auto lineups = db().getAllLineupRes();
    ASSERT_EQ(lineups.size(), 1U);
    EXPECT_EQ(lineups[0]->getName(), "");
    EXPECT_EQ(lineups[0]->getRefrainCount(), 1U);
    EXPECT_EQ(lineups[0]->getRefrain(0).addHurt, 10U);
    EXPECT_EQ(lineups[0]->getEffectCount(), 0U);
    EXPECT_TRUE(lineups[0]->getLineupPoint().empty());
    // 120 is at index 6, which fits 1 * 4 + 2; (3, 3) would be 15, beyond the seven stored
    // numbers, and gives 0.
    EXPECT_EQ(db().getHeroResCfg()->getHurtAddition(1, 2), 120U);
    EXPECT_EQ(db().getHeroResCfg()->getHurtAddition(3, 3), 0U);
    EXPECT_TRUE(db().getAllSoundRes().at(0)->getIsRound());
}

TEST_F(ConfigDatabase, AFailedInsertIsReportedAndKeepsTheOldRow) {
    setStory(1, "old");
    // ABORT undoes the failing statement but leaves an open transaction open. So the commit()
    // below succeeds with the old row in place, and a second one, with no transaction left, fails.
    run("CREATE TRIGGER refuse BEFORE INSERT ON StoryRes BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_NE(setStory(1, "new"), 0);

    ASSERT_EQ(db().begin(), 0);
    EXPECT_NE(setStory(1, "new"), 0);
    EXPECT_EQ(db().commit(), 0);
    EXPECT_THAT(query("SELECT name FROM StoryRes"), ElementsAre("old"));
    EXPECT_NE(db().commit(), 0);
}

TEST_F(ConfigDatabase, AnUpdateThatIsNotCommittedLeavesTheOldContentAndVersion) {
    // Leaves its transaction open on purpose. Eight names of 512 KiB make 4 MiB, and the version
    // is written in the same transaction, so both must vanish together.
    const auto startUpdate = [] {
        db().begin();
        // More than SQLite's cache holds, so that the file itself is changed.
        for (uint32_t id = 1; id <= 8; ++id) setStory(id, std::string(512 * 1024, 'x'));
        setVersion(2);
    };
    const auto expectOldContent = [] {
        EXPECT_EQ(db().getResCfg()->getResVersion(), 1U);
        EXPECT_THAT(query("SELECT substr(name, 1, 9) FROM StoryRes"), ElementsAre("old"));
    };
    setStory(1, "old");
    setVersion(1);

    startUpdate();
    EXPECT_EQ(db().rollback(), 0);
    expectOldContent();

    startUpdate();
    reopen();
    expectOldContent();

    // Closed before the death test forks, because an SQLite connection must not be carried into a
    // child process. The child opens its own, and SIGKILL lets no destructor run, so the next
    // init() has to recover from what is left on disk.
    ResManage::destroy(0);
    EXPECT_EXIT((ResManage::init(), startUpdate(), std::raise(SIGKILL)), testing::KilledBySignal(SIGKILL), "");
    ResManage::init();
    expectOldContent();
}

// A failed init() still leaves an instance, so db() stays usable and getters answer as for an
// empty store. The log collects over both rounds; the file name tells the messages apart.
TEST_F(ConfigDatabase, AnUnusableFileGivesAnErrorEmptyReadsAndFailedWrites) {
    stage::Files::write(m_folders.path("damaged.db"), std::string(4096, 'x'));
    for (const char* name : {"damaged.db", "no/such/folder.db"}) {
        ResManage::destroy(0);
        EXPECT_NE(ResManage::init(m_folders.path(name)), 0);
        EXPECT_THAT(m_log.text(), HasSubstr(std::string(name) + " is damaged or cannot be written"));
        EXPECT_TRUE(db().getAllStoryRes().empty());
        EXPECT_EQ(db().getHeroResCfg(), nullptr);
        EXPECT_EQ(db().getResCfg()->getResVersion(), 0U);
        EXPECT_NE(setStory(1, "lost"), 0);
    }
}

TEST_F(ConfigDatabase, AReadOnlyFileIsReadButRefusesWrites) {
    setVersion(4);
    // Permissions do not stop a privileged user; a write format from the future stops everyone.
    constexpr size_t kWriteFormatOffset = 18;
    std::string bytes = stage::Files::read(path()).value();
    // SQLite treats a file with a write version above 2 as read-only. The read version is a
    // separate byte and stays unchanged, so the content can still be read after reopen().
    bytes[kWriteFormatOffset] = 3;
    stage::Files::write(path(), bytes);

    EXPECT_EQ(reopen(), 0);
    EXPECT_NE(setVersion(5), 0);
    EXPECT_THAT(m_log.text(), HasSubstr("readonly database"));
    EXPECT_EQ(db().getResCfg()->getResVersion(), 4U);
}

// A status of 1 means rejected, and the output is then emptied; the first call fills it so that
// leftovers would show. -1 and 4294967295 give the same 32 bits, while 4294967296 does not fit and
// is refused.
TEST(ListColumns, DecodeOnlyArraysOfTheRightKind) {
    Numbers numbers;
    EXPECT_EQ(ResManage::getArrayList(" [-1, 4294967295, 0] ", numbers), 0);
    EXPECT_THAT(numbers, ElementsAre(0xFFFFFFFF, 0xFFFFFFFF, 0));
    for (const char* text : {"", "{}", "7", "[1] x", "[1,", "[1,2.5]", "[1,\"2\"]", "[4294967296]", "[[1]]"}) {
        EXPECT_EQ(ResManage::getArrayList(text, numbers), 1) << text;
        EXPECT_TRUE(numbers.empty()) << text;
    }
    Texts texts;
    EXPECT_EQ(ResManage::getStrArrayList("[\"a\",1]", texts), 1);
    EXPECT_TRUE(texts.empty());
}

TEST(ListColumns, PairsAreFlatListsAreNestedAndTextsAreEscaped) {
    std::string text;
    ResManage::NumberPairs pairs;
    // The 7 has no partner and is dropped. As text is reused below, each call must overwrite it,
    // not append.
    ResManage::getArrayList("[3,10,5,20,7]", pairs);
    ResManage::getArrayString(pairs, text);
    EXPECT_EQ(text, "[3,10,5,20]");

    std::vector<Numbers> lists;
    ResManage::getArrayList("[[1, 2], [3]]", lists);
    ResManage::getArrayString(lists, text);
    EXPECT_EQ(text, "[[1,2],[3]]");

    // The explicit length 3 gets the zero byte into the string; the written text ends there,
    // leaving "a". The slash and the non-ASCII character pass unescaped.
    ResManage::getStrArrayString({"/剑\n\x1f", std::string("a\0b", 3)}, text);
    EXPECT_EQ(text, R"(["/剑\n\u001F","a"])");
}

}  // namespace
