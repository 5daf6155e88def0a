#pragma once

// Writes sample rows to twelve tables of a configuration database and reads each table back. The database is a scratch
// one, since the sample rows would shadow real ones. Every test returns 0, and needs the shared `ResManage` closed.
#include <string>

class ResTest {
public:
    static std::string getScratchFile();

    static int DBTest();

    static int HeroDBTest();
    static int EquDBTest();
    static int SkillDBTest();
    static int PlayerResCfgDBTest();
    static int HeroResCfgDBTest();
    static int HeroEvolveCfgDBTest();
    static int SancResDBTest();
    static int EquResCfgDBTest();
    static int SancResCfgTest();
    static int SkillResCfgTest();
    static int RelationResTest();
    static int OfficalCfgTest();
};
