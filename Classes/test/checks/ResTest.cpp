/*
 * Runs pairs of `DataInsert` methods, an insert and a read, against a scratch database file.
 * `check` opens the file, runs the pair and closes the file again, so each table is tested in a
 * session of its own. The outcome shows only in what the called code logs, because the results of
 * the pair are ignored.
 */
#include "test/checks/ResTest.h"

#include "config/database/ResManage.h"
#include "config/device/DeviceInit.h"
#include "stage/base/Files.h"
#include "stage/base/Log.h"
#include "test/checks/DataInsert.h"

namespace {

// `Counts` is deduced from the insert method and from the trailing arguments, and the two must
// agree. It is a single `int` for the tests that pass a row count and empty for the others.
template <class... Counts>
int check(int (DataInsert::*insert)(Counts...), int (DataInsert::*readBack)(), Counts... counts) {
    // An open `ResManage` belongs to somebody else. Going on would write the samples through the
    // shared instance and then close it under its user.
    if (ResManage::getResManage()) {
        stage::log("The configuration database is in use, so its self-test is skipped.");
        return 0;
    }
    // The database has to be open before the inserts run, because they reach it through the shared
    // instance.
    ResManage::init(ResTest::getScratchFile());
    DataInsert::init();
    (DataInsert::getDataInsert()->*insert)(counts...);
    (DataInsert::getDataInsert()->*readBack)();
    DataInsert::destroy();
    // The next test runs only if the shared instance is gone by then; otherwise `check` takes the
    // database to be in use and skips.
    ResManage::destroy(0);
    return 0;
}

}  // namespace

std::string ResTest::getScratchFile() {
    return stage::Files::writableFolder() + DeviceInit::getSelfTestDBName();
}

int ResTest::DBTest() {
    // The tests are plain function pointers of one type, which lets them stand in a braced list.
    // They run in this order, and no result stops the loop.
    for (const auto test :
         {HeroDBTest, EquDBTest, SkillDBTest, PlayerResCfgDBTest, HeroResCfgDBTest, HeroEvolveCfgDBTest, SancResDBTest,
          EquResCfgDBTest, SancResCfgTest, SkillResCfgTest, RelationResTest, OfficalCfgTest}) {
        test();
    }
    return 0;
}

int ResTest::HeroDBTest() {
    // The insert ignores the 100 and writes no row, so this test exercises only the read.
    return check(&DataInsert::insertHeroResForTest, &DataInsert::getHeroResForTest, 100);
}

int ResTest::EquDBTest() {
    return check(&DataInsert::insertEquResForTest, &DataInsert::getEquResForTest, 20);
}

int ResTest::SkillDBTest() {
    return check(&DataInsert::insertSkillResForTest, &DataInsert::getSkillResForTest, 20);
}

int ResTest::PlayerResCfgDBTest() {
    return check(&DataInsert::insertPlayerResCfgForTest, &DataInsert::getPlayerResCfgForTest);
}

int ResTest::HeroResCfgDBTest() {
    return check(&DataInsert::insertHeroResCfgForTest, &DataInsert::getHeroResCfgForTest);
}

int ResTest::HeroEvolveCfgDBTest() {
    return check(&DataInsert::insertHeroEvolveCfgTest, &DataInsert::getHeroEvolveCfgTest);
}

int ResTest::SancResDBTest() {
    return check(&DataInsert::insertSancResTest, &DataInsert::getSancResTest);
}

int ResTest::EquResCfgDBTest() {
    return check(&DataInsert::insertEquResCfgTest, &DataInsert::getEquResCfgTest);
}

int ResTest::SancResCfgTest() {
    return check(&DataInsert::insertSancResCfgTest, &DataInsert::getSancResCfgTest);
}

int ResTest::SkillResCfgTest() {
    return check(&DataInsert::insertSkillResCfgTest, &DataInsert::getSkillResCfgTest);
}

int ResTest::RelationResTest() {
    return check(&DataInsert::insertRelationResTest, &DataInsert::getRelationResTest);
}

int ResTest::OfficalCfgTest() {
    return check(&DataInsert::insertOfficalCfgTest, &DataInsert::getOfficalCfgTest);
}
