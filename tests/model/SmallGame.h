// The model over a configuration of a few rules and counters, to which each test adds the records it needs.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "config/drop/ConsumeRes.h"
#include "config/equip/SancResCfg.h"
#include "config/hero/HeroResCfg.h"
#include "config/player/NoticeResCfg.h"
#include "config/pool/ResIdCfgPool.h"
#include "config/story/LineupResCfg.h"
#include "config/story/StoryResCfg.h"
#include "tests/support/ModelFixture.h"
#include "tests/support/WriteRow.h"

// Derived fixtures add their records through add and put heroes and pieces in the pools through
// addHero and addEqu, which return the pooled object so that a test can change it further.
class SmallGame : public ModelFixture {
protected:
    // The ids of a table are a thousand times its type, and up.
    static constexpr uint32_t idOf(ResItemType type, uint32_t number) { return type * 1000 + number; }

    static constexpr uint32_t kUniversalId = 1999;
    static constexpr uint32_t kNormalLineup = 17000;
    static constexpr uint32_t kDefineLineup = 17001;
    static constexpr uint32_t kFriendPoints = 10;
    static constexpr uint32_t kStrangerPoints = 5;
    static constexpr uint32_t kNoticeSeconds = 60;

    void openConfig() override {
        ResManage::init("");
        writeRow(&ResManage::setHeroResCfg, {.id = 2000, .universalResId = kUniversalId, .maxExceedLv = {0, 1, 2, 5}});
        writeRow(&ResManage::setSancResCfg, {.id = 9000, .periodData = {100, 200, 300, 400}, .upgradeParam = 50});
        writeRow(&ResManage::setStoryResCfg,
                 {.id = 14000, .friendPoint = kFriendPoints, .strangerPoint = kStrangerPoints});
        writeRow(&ResManage::setLineupResCfg,
                 {.id = 18000, .normalLineupResId = kNormalLineup, .defineLineupResId = kDefineLineup});
        writeRow(&ResManage::setNoticeResCfg, {.id = 59000, .actionKeepTime = kNoticeSeconds});
        // The third value follows the numbering of idOf: for type 2 it is 2000, the same as idOf
        // with number 0. The two must change together.
        for (uint32_t type = 1; type < kResNone; ++type) {
            writeRow(&ResManage::setResIdCfg, {type, ResItemType(type), type * 1000, 1000});
        }
        // Each counter's number within the consume table is its own PropsType, so the counter of
        // type 3 has the id kResConsume * 1000 + 3.
        for (uint32_t type = kPropsCoin; type < kPropsNone; ++type) {
            writeRow(
                &ResManage::setConsumeRes,
                {.id = idOf(kResConsume, type), .name = "counter", .consumeType = PropsType(type), .seqNum = type});
        }
    }

    // Res is deduced from the pool alone, since Res::Row cannot be deduced; that lets a test pass
    // the row as a plain braced list. The pool is handed ownership of the new record.
    template <class Res>
    static void add(ResPoolTemplate<Res>* pool, typename Res::Row row) {
        pool->addRes(std::make_unique<Res>(std::move(row)));
    }

    // The item id, quality and levels are set before the hero enters the pool, so addHero there
    // sees the finished hero.
    static Hero* addHero(uint32_t itemId, HeroQuality quality = kQualityWhite, uint32_t exceedLv = 0, uint32_t lv = 1) {
        Hero* hero = stage::autoreleased(new Hero);
        hero->setItemId(itemId);
        hero->setQuality(quality);
        hero->setExceedLv(exceedLv);
        hero->setLv(lv);
        HeroPool::getHeroPool()->addHero(hero);
        return hero;
    }

    static Equipment* addEqu(uint32_t itemId, EquQuality quality = kQualityWhite, int lv = 1) {
        Equipment* equ = stage::autoreleased(new Equipment);
        equ->setItemId(itemId);
        equ->setQuality(quality);
        equ->setLv(lv);
        EquPool::getEquPool()->addEqu(equ);
        return equ;
    }

    // Calls read with 0 to count - 1 and keeps order and duplicates; a count of zero or less gives
    // an empty list.
    template <class Read>
    static IdList collect(int count, Read read) {
        IdList values;
        for (int i = 0; i < count; ++i) values.push_back(read(i));
        return values;
    }

    CapturedLog m_log;
};
