#pragma once

// The sample rows of the configuration database's self-test, and the reads that fetch each table back. All of them
// use the open `ResManage` and return 0.
#include <memory>

class DataInsert {
public:
    static void init() { sm_dataInsert = std::make_unique<DataInsert>(); }
    static void destroy() { sm_dataInsert.reset(); }
    static DataInsert* getDataInsert() { return sm_dataInsert.get(); }

    int insertHeroEvolveCfgTest();
    int insertSkillResCfgTest();
    int insertRelationResTest();
    int insertOfficalCfgTest();

    // These tables have no sample rows.
    int insertHeroResForTest(int /*count*/) { return 0; }
    int insertEquResForTest(int /*count*/) { return 0; }
    int insertSkillResForTest(int /*count*/) { return 0; }
    int insertPlayerResCfgForTest() { return 0; }
    int insertHeroResCfgForTest() { return 0; }
    int insertSancResTest() { return 0; }
    int insertEquResCfgTest() { return 0; }
    int insertSancResCfgTest() { return 0; }

    int getHeroResForTest();
    int getEquResForTest();
    int getSkillResForTest();
    int getPlayerResCfgForTest();
    int getHeroResCfgForTest();
    int getHeroEvolveCfgTest();
    int getSancResTest();
    int getEquResCfgTest();
    int getSancResCfgTest();
    int getSkillResCfgTest();
    int getRelationResTest();
    int getOfficalCfgTest();

private:
    static std::unique_ptr<DataInsert> sm_dataInsert;
};
