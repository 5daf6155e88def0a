/*
 * Runs the program's own checks and judges them by what they leave behind. The order in which
 * scripts step is read from the digits they log. The database checks put sample rows in a scratch
 * file, which is then opened and counted, while the real database must stay as it was.
 */
#include <gmock/gmock.h>

#include "config/database/ResManage.h"
#include "config/hero/HeroEvolveCfg.h"
#include "config/hero/HeroRelation.h"
#include "config/hero/OfficalCfg.h"
#include "config/skill/SkillResCfg.h"
#include "stage/base/Files.h"
#include "stage/base/Log.h"
#include "test/checks/ResTest.h"
#include "test/checks/ScriptTester.h"
#include "tests/support/ModelFixture.h"

namespace {

class SelfChecks : public ModelFixture {
protected:
    // The log of a run, with each line shortened to the digits in it.
    static std::string digitsLoggedBy(void (ScriptTester::*test)()) {
        std::string digits;
        const stage::LogSink before = stage::setLogSink([&digits](const std::string& line) {
            const size_t size = digits.size();
            std::ranges::copy_if(line, std::back_inserter(digits), ::isdigit);
            // A line without digits adds nothing, not even a space.
            if (digits.size() > size) digits += ' ';
        });
        ScriptTester tester;
        (tester.*test)();
        // The sink holds a reference to the local string, so it must be replaced before this
        // function returns.
        stage::setLogSink(before);
        return digits;
    }
};

TEST_F(SelfChecks, EachKindOfScriptStepsItsChildrenInItsOwnOrder) {
    const std::string pass = "00 01 02 10 11 12 20 21 22 30 31 32 40 41 42 ";
    EXPECT_EQ(digitsLoggedBy(&ScriptTester::testNormal), "00 01 02 ");
    EXPECT_EQ(digitsLoggedBy(&ScriptTester::testRoot), "00 01 02 10 11 12 ");
    EXPECT_EQ(digitsLoggedBy(&ScriptTester::testSwitch), "05 ");
    EXPECT_EQ(digitsLoggedBy(&ScriptTester::testParallel), "00 10 20 30 40 01 11 21 31 41 02 12 22 32 42 ");
    EXPECT_EQ(digitsLoggedBy(&ScriptTester::testWhile), pass + pass);
    // Twenty calls take one branch and the next takes the other, though each builds a new tester:
    // what decides outlives the tester, so the number of earlier calls matters.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(digitsLoggedBy(&ScriptTester::testIf), "00 10 11 12 ");
    EXPECT_EQ(digitsLoggedBy(&ScriptTester::testIf), "01 00 01 02 ");
}

TEST_F(SelfChecks, SampleRowsGoToTheScratchDatabaseOnce) {
    const auto real = stage::Files::read(stage::Files::writableFolder() + "res.db");
    ResTest::DBTest();
    ResTest::HeroEvolveCfgDBTest();

    ResManage scratch(ResTest::getScratchFile());
    EXPECT_EQ(scratch.getAllHeroEvolveRes().size(), 12u);
    EXPECT_EQ(scratch.getAllRelationRes().size(), 100u);
    EXPECT_EQ(scratch.getAllOfficalCfg().size(), 5u);
    EXPECT_EQ(scratch.getSkillResCfg()->row().upgradeCoin[3], 500000u);
    // EXPECT_TRUE keeps a mismatch from printing both databases.
    EXPECT_TRUE(stage::Files::read(stage::Files::writableFolder() + "res.db") == real);
}

}  // namespace
