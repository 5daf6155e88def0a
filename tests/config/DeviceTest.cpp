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
    DeviceSettings() { restart(); }
    ~DeviceSettings() override { LaunchSettings::current() = {}; }

    static void restart() { DeviceInfo::init(); }
    static DeviceInfo& device() { return *DeviceInfo::getDeviceInfo(); }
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
    restart();
    EXPECT_THAT(m_log.text(), HasSubstr("[initLoginInfo][138], ERROR!"));
    EXPECT_THAT(m_log.text(), HasSubstr("[initImageInfo][161], ERROR!"));
    EXPECT_EQ(device().getIsTourist(), 1);
    EXPECT_EQ(device().getMacAddress(), "r" + stage::Device::getId() + "1");
    EXPECT_EQ(device().getLoginServerAddress(), "http://example.org:8086/LoginServer/");
    EXPECT_EQ(device().getResServerIp(), "example.org");
}

TEST_F(DeviceSettings, RememberTheLastSavedLoginWithoutItsClearPassword) {
    saveLogin("first", "first-secret");
    saveLogin("o'brien", "second-secret");
    device().setAccount("unsaved");
    restart();
    EXPECT_EQ(device().getIsTourist(), 0);
    EXPECT_EQ(device().getAccount(), "o'brien");
    EXPECT_EQ(device().getPassword(), "second-secret");
    EXPECT_EQ(Files::read(path())->find("second-secret"), std::string::npos);
}

TEST_F(DeviceSettings, ReadAnOldClearPasswordAndWipeItOnTheNextSave) {
    // Long enough to fill pages of its own, which the new row does not overwrite.
    std::string password;
    while (password.size() < 20000) password += "old-secret";
    Database(path()).run("INSERT INTO LoginInfo VALUES(100, 0, 'ann', ?)", {password});
    restart();
    EXPECT_EQ(device().getPassword(), password);

    saveLogin("ann", "new");
    EXPECT_EQ(Files::read(path())->find("old-secret"), std::string::npos);
}

TEST_F(DeviceSettings, ForgetAPasswordWhoseKeyIsLost) {
    saveLogin("ann", "secret");
    Files::setPrivateFolder(m_folders.path("another"));
    restart();
    EXPECT_EQ(device().getAccount(), "ann");
    EXPECT_EQ(device().getPassword(), "");
}

TEST_F(DeviceSettings, KeepTheLatestVersionOfEachImage) {
    device().setImageVersion("it's.png", 3);
    device().setImageVersion("it's.png", 0xFFFFFFFF);
    device().setImageVersion(7);
    device().saveImageInfo();
    restart();
    EXPECT_EQ(device().getImageVersion("it's.png"), 0xFFFFFFFF);
    EXPECT_EQ(device().getImageVersion("other.png"), 0U);
    EXPECT_EQ(device().getImageVersion(), 7U);
}

TEST_F(DeviceSettings, KeepWorkingInMemoryWhenNothingCanBeStored) {
    Files::write(m_folders.path("file"), "not a folder");
    Files::setWritableFolder(m_folders.path("file/below"));
    LaunchSettings::current().fallbackDeviceId = "fallback";
    restart();
    saveLogin("ann", "secret");
    device().setImageVersion("a.png", 1);
    EXPECT_EQ(device().getAccount(), "ann");
    EXPECT_EQ(device().getImageVersion("a.png"), 0U);
    EXPECT_EQ(device().getMacAddress(), "fallback");
}

TEST(FirstStart, CopiesTheShippedDatabaseOnceAndOnlyWhenThereIsOne) {
    const TempFolders folders;
    folders.useEmptyPackage();
    const std::string shipped = Files::packageFolder() + "InitFile/res.db";
    const std::string copy = Files::writableFolder() + "res.db";

    DeviceInit::init();
    Files::write(shipped, "");
    DeviceInit::init();
    EXPECT_FALSE(Files::exists(copy));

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
    EXPECT_EQ(design.toDesignWidth(-1, 7), -102);
    EXPECT_EQ(design.toDesignHeight(1, 3), 426);
    EXPECT_EQ(design.toDesignWidth(5, 0), 0);
    EXPECT_EQ(design.toDesignHeight(10000000, 1280), 10000000);
    ConfigData::destroy();
}

}  // namespace
