/*
 * Checks what the storage classes leave on disk: file writes and lookups, user settings, the
 * device id and protected secrets. Each test that touches the disk first makes a TempFolders to
 * get folders of its own, and the storage classes, static or with a single instance, follow
 * whichever folders are current. A second TempFolders therefore acts as a fresh installation, with
 * other settings, another id and another key.
 */
#include "stage/base/Device.h"
#include "stage/base/Files.h"
#include "stage/base/SecureStorage.h"
#include "stage/base/UserSettings.h"
#include "tests/support/TempFolders.h"

#include <gtest/gtest.h>

using namespace stage;
namespace fs = std::filesystem;

TEST(Files, WritesReplaceAppendAndLeaveNoDraft) {
    const TempFolders folders;
    const std::string path = Files::writableFolder() + "new/folder/file";
    EXPECT_EQ(Files::read(path), std::nullopt);

    ASSERT_TRUE(Files::write(path, "a longer first text"));
    // Shorter than the first text and with a zero byte inside, so leftovers of the old content or
    // a stop at the zero would show.
    ASSERT_TRUE(Files::write(path, std::string("a\0b", 3)));
    ASSERT_TRUE(Files::append(path, "c"));
    EXPECT_EQ(Files::read(path), std::string("a\0bc", 4));

    EXPECT_FALSE(Files::write(Files::writableFolder() + "new/folder", "over a folder"));
    EXPECT_FALSE(Files::exists(Files::writableFolder() + "new/folder"));
    // The three entries are new, new/folder and new/folder/file; a draft left by one of the
    // writes, or by the refused one, would be a fourth.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(Files::writableFolder()), {}), 3);
}

// Drafts look like "name.XXXXXX", with letters and digits for the Xs.
TEST(Files, AWriteClearsOnlyTheDraftsThatKilledWritesOfTheSameFileLeft) {
    const TempFolders folders;
    const std::string folder = Files::writableFolder();
    for (const char* left : {"res.db.Ab12Cz", "res.db.000000"}) ASSERT_TRUE(Files::append(folder + left, "x"));
    // Each misses being a draft of res.db in one way: five or seven characters after the dot, a
    // hyphen, no dot, another file's name, another folder, and a folder whose own name does fit.
    const std::vector<std::string> others = {"res.db.Ab12C",     "res.db.Ab12Cz9",    "res.db.Ab-2Cz", "res.dbxAb12Cz",
                                             "device.db.Ab12Cz", "sub/res.db.Ab12Cz", "res.db.Folder/"};
    for (const std::string& other : others) {
        if (other.ends_with('/')) {
            fs::create_directories(folder + other);
        } else {
            ASSERT_TRUE(Files::append(folder + other, "x"));
        }
    }

    ASSERT_TRUE(Files::write(folder + "res.db", "new"));
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        names.push_back(entry.path().lexically_relative(folder));
    }
    std::ranges::sort(names);
    EXPECT_EQ(names,
              (std::vector<std::string>{"device.db.Ab12Cz", "res.db", "res.db.Ab-2Cz", "res.db.Ab12C", "res.db.Ab12Cz9",
                                        "res.db.Folder", "res.dbxAb12Cz", "sub", "sub/res.db.Ab12Cz"}));
}

TEST(Files, PrefersADownloadThenThePackageThenTheBaseName) {
    const TempFolders folders;
    folders.useEmptyPackage();
    EXPECT_EQ(Files::findUpdatable("ui/a.png"), "");
    // Goes from the lowest precedence to the highest, and each file holds its own path, so the
    // content read back tells which place won.
    for (const char* place : {"writable/a.png", "package/ui/a.png", "writable/ui/a.png"}) {
        ASSERT_TRUE(Files::write(folders.path(place), place));
        EXPECT_EQ(Files::read(Files::findUpdatable("ui/a.png")), place);
    }
    // A plain relative name is read from the package, even with a download of the same name
    // present.
    EXPECT_EQ(Files::read("ui/a.png"), "package/ui/a.png");
    EXPECT_FALSE(Files::exists("a.png"));
}

TEST(Files, RefusesNamesThatLeaveTheirFolder) {
    for (const char* name : {"a.png", "ui/a..b.png", "./a"}) EXPECT_TRUE(Files::isSafeName(name)) << name;
    for (const char* name : {"", "/etc/a", "..", "../a", "ui/../../a"}) EXPECT_FALSE(Files::isSafeName(name)) << name;
    EXPECT_FALSE(Files::isSafeName(std::string("..\0a", 4)));
}

TEST(UserSettings, SurviveARestartWithoutAFlushAndBelongToTheirFolder) {
    {
        const TempFolders folders;
        UserSettings::getInstance()->setBool("music", false);
        UserSettings::getInstance()->setInt("speed", -3);
        // Dropping the instance makes the next call build a new one, which can know the values
        // only from disk; the defaults passed below differ from them.
        UserSettings::destroyInstance();
        EXPECT_FALSE(UserSettings::getInstance()->getBool("music", true));
        EXPECT_EQ(UserSettings::getInstance()->getInt("speed", 1), -3);
    }
    const TempFolders folders;
    EXPECT_TRUE(UserSettings::getInstance()->getBool("music", true));
}

TEST(Device, KeepsOneIdForEachWritableFolder) {
    const TempFolders folders;
    const std::string id = Device::getId();
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(Device::getId(), id);
    const TempFolders others;
    EXPECT_NE(Device::getId(), id);
}

TEST(SecureStorage, HidesASecretUnderAKeyThatOnlyTheOwnerReads) {
    const TempFolders folders;
    for (const std::string secret : {"", "密码 secret"}) {
        const std::string text = SecureStorage::protect(secret).value();
        EXPECT_TRUE(SecureStorage::isProtected(text));
        EXPECT_FALSE(SecureStorage::isProtected(secret));
        EXPECT_NE(SecureStorage::protect(secret), text);
        EXPECT_EQ(SecureStorage::reveal(text), secret);
    }
    EXPECT_TRUE(fs::is_empty(Files::writableFolder()));
    EXPECT_EQ(fs::directory_iterator(Files::privateFolder())->status().permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(SecureStorage, RevealsNothingOfAlteredTextOrUnderAnotherKey) {
    const TempFolders folders;
    const std::string text = SecureStorage::protect("secret").value();
    std::string altered = text;
    // Picks a digit that differs from the last character, whatever that was.
    altered.back() = altered.back() == '0' ? '1' : '0';
    for (const std::string& bad : {altered, text.substr(0, 30), text + "zz", std::string("secret")}) {
        EXPECT_EQ(SecureStorage::reveal(bad), std::nullopt) << bad;
    }
    const TempFolders others;
    // Makes a key in the new folders first, so that the failure below comes from a different key
    // and not from a missing one.
    ASSERT_TRUE(SecureStorage::protect("makes another key"));
    EXPECT_EQ(SecureStorage::reveal(text), std::nullopt);
}
