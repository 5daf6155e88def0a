/*
 * Builds sample records on the stack and passes their addresses to the setters of the shared
 * `ResManage`, one call a row. The reading methods each fetch a whole table or settings record and
 * drop it, so they exercise the loading code but compare nothing. The 0 that comes back is
 * therefore no sign of how many rows were found. `ResManage` must be open before an insert or a
 * read is called.
 */
#include "test/checks/DataInsert.h"

#include "config/database/ResManage.h"
#include "config/equip/EquRes.h"
#include "config/equip/EquResCfg.h"
#include "config/equip/SancRes.h"
#include "config/equip/SancResCfg.h"
#include "config/hero/HeroEvolveCfg.h"
#include "config/hero/HeroRelation.h"
#include "config/hero/HeroRes.h"
#include "config/hero/HeroResCfg.h"
#include "config/hero/OfficalCfg.h"
#include "config/player/PlayerResCfg.h"
#include "config/skill/SkillRes.h"
#include "config/skill/SkillResCfg.h"

namespace {

// Dereferences the shared pointer without a check, so `ResManage::init` must have run first.
ResManage& database() {
    return *ResManage::getResManage();
}

// The records need only be made; they are freed again at once.
int discard(const auto& /*records*/) {
    return 0;
}

}  // namespace

std::unique_ptr<DataInsert> DataInsert::sm_dataInsert;

int DataInsert::insertHeroEvolveCfgTest() {
    // The columns are, in order, id, quality, exceedLv, type, count, coin, soul, beginLv and
    // maxLv. A row mostly begins at the maxLv of the row before it: 5003 covers 60 to 65 and 5004
    // covers 65 to 70. Row 5006 is the exception. It begins at 60, where 5002 ends, and not at the
    // 75 of 5005.
    constexpr uint32_t kRows[][9] = {
        {5000, 0, 0, 1, 0, 0, 0, 0, 25},
        {5001, 1, 0, 3, 1, 10000, 0, 25, 30},
        {5002, 2, 0, 4, 1, 20000, 1000, 30, 60},
        {5003, 2, 1, 4, 1, 40000, 2000, 60, 65},
        {5004, 2, 2, 4, 2, 80000, 5000, 65, 70},
        {5005, 2, 3, 9, 1, 160000, 10000, 70, 75},
        {5006, 3, 0, 5, 1, 150000, 20000, 60, 90},
        {5007, 3, 1, 5, 1, 300000, 30000, 90, 95},
        {5008, 3, 2, 5, 1, 600000, 50000, 95, 100},
        {5009, 3, 3, 5, 1, 1200000, 80000, 100, 105},
        {5010, 3, 4, 5, 2, 2400000, 120000, 105, 110},
        {5011, 3, 5, 13, 3, 4800000, 170000, 110, 115},
    };
    // The names bind to the columns by position, so a column moved in the table must move here
    // too. All nine are `uint32_t`, and the compiler would not notice most swaps.
    for (const auto& [id, quality, exceedLv, type, count, coin, soul, beginLv, maxLv] : kRows) {
        const HeroEvolveCfg record({id, HeroQuality{quality}, exceedLv, HeroEvolveCfg::ConsumptionType{type}, count,
                                    coin, soul, beginLv, maxLv});
        database().setHeroEvolveCfg(&record);
    }
    return 0;
}

int DataInsert::insertSkillResCfgTest() {
    const SkillResCfg record({.id = 8000,
                              .upgradeScroll = {5, 5, 5, 5, 0},
                              .upgradeCoin = {50000, 100000, 200000, 500000, 0},
                              .synthScroll = {2, 2, 2, 2}});
    database().setSkillResCfg(&record);
    return 0;
}

int DataInsert::insertRelationResTest() {
    // Gives ids 8000 to 8099. The rows differ in nothing but the id, and all pair hero 1001 with
    // hero 1002.
    for (uint32_t i = 0; i < 100; ++i) {
        const HeroRelation record({.id = 8000 + i,
                                   .name = "heroRelationName",
                                   .hero1ResId = 1001,
                                   .hero2ResId = 1002,
                                   .type = kHeroHp,
                                   .effect = 10});
        database().setRelationRes(&record);
    }
    return 0;
}

int DataInsert::insertOfficalCfgTest() {
    // Ids and levels rise together, from 11000 with level 0 to 11004 with level 4.
    for (uint32_t i = 0; i < 5; ++i) {
        const OfficalCfg record({.id = 11000 + i, .lv = i, .name = "officalName"});
        database().setOfficalCfg(&record);
    }
    return 0;
}

int DataInsert::getHeroResForTest() {
    return discard(database().getAllHeroRes());
}

int DataInsert::getEquResForTest() {
    return discard(database().getAllEquRes());
}

int DataInsert::getSkillResForTest() {
    return discard(database().getAllSkillRes());
}

int DataInsert::getPlayerResCfgForTest() {
    return discard(database().getPlayerResCfg());
}

int DataInsert::getHeroResCfgForTest() {
    return discard(database().getHeroResCfg());
}

int DataInsert::getHeroEvolveCfgTest() {
    return discard(database().getAllHeroEvolveRes());
}

int DataInsert::getSancResTest() {
    return discard(database().getAllSancRes());
}

int DataInsert::getEquResCfgTest() {
    return discard(database().getEquResCfg());
}

int DataInsert::getSancResCfgTest() {
    return discard(database().getSancResCfg());
}

int DataInsert::getSkillResCfgTest() {
    return discard(database().getSkillResCfg());
}

int DataInsert::getRelationResTest() {
    return discard(database().getAllRelationRes());
}

int DataInsert::getOfficalCfgTest() {
    return discard(database().getAllOfficalCfg());
}
