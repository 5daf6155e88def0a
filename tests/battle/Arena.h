// Fighters, skills and fields made to measure, over a configuration in which every attack type is neutral.
#pragma once

#include <gmock/gmock.h>

#include "battle/simulation/BattleField.h"
#include "config/hero/HeroRes.h"
#include "config/skill/KeepEffectRes.h"
#include "config/skill/SkillEffectRes.h"
#include "config/skill/SkillRes.h"
#include "config/story/LineupRes.h"
#include "io/RZUtil.h"
#include "stage/base/Clock.h"
#include "tests/model/SmallGame.h"

// The helpers write rows into the shared resource pools under fresh ids and build heroes from
// them. Fighters are held in m_fighters, so the plain pointers that tests receive stay valid until
// TearDown.
class Arena : public SmallGame {
protected:
    using Properties = std::map<HeroProperty, uint32_t>;

    struct SkillPlan {
        uint32_t sync = 0;
        uint32_t coolRound = 0;
        uint32_t chance = 100;
        SkillTarget target = kTargetNearestEnemy;
        HeroAtkType attackType = kAtkPhysical;
    };

    // Front row: position 0 in the middle. Second row: 1 left, 2 right. Third row: 3 left, 4 right.
    static constexpr uint32_t kWedge = kDefineLineup;
    static constexpr uint32_t kRangeAgainstMagic = 120;  // the one exception, in percent

    void openConfig() override {
        SmallGame::openConfig();
        HeroResCfg::Row rules{.id = 2000};
        rules.hurtAddition.fill(100);
        // The table is flat, with kAtkTypeCount cells for each attack type, so the first type
        // picks the block and the second the cell in it.
        rules.hurtAddition[kAtkRange * kAtkTypeCount + kAtkMagic] = kRangeAgainstMagic;
        writeRow(&ResManage::setHeroResCfg, rules);
    }

    void SetUp() override {
        SmallGame::SetUp();
        // The clock and the random cycle start from the same point in each test, so results that
        // depend on them can be repeated.
        stage::Clock::set(1'700'000'000);
        RZUtil::restartRandomCycle();
        setWedge({});
    }

    void TearDown() override {
        // The field is let go before the fighters in it, and both before the base class clears up.
        m_field.reset();
        m_fighters.clear();
        stage::Clock::reset();
        SmallGame::TearDown();
    }

    // The id and the points of the given row are overwritten and its other fields kept, so a test
    // can vary those without repeating the positions.
    static void setWedge(LineupRes::Row row) {
        row.id = kWedge;
        // The index in this list is the position number: 0 is {3, 2}, and 3 is {2, 0}.
        row.pointList = {{3, 2}, {1, 1}, {5, 1}, {2, 0}, {4, 0}};
        add(ResPool::getLineupResPool(), std::move(row));
    }

    // The skill and its single effect lie in different pools and can share one id.
    uint32_t addSkill(const SkillPlan& plan) {
        const uint32_t id = m_nextId++;
        add(ResPool::getSkillEffectResPool(), {.id = id, .skillTarget = plan.target, .attackType = plan.attackType});
        add(ResPool::getSkillPool(), {.id = id,
                                      .sync = plan.sync,
                                      .coolRound = {plan.coolRound},
                                      .probability = {plan.chance},
                                      .skillEffectList = {id}});
        return id;
    }

    // 1000 HP and 1000 attack unless told otherwise. The first skill is the normal one, the others fill the slots.
    BattleHero* makeFighter(Properties properties = {}, IdList skills = {}) {
        // There must be a first skill, because front() and begin() + 1 below rely on it.
        if (skills.empty()) skills = {addSkill({})};
        HeroRes::Row kind{.id = m_nextId++, .normalSkillId = skills.front()};
        // skillId must already have room for every skill but the first, since copy makes none.
        std::copy(skills.begin() + 1, skills.end(), kind.skillId.begin());
        add(ResPool::getHeroPool(), kind);

        Hero hero;
        hero.setResId(kind.id);
        // insert leaves existing keys alone, so a test's own HP or attack wins over the 1000.
        properties.insert({{kHeroHp, 1000}, {kHeroAtk, 1000}});
        for (const auto& [property, value] : properties) hero.setProBaseValue(property, value);
        // Skills {a, b, c} put b in slot 0 and c in slot 1; a alone fills no slot.
        for (uint32_t slot = 0; slot + 1 < skills.size(); ++slot) {
            auto skill = std::make_unique<Skill>();
            skill->setResId(skills[slot + 1]);
            skill->learn();
            hero.setSkill(static_cast<SkillRef>(slot), std::move(skill));
        }
        m_fighters.push_back(stage::makeRef<BattleHero>(&hero));
        return m_fighters.back();
    }

    // A fighter on a position of a team of its own.
    BattleHero* fighter(Properties properties = {}, IdList skills = {}, uint32_t pos = 0) {
        BattleHero* hero = makeFighter(std::move(properties), std::move(skills));
        // The team is a temporary that ends with this statement; the hero keeps only what joining
        // it has set.
        BattleTeam(kWedge).addFightMember(hero, pos, true);
        return hero;
    }

    // One list of occupied positions for the player, and one for each wave.
    void startField(const IdList& playerPositions, const std::vector<IdList>& waves,
                    BattleStatus::BattleType type = BattleStatus::kBattleStory) {
        // The order matters: initBattle is told the number of waves, then the teams are handed
        // over, and startBattle comes when all of them are there.
        m_field = stage::makeRef<BattleField>();
        m_field->initBattle(0, static_cast<uint32_t>(waves.size()), 30, 2, 1, type);
        m_field->setPlayerTeam(makeTeam(playerPositions, false));
        for (const IdList& positions : waves) m_field->addEnemyTeam(makeTeam(positions, true));
        m_field->startBattle();
    }

    stage::RefPtr<BattleTeam> makeTeam(const IdList& positions, bool isEnemy) {
        const auto team = stage::makeRef<BattleTeam>(kWedge);
        for (const uint32_t pos : positions) {
            BattleHero* hero = makeFighter();
            hero->setEnemy(isEnemy);
            team->addFightMember(hero, pos, true);
        }
        return team;
    }

    static uint32_t hp(const BattleHero* hero) { return hero->getCurProperty(kHeroBattleHp); }
    // Takes exactly what is left, so the HP comes to zero without being asked for more.
    static void kill(BattleHero* hero) { hero->reduceCurProperty(kHeroBattleHp, hp(hero)); }

    // How many of a thousand tries, each at a new second of the clock, succeed.
    template <class Try>
    static int perThousand(Try succeeds) {
        int count = 0;
        for (int i = 0; i < 1000; ++i) {
            // Moves on before the try, so the first one already runs a second later, and the clock
            // ends a thousand seconds ahead.
            stage::Clock::advance(1);
            count += succeeds() ? 1 : 0;
        }
        return count;
    }

    // Null until startField is called.
    stage::RefPtr<BattleField> m_field;

private:
    stage::RefVector<BattleHero> m_fighters;
    // Counts for skills and heroes together, so no id is given out twice in a test.
    uint32_t m_nextId = 100000;
};
