/*
 * Checks what the device keeps between runs: login, image versions and the ends of battles that
 * the server has yet to accept, and further the first copy of the shipped database and the scaling
 * to the design size. DeviceInfo is loaded from a settings file in a temporary folder, and loading
 * it again stands for a new start of the program. The tests thus save, restart and compare, and
 * where the file itself matters they open it directly. Older table shapes, lost keys and files
 * that cannot be written must cost no more than what they held.
 */
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <tuple>

#include "config/database/Database.h"
#include "config/device/ConfigData.h"
#include "config/device/DeviceInfo.h"
#include "config/device/DeviceInit.h"
#include "config/device/LaunchSettings.h"
#include "stage/base/Device.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TempFolders.h"

using stage::Files;
using testing::HasSubstr;

namespace {

class DeviceSettings : public testing::Test {
protected:
    // The folders and the log are members and so exist before this first load, which therefore
    // uses the temporary folder.
    DeviceSettings() { restart(); }
    // The launch settings are shared by the whole process, so they are emptied for the next test.
    ~DeviceSettings() override { LaunchSettings::current() = {}; }

    static void restart() { DeviceInfo::init(); }
    static DeviceInfo& device() { return *DeviceInfo::getDeviceInfo(); }
    // Worked out at each call, because some tests move the writable folder.
    static std::string path() { return Files::writableFolder() + "deviceInfo.db"; }

    static void saveLogin(const std::string& account, const std::string& password) {
        device().setIsTourist(0);
        device().setAccount(account);
        device().setPassword(password);
        device().saveLoginInfo();
    }

    TempFolders m_folders;
    CapturedLog m_log;
};

TEST_F(DeviceSettings, StartAsATouristWithTheLaunchSettings) {
    LaunchSettings::current().loginUrl = "http://example.org:8086/LoginServer/";
    // The constructor has loaded once already, with empty launch settings; they take effect only
    // on this load.
    restart();
    // A new file holds neither a login nor images, and both are reported while the defaults step
    // in.
    EXPECT_THAT(m_log.text(), HasSubstr("[initLoginInfo][138], ERROR!"));
    EXPECT_THAT(m_log.text(), HasSubstr("[initImageInfo][161], ERROR!"));
    EXPECT_EQ(device().getIsTourist(), 1);
    EXPECT_EQ(device().getMacAddress(), "r" + stage::Device::getId() + "1");
    EXPECT_EQ(device().getLoginServerAddress(), "http://example.org:8086/LoginServer/");
    // Just the host of the login address, without scheme, port and path.
    EXPECT_EQ(device().getResServerIp(), "example.org");
}

TEST_F(DeviceSettings, RememberTheLastSavedLoginWithoutItsClearPassword) {
    saveLogin("first", "first-secret");
    // The apostrophe would break a statement that had the name pasted into its text.
    saveLogin("o'brien", "second-secret");
    // Set but not saved, so the restart must not know it.
    device().setAccount("unsaved");
    restart();
    EXPECT_EQ(device().getIsTourist(), 0);
    EXPECT_EQ(device().getAccount(), "o'brien");
    EXPECT_EQ(device().getPassword(), "second-secret");
    // Searches the raw bytes of the whole file, not just the row that is read back.
    EXPECT_EQ(Files::read(path())->find("second-secret"), std::string::npos);
}

TEST_F(DeviceSettings, ReadAnOldClearPasswordAndWipeItOnTheNextSave) {
    // Long enough to fill pages of its own, which the new row does not overwrite.
    std::string password;
    while (password.size() < 20000) password += "old-secret";
    // Writes the row as clear text, past DeviceInfo. The database is a temporary and closes with
    // this statement, so the restart finds the file free.
    Database(path()).run("INSERT INTO LoginInfo VALUES(100, 0, 'ann', ?)", {password});
    restart();
    EXPECT_EQ(device().getPassword(), password);

    saveLogin("ann", "new");
    EXPECT_EQ(Files::read(path())->find("old-secret"), std::string::npos);
}

TEST_F(DeviceSettings, ForgetAPasswordWhoseKeyIsLost) {
    saveLogin("ann", "secret");
    // The key stays behind in the old private folder, while the settings file remains where it
    // was.
    Files::setPrivateFolder(m_folders.path("another"));
    restart();
    EXPECT_EQ(device().getAccount(), "ann");
    EXPECT_EQ(device().getPassword(), "");
}

TEST_F(DeviceSettings, KeepTheLatestVersionOfEachImage) {
    device().setImageVersion("it's.png", 3);
    // The largest unsigned value, which would come back negative or cut short if it were handled
    // as a signed number on the way.
    device().setImageVersion("it's.png", 0xFFFFFFFF);
    // The version without a name is kept apart from those of the named images.
    device().setImageVersion(7);
    device().saveImageInfo();
    restart();
    EXPECT_EQ(device().getImageVersion("it's.png"), 0xFFFFFFFF);
    EXPECT_EQ(device().getImageVersion("other.png"), 0U);
    EXPECT_EQ(device().getImageVersion(), 7U);
}

TEST_F(DeviceSettings, KeepWorkingInMemoryWhenNothingCanBeStored) {
    // A file stands where a folder would be needed, so nothing can be created below it.
    Files::write(m_folders.path("file"), "not a folder");
    Files::setWritableFolder(m_folders.path("file/below"));
    LaunchSettings::current().fallbackDeviceId = "fallback";
    restart();
    saveLogin("ann", "secret");
    device().setImageVersion("a.png", 1);
    EXPECT_EQ(device().getAccount(), "ann");
    // Unlike the login, an image version does not outlast a failed store even within the run, so
    // the image counts as not yet loaded.
    EXPECT_EQ(device().getImageVersion("a.png"), 0U);
    EXPECT_EQ(device().getMacAddress(), "fallback");
}

class OwedBattleEnds : public DeviceSettings {
protected:
    using Winner = OwedBattleEnd::Winner;
    using Ids = std::vector<uint32_t>;

    static constexpr int kPlatform = DeviceInfo::kAccountOfPlatform;
    static constexpr int kPassword = DeviceInfo::kAccountWithPassword;

    // What the end sends; nothing when there is none.
    static std::optional<std::tuple<uint32_t, uint32_t, Ids, Ids>> sent(const Winner& winner) {
        // An end is found by server, zone, kind of account and name together.
        const OwedBattleEnd* end = device().findOwedBattleEnd(winner);
        if (!end) return std::nullopt;
        return std::tuple{end->battleId, end->stars, end->dropIds, end->dropAmounts};
    }

    // The section won and its record as the end went, by which the state fetched after a refusal is judged, and
    // whether a refusal of the end sent again waits for that.
    static std::tuple<uint32_t, uint32_t, uint32_t, uint32_t, int64_t, bool> fought(const Winner& winner) {
        // Call this only for a winner who has an end, since the result is dereferenced at once.
        const OwedBattleEnd& end = *device().findOwedBattleEnd(winner);
        return {end.storyId, end.sectionId, end.starsBefore, end.triesBefore, end.dayBefore, end.refused};
    }

    // The settings file as an earlier version left it.
    void writeEarlierFile(std::initializer_list<const char*> statements) {
        // The constructor has already created a file with the current tables, which would hide the
        // earlier shape.
        std::filesystem::remove(path());
        Database earlier(path());
        for (const char* sql : statements) ASSERT_TRUE(earlier.run(sql)) << sql;
    }

    // The two winners differ only in the kind of account, so an end that shows up under the wrong
    // one betrays a key that leaves the kind out.
    const Winner m_platform{"http://login/", 1, kPlatform, "veteran"};
    const Winner m_password{"http://login/", 1, kPassword, "veteran"};
};

// A file of an earlier version, which has no table for them, keeps its login and takes them too. Two accounts of one
// name are two players; a restart finds each one's end as the last run left it, and what was settled stays gone.
TEST_F(OwedBattleEnds, OutliveARestartByTheAccountOfEachKindInAFileOfAnEarlierVersion) {
    // The helper's assertions would return only from the helper; this ends the test with it.
    ASSERT_NO_FATAL_FAILURE(
        writeEarlierFile({"CREATE TABLE LoginInfo(ID integer PRIMARY KEY, isTourist int, account text, password text);",
                          "CREATE TABLE ImageInfo(ID integer PRIMARY KEY, imageVersion int);",
                          "CREATE TABLE ImageVersion(name text, version int);",
                          "INSERT INTO LoginInfo VALUES(100, 0, 'veteran', 'secret');",
                          "INSERT INTO ImageVersion VALUES('a.png', 4);"}));
    restart();
    EXPECT_EQ(device().getAccount(), "veteran");
    EXPECT_EQ(device().getImageVersion("a.png"), 4U);

    // Every field gets a value other than its default. 0xFFFFFFFF needs all 32 bits unsigned, and
    // 5'000'000'000 lies above the 4'294'967'295 that fit into them.
    device().oweBattleEnd(m_platform, {.battleId = 7,
                                       .stars = 3,
                                       .dropIds = {35994001, 0xFFFFFFFF},
                                       .dropAmounts = {1, 2},
                                       .storyId = 29001,
                                       .sectionId = 29001002,
                                       .starsBefore = 1,
                                       .triesBefore = 0xFFFFFFFF,
                                       .dayBefore = 5'000'000'000,
                                       .refused = true});
    device().oweBattleEnd(m_password, {.battleId = 8, .stars = 1});
    // A winner owes one end at a time: battle 9 takes the place of 8.
    device().oweBattleEnd(m_password, {.battleId = 9, .stars = 2});
    const auto platformEnd = std::tuple(7U, 3U, Ids{35994001, 0xFFFFFFFF}, Ids{1, 2});
    restart();
    EXPECT_EQ(sent(m_platform), platformEnd);
    EXPECT_EQ(fought(m_platform), std::tuple(29001U, 29001002U, 1U, 0xFFFFFFFFU, 5'000'000'000, true));
    EXPECT_EQ(sent(m_password), std::tuple(9U, 2U, Ids{}, Ids{}));
    EXPECT_TRUE(device().settleBattleEnd(m_password));
    // The second call finds nothing left to settle and says so.
    EXPECT_FALSE(device().settleBattleEnd(m_password));

    restart();
    // The settling has reached the file as well, or the end would be back after the restart.
    EXPECT_EQ(sent(m_password), std::nullopt);
    EXPECT_EQ(sent(m_platform), platformEnd);
    EXPECT_THAT(m_log.text(), testing::Not(HasSubstr("cannot be stored")));
}

// A table of each earlier shape, before the section was kept and before its day was: its end reads as of nothing that
// its columns lacked, and a new one keeps all of its own.
TEST_F(OwedBattleEnds, TakeWhatEachEarlierTableLacked) {
    // The first shape ends with the drops; the second adds the section and its record, but has
    // neither the day nor the refusal.
    const char* const earlierTables[] = {
        "CREATE TABLE OwedBattleEnd(loginServer text, zone int, accountKind int, account text, battleId int, "
        "stars int, dropIds text, dropAmounts text);",
        "CREATE TABLE OwedBattleEnd(loginServer text, zone int, accountKind int, account text, battleId int, "
        "stars int, dropIds text, dropAmounts text, storyId int DEFAULT 0, sectionId int DEFAULT 0, starsBefore int "
        "DEFAULT 0, triesBefore int DEFAULT 0);",
    };
    for (const char* table : earlierTables) {
        // Names just the columns that both shapes have. The account kind 2 must match that of
        // m_platform for the row to be found.
        ASSERT_NO_FATAL_FAILURE(writeEarlierFile(
            {table,
             "INSERT INTO OwedBattleEnd(loginServer, zone, accountKind, account, battleId, stars, dropIds, "
             "dropAmounts) VALUES('http://login/', 1, 2, 'veteran', 7, 3, '[]', '[]');"}));
        restart();
        ASSERT_EQ(sent(m_platform), std::tuple(7U, 3U, Ids{}, Ids{})) << table;
        // What the table did not know reads as 0 and false, for the row was written without it.
        EXPECT_EQ(fought(m_platform), std::tuple(0U, 0U, 0U, 0U, int64_t{0}, false));

        // Written into the same table as the old row, so the columns added must serve both. The
        // stars before are left out and have to come back as 0.
        device().oweBattleEnd(m_password, {.battleId = 8,
                                           .stars = 2,
                                           .storyId = 29001,
                                           .sectionId = 29001001,
                                           .triesBefore = 2,
                                           .dayBefore = 1'800'000'000,
                                           .refused = true});
        restart();
        EXPECT_EQ(fought(m_password), std::tuple(29001U, 29001001U, 0U, 2U, int64_t{1'800'000'000}, true));
        // The old end is still there after the new one was stored beside it.
        EXPECT_EQ(sent(m_platform), std::tuple(7U, 3U, Ids{}, Ids{}));
    }
    EXPECT_THAT(m_log.text(), testing::Not(HasSubstr("cannot be stored")));
}

// The end still goes, and is settled, in this run; the failure is logged once however often it recurs.
TEST_F(OwedBattleEnds, LastForTheRunWhereTheFileCannotBeWritten) {
    // Another writer holds the file; then there is none to be had.
    const std::function<std::unique_ptr<Database>()> spoilers[] = {
        [] {
            auto holder = std::make_unique<Database>(path());
            // The lock lasts as long as the connection, so the pointer is returned and held to the
            // end of the loop's body.
            holder->run("BEGIN EXCLUSIVE;");
            return holder;
        },
        [this] {
            // The writable folder is not put back, so this case has to come last.
            Files::write(m_folders.path("file"), "not a folder");
            Files::setWritableFolder(m_folders.path("file/below"));
            return nullptr;
        },
    };
    for (const auto& spoil : spoilers) {
        // Begins with a file that can be used, after the holder of the round before has let go of
        // it.
        restart();
        // A log for each case, opened before the failing restart, so that the count below starts
        // from zero.
        const CapturedLog log;
        const std::unique_ptr<Database> holder = spoil();
        restart();
        device().oweBattleEnd(m_platform, {.battleId = 7, .stars = 3});
        device().oweBattleEnd(m_password, {.battleId = 8, .stars = 3});
        EXPECT_EQ(sent(m_password), std::tuple(8U, 3U, Ids{}, Ids{}));
        // Two ends owed and one settled make several writes that fail, but one line in the log.
        EXPECT_TRUE(device().settleBattleEnd(m_password));
        EXPECT_EQ(sent(m_platform), std::tuple(7U, 3U, Ids{}, Ids{}));
        EXPECT_EQ(summed(log.text(), "battle's end cannot be stored, so only this run can still send it").lines, 1);
    }
}

// Neither an absent nor an empty shipped file leads to a copy. Once a copy exists, a later edition
// in the package does not replace it.
TEST(FirstStart, CopiesTheShippedDatabaseOnceAndOnlyWhenThereIsOne) {
    const TempFolders folders;
    folders.useEmptyPackage();
    const std::string shipped = Files::packageFolder() + "InitFile/res.db";
    const std::string copy = Files::writableFolder() + "res.db";

    DeviceInit::init();
    Files::write(shipped, "");
    DeviceInit::init();
    EXPECT_FALSE(Files::exists(copy));

    // The length is given because the zero byte would otherwise end the text after "first". A copy
    // made as text would lose the rest.
    const std::string bytes("first\0edition", 13);
    Files::write(shipped, bytes);
    DeviceInit::init();
    Files::write(shipped, "second edition");
    DeviceInit::init();
    EXPECT_EQ(Files::read(copy), bytes);
}

TEST(DesignSize, ScalesTowardZeroAndGivesZeroWithoutAReference) {
    ConfigData::init();
    const ConfigData& design = *ConfigData::getInstance();
    // With a design width of 720 this is -102.86, which goes to -102 and not down to -103.
    EXPECT_EQ(design.toDesignWidth(-1, 7), -102);
    EXPECT_EQ(design.toDesignHeight(1, 3), 426);
    // A reference of 0 gives 0 instead of a division by zero.
    EXPECT_EQ(design.toDesignWidth(5, 0), 0);
    // The product, 12.8 billion, exceeds 32 bits before the division brings it back.
    EXPECT_EQ(design.toDesignHeight(10000000, 1280), 10000000);
    // Leaves no instance to the tests that follow.
    ConfigData::destroy();
}

}  // namespace
