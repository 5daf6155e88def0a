// Whole battles over the sample game, set up and played by the real driver, without a window or a game controller.
#pragma once

#include <gmock/gmock.h>

#include "battle/BattleControl.h"
#include "config/device/ConfigData.h"
#include "config/hero/HeroRes.h"
#include "config/hero/HeroResCfg.h"
#include "config/story/MonsterRes.h"
#include "config/story/SectionRes.h"
#include "config/story/StoryRes.h"
#include "config/story/StoryResCfg.h"
#include "config/story/TroopRes.h"
#include "control/MainControl.h"
#include "framework/RZEngine.h"
#include "io/RZUtil.h"
#include "stage/app/Director.h"
#include "stage/base/Clock.h"
#include "stage/scene/Scene.h"
#include "tests/support/ModelFixture.h"

// Fixture that prepares a player, heroes and a section, starts a battle and drives it frame by
// frame or skips it. A test adds heroes to the pool first, passes their ids to start, then calls
// play or skip. The battle's control exists only while the battle runs, and its absence is the
// sign of the end; the outcome is read from the battle record, which remains.
class SampleBattle : public ModelFixture {
protected:
    struct Growth {
        uint32_t level;
        HeroQuality quality;
        uint32_t exceedLv = 0;
    };

    static constexpr uint32_t kFirstSection = 29001001;
    static constexpr uint32_t kSmallFormation = 33006000;
    static constexpr uint32_t kFirstFormation = 33001000;
    static inline const IdList kStarters = {13001000, 13002000, 13003000};
    // Far more than thirty rounds in each of three waves take at the lowest speed.
    static constexpr int kFrameLimit = 300'000;

    // The configuration is loaded before the level is set, and the scene runs last, so that start
    // finds a running scene to push.
    void SetUp() override {
        ModelFixture::SetUp();
        engine::RZEngine::init();
        ConfigData::init();
        seed(0);
        GuideManage::getManage()->setCurStep(GuideManage::kGuideDone);
        setPlayerLevel(60);
        director().runWithScene(stage::Scene::create());
    }

    void TearDown() override {
        // The battle goes first, while the director, configuration and engine that it was started
        // with are still there.
        BattleControl::destroy();
        director().shutdown();
        ConfigData::destroy();
        engine::RZEngine::destroy();
        stage::Clock::reset();
        ModelFixture::TearDown();
        // Put back last, so that messages during the teardown are still swallowed.
        stage::setLogSink(m_logSink);
    }

    static void seed(uint32_t number) {
        // The clock is set before the random cycle restarts, so a restart that reads the time
        // finds the same one for the same number. The product is taken in 64 bits, because in 32
        // it would wrap from number 42'949 on.
        stage::Clock::set(1'700'000'000 + int64_t{number} * 100'003);
        RZUtil::restartRandomCycle();
    }

    // Also has the first sections passed, so that none is replaced by the tutorial's.
    static void setPlayerLevel(uint32_t level) {
        player().setPlayerLv(level);
        UnlockStatusManage& unlocks = *UnlockStatusManage::getUnlockStatusManage();
        unlocks.initData();
        // Opened after initData, so that the initialisation cannot undo it.
        unlocks.getUnlockStatus(UnlockFunctionRes::kFunctionFirstEquipment)->setIsOpen(true);
    }

    static uint32_t addToPool(Hero* hero) {
        HeroPool::getHeroPool()->addHero(hero);
        // Read after the hero is added, so an id given by the pool is the one returned.
        return hero->getItemId();
    }

    // A hero without equipment and with its skills at their first level.
    static uint32_t addHero(uint32_t kind, const Growth& growth) {
        const HeroRes& res = *ResPool::getHeroPool()->getRes(kind);
        const HeroResCfg& rules = *ResPool::getHeroResCfg();
        MonsterRes::Row row{.heroResId = kind, .level = growth.level, .quality = growth.quality};
        // The properties go by position: life and attack, then crit, tenacity, hit and miss.
        // Changing this order would give the figures to other properties. Only the first two grow
        // with the level.
        for (const uint32_t base : {res.getBaseHp(), res.getBaseAttack()}) {
            row.addProperty.push_back(rules.MajorAttribute(growth.quality, growth.exceedLv, growth.level, base));
        }
        for (const uint32_t base : {res.getBaseCrit(), res.getBaseTenacity(), res.getBaseHit(), res.getBaseMiss()}) {
            row.addProperty.push_back(rules.MinorAttribute(growth.quality, growth.exceedLv, base));
        }
        return addToPool(MonsterRes(row).createMonster());
    }

    static IdList addHeroes(const IdList& kinds, const Growth& growth) {
        IdList ids;
        for (const uint32_t kind : kinds) ids.push_back(addHero(kind, growth));
        return ids;
    }

    // So many of the heroes that a player can own, counting round from the one at `first`.
    static IdList playableKinds(size_t first, size_t count) {
        IdList all = ResPool::getHeroPool()->getKey();
        // At least one id must remain, since the index below is taken modulo the size.
        std::erase_if(all, [](uint32_t id) { return id >= 13100000; });
        IdList kinds;
        // With 5 kinds, first = 4 and count = 3 take indices 4, 0 and 1. A count above the number
        // of kinds repeats some.
        for (size_t i = 0; i < count; ++i) kinds.push_back(all[(first + i) % all.size()]);
        return kinds;
    }

    static void start(uint32_t sectionId, uint32_t formation, const IdList& team, const IdList& bench = {},
                      BattleStatus::BattleType type = BattleStatus::kBattleStory) {
        // Cleared first, so that nothing of an earlier battle in the same test remains in the
        // record.
        record().clear();
        record().setBattleType(type);
        record().setSectionId(sectionId);
        record().setFightStatus(formation, team, bench);
        director().step();
        director().pushScene(director().getRunningScene());
        MainControl::loadBattleScene();
    }

    static void stepFrame(float dt = stage::Director::kFrameTime) {
        // The clock moves by the same dt before the step, so code that reads the time in this
        // frame agrees with the dt it is given.
        stage::Clock::advance(dt);
        director().step(dt);
    }

    // Calls `eachFrame` before every frame until the battle has ended.
    static void play(
        const std::function<void()>& eachFrame = [] {}, float dt = stage::Director::kFrameTime) {
        for (int frame = 0; frame < kFrameLimit && control(); ++frame) {
            eachFrame();
            stepFrame(dt);
        }
        // The state is read only if the assertion fails, when a control still exists. A failure
        // leaves only this function, and the calling test goes on.
        ASSERT_FALSE(control()) << "stalled in state " << field().getState();
    }

    // Gives the stars.
    static uint32_t skip() {
        // Needs a running battle. The stars are read after the frame in which the control
        // disappears.
        control()->skipBattle();
        stepFrame();
        EXPECT_FALSE(control()) << "a skipped battle ends in its frame";
        return record().getPassStar();
    }

    static BattleControl* control() { return BattleControl::getControl(); }
    // Valid only during a battle, as it goes through the control without a check.
    static BattleField& field() { return *control()->getField(); }
    static BattleStatus& record() { return *StatusManage::getStatusManage()->getBattleStatus(); }
    static stage::Director& director() { return *stage::Director::getInstance(); }

private:
    // Setting a sink returns the former one, which is kept for TearDown. As a member initialiser
    // this runs before SetUp, so messages from the setup are silenced too.
    const stage::LogSink m_logSink = stage::setLogSink([](const std::string&) {});
};
