// The controller of the battle scene. For each state of the field it builds a script, plays it, and only then asks for
// the next state. Outcomes are decided while a script is built, so a battle is skipped by building the scripts and
// throwing them away.
#pragma once

#include "battle/script/BattleScript.h"
#include "battle/simulation/BattleField.h"
#include "config/media/AnimationRes.h"
#include "config/media/SubAnimationRes.h"
#include "framework/scene/RZSceneControl.h"
#include "framework/script/RZScriptExecutor.h"

#include <initializer_list>

namespace stage {
class Node;
}

class BattleGuideLayer;
class BattleInfoLayer;
class BattleLayer;
class EffectTimeline;
struct SkillEffectCast;

class BattleControl final : public RZSceneControl, public RZScriptExecutor {
public:
    // BattleControl.cpp: life, scene and main loop.
    static void init();
    static void destroy();
    // Null outside a battle.
    static BattleControl* getControl() { return sm_control; }

    void initBattleField(int sceneId, uint32_t maxWave, uint32_t maxRound, uint32_t maxSpeed, uint32_t curSpeed,
                         BattleStatus::BattleType type);
    void setPlayerTeam(BattleTeam* team);
    void addEnemyTeam(BattleTeam* team);
    void setSkipEnable(bool enable);
    void setSkipRound(int round);
    BattleField* getField() const { return m_field; }

    // Also starts the battle.
    stage::Scene* buildScene() override;
    // Deletes the control when the battle is over.
    void updateLogic(float dt) override;
    void loadRes() override;
    void unloadRes() override;
    int executeScript(RZScript* node, float dt) override;

    // For the buttons.
    void nextSpeed();
    uint32_t getSpeed() const;
    void skipBattle() { m_skipping = true; }
    // The scripts that are built from then on never play, so their pictures need not be read.
    bool isSkipping() const { return m_skipping; }

    // For the tutorial's dialogue layer.
    void nextGuideStep();
    void skipGuideAni();

    // BattleControlGeometry.cpp. The look-ups give null, and the points (0, 0), where nobody stands.
    BattleHero* getHeroByPos(const FighterAddress& fighter) const;
    BattleCard* getCard(const FighterAddress& fighter) const;
    FighterAddress getHeroLayout(const BattleHero* hero) const;
    // Where the card rests, and where it is now.
    stage::Vec2 getCoordinate(const FighterAddress& fighter) const;
    stage::Vec2 getCardPos(const FighterAddress& fighter) const;
    stage::Vec2 getPlayPointPos(const FighterAddress& actor, const FighterAddress& target,
                                SubAnimationRes::PlayPoint point) const;
    // A flight goes in equal steps of at most 40 on each axis.
    static int getMoveStep(stage::Vec2 from, stage::Vec2 to);
    static stage::Vec2 getMoveSpeed(stage::Vec2 from, stage::Vec2 to);
    // What to add to an animation's position so that its anchor point comes to lie there.
    static stage::Vec2 getAnchorPointPos(BattleSide side, SubAnimationRes::AnchorPoint anchor, stage::Size size);
    // Moves `point` from the centre of a card or of the screen to that rectangle's anchor point.
    static void changeBaseAnchor(SubAnimationRes::PlayPoint base, stage::Vec2& point,
                                 SubAnimationRes::AnchorPoint anchor, BattleSide side);
    // Parts a begin and an end that coincide, and tells whether it did.
    static bool changeAnimationAnchor(BattleSide beginSide, BattleSide endSide, stage::Vec2& begin, stage::Vec2& end,
                                      SubAnimationRes::AnchorPoint beginAnchor, SubAnimationRes::AnchorPoint endAnchor,
                                      stage::Size size);

private:
    BattleControl();
    ~BattleControl() override;

    void destroyBattleField();
    void startBattle();
    void addBattleLayer();
    bool isBattleFinished() const;
    void finishBattle();
    void stepBattle(float dt);
    void enterNextState(float dt);
    void presentGuideStep();
    void _buildRootScript();
    void _buildScript();
    void _execScript(float dt);
    void _destroyScript();
    void executeSubScript(float dt);
    void updateWaveInfo();
    void updateRoundInfo();

    // script/BattleControlNodes.cpp: nodes that have this control as their executor.
    Script makeNode(RZScript::ScriptType type, BattleScriptCommand command = kNoCommand);
    Script makeCommand(BattleScriptCommand command, int steps, std::initializer_list<int> ints = {},
                       std::initializer_list<float> floats = {});
    // The address is the first three int parameters.
    Script makeFighterCommand(BattleScriptCommand command, int steps, const FighterAddress& fighter,
                              std::initializer_list<float> floats = {});
    // Arguments are built in no fixed order, so builders that change the model don't belong among them.
    template <class... Children>
    Script sequence(Children... children) {
        return withChildren(makeNode(RZScript::kScriptRoot), std::move(children)...);
    }
    template <class... Children>
    Script parallel(Children... children) {
        return withChildren(makeNode(RZScript::kScriptParallel), std::move(children)...);
    }
    template <class... Children>
    static Script withChildren(Script parent, Children... children) {
        (parent->addSubScript(std::move(children)), ...);
        return parent;
    }
    // The factor on a scripted speed for a tick of that length, at the battle's speed.
    float getStepScale(float dt) const;

    // script/BattleControlCardCommands.cpp. Speeds are per tick and their signs don't matter.
    Script buildHeroJoinScript(BattleSide side, int wave, int itemId, stage::Vec2 point);
    Script buildHeroRemoveScript(const FighterAddress& fighter);
    Script buildHeroToTopScript(const FighterAddress& fighter);
    Script buildModifyAnchorScript(const FighterAddress& fighter, stage::Vec2 anchor);
    Script buildSetCardStatusScript(const FighterAddress& fighter, int status);
    Script buildHeroMoveScript(const FighterAddress& fighter, stage::Vec2 from, stage::Vec2 to, stage::Vec2 speed);
    Script buildHeroRotationScript(const FighterAddress& fighter, float from, float to, float speed);
    Script buildHeroRotation3DScript(const FighterAddress& fighter, float from, float to, float speed);
    Script buildHeroWalkScript(const FighterAddress& fighter, float from, float to, float speed);
    Script buildHeroScaleScript(const FighterAddress& fighter, float from, float to, float speed);
    void executeHeroJoinScript(RZScript& node, float dt);
    void executeHeroRemoveScript(RZScript& node, float dt);
    void executeHeroToTopScript(RZScript& node, float dt);
    void executeModifyAnchorScript(RZScript& node, float dt);
    void executeSetCardStatusScript(RZScript& node, float dt);
    void executeHeroMoveScript(RZScript& node, float dt);
    void executeHeroRotationScript(RZScript& node, float dt);
    void executeHeroRotation3DScript(RZScript& node, float dt);
    void executeHeroWalkScript(RZScript& node, float dt);
    void executeHeroScaleScript(RZScript& node, float dt);
    template <class Get, class Set>
    void approachOnCard(RZScript& node, float dt, Get get, Set set);
    BattleCard* getMemberCard(const RZScript& node) const;

    // script/BattleControlSceneCommands.cpp.
    Script buildShakeSceneScript(int minX, int minY, int maxX, int maxY, int frames);
    Script buildMoveSceneScript(stage::Vec2 from, stage::Vec2 to, stage::Vec2 speed);
    Script buildStayScript(float seconds);
    Script buildStayFrames(int frames);
    Script buildDelayFrameScript(float frames) { return buildStayFrames(static_cast<int>(frames)); }
    Script buildMusicPlay(uint32_t soundType);
    // The branch goes on by itself, beside the scripts that follow.
    Script buildPushSubScript(Script branch);
    Script buildAddDarkScript();
    Script buildRemoveDarkScript();
    void executeShakeSceneScript(RZScript& node, float dt);
    void executeMoveSceneScript(RZScript& node, float dt);
    void executeStayScript(RZScript& node, float dt);
    void executeStayFrames(RZScript& node, float dt);
    void excuteMusicPlay(RZScript& node, float dt);
    void executePushSubScript(RZScript& node, float dt);
    void executeAddDarkScript(RZScript& node, float dt);
    void executeRemoveDarkScript(RZScript& node, float dt);
    // Counts the node's ticks; true on those that end an animation frame.
    bool countFrameTick(RZScript& node) const;

    // script/BattleControlEntry.cpp. The plural builders append to the root script.
    struct EntryPhases;
    void buildPlayerAppearScripts();
    void addFanEntry(const EntryPhases& phases, const BattleHero& hero, size_t index, size_t count);
    Script buildFanSlide(const FighterAddress& fighter, size_t index, size_t count);
    void addDealEntry(const EntryPhases& phases, const BattleHero& hero);
    void buildEnemyAppearScripts();
    void buildSwapHeroScripts();
    void buildMoveForwardScripts();
    // One parallel node with the entry of everyone who has just left the bench; null for nobody.
    Script buildNewFighterEntries();
    void _buildSwapHeroScripts(RZScript* parent, BattleSide side, BattleHero* hero);
    Script buildWalkCycles(const FighterAddress& fighter, int cycles, bool withSound);

    // script/BattleControlRounds.cpp.
    void updateRoundBegin();
    void updateRoundEnd();
    void buildRoundTicks(EffectValue::CalcMode mode);
    // With a new fighter, only the effects that it gives or gets.
    void enablePassiveEffect(BattleHero* newHero);
    void enableTeamPassiveEffect(BattleTeam* team, BattleHero* newHero);
    void enableHeroPassiveEffect(BattleHero* hero, BattleHero* newHero);
    void layPassiveEffects(BattleHero* hero, BattleHero* target, int level, const SkillEffectRes& step);
    void disablePassiveEffect();
    void disableTeamPassiveEffect(BattleTeam* team);
    void resetHeroStatus();
    Script buildNewHeroKeepEffectScript(BattleHero* hero);

    // script/BattleControlAttack.cpp. Time kPhase2 asks for the way out and the strike, kPhase3 for the way back.
    struct AttackHalves {
        Script strike;
        Script back;
    };
    void buildAttackScripts(const FighterAddress& attacker);
    Script getAttackAction(SkillAction action, AnimationRes::PlayTime time, const FighterAddress& attacker,
                           const TargetGroup& targets);
    AttackHalves buildAttackHalves(SkillAction action, const FighterAddress& attacker, uint32_t targetPos);
    stage::Vec2 getSkillActionPos(SkillAction action, const FighterAddress& attacker,
                                  const FighterAddress& target) const;
    Script getVictimAction(SkillAction action, AnimationRes::PlayTime time, const FighterAddress& victim);

    // script/BattleControlVictim.cpp.
    Script buildBeNorAttackedScript(const FighterAddress& victim);
    Script buildBeDisAttackedScript(const FighterAddress& victim);
    Script buildBeGroupAttackedScript(const FighterAddress& victim);
    Script buildHeroDeathScript(const FighterAddress& fighter);
    Script buildHeroDeathEffect(const FighterAddress& fighter, const std::string& image, stage::Size frameSize);
    Script buildDropBoxEffectScript(const FighterAddress& fighter, DropItemType dropType);
    Script buildNoRotateEffectScript(BattleSide side, int aniId, stage::Vec2 point, float scale);
    Script buildDropAniScript(DropItemType dropType);
    void executeNoRotateEffectScript(RZScript& node, float dt);
    void executeDropAniScript(RZScript& node, float dt);

    // view/BattleControlMoves.cpp: the moves that attacks are made of. Those with a `back` node add their way home to
    // it.
    Script buildFallBack(const FighterAddress& fighter, float distance);
    Script buildFallBackMoveAhead(RZScript* back, const FighterAddress& fighter, uint32_t targetPos,
                                  float backDistance);
    Script buildSkewScaleRotateHit(RZScript* back, const FighterAddress& fighter, uint32_t targetPos);
    Script buildStraigthJump(RZScript* back, const FighterAddress& fighter, float distance);
    Script buildSkewJump(RZScript* back, const FighterAddress& fighter, stage::Vec2 offset, float angle);
    Script buildSwayHit(const FighterAddress& fighter, float angle);
    Script buildRotate3DHit(const FighterAddress& fighter);
    Script buildLineUpCenterJump(RZScript* back, const FighterAddress& fighter);
    Script buildCenterJump(RZScript* back, const FighterAddress& fighter);
    Script buildLeap(RZScript* back, const FighterAddress& fighter, stage::Vec2 landing);

    // view/BattleControlSigns.cpp. Building the sign of a damage also gives the fighter its sync for it.
    Script buildHpChangeScript(BattleHero* hero, const EffectValue* value);
    // Null for a property without a picture.
    Script buildPropertyChangeScript(BattleHero* hero, const EffectValue* value);
    Script buildUpdateHpScript(BattleHero* hero);
    Script buildUpdateSyncScript(BattleHero* hero);
    Script buildUpdateHpScript(BattleTeam* team);
    Script buildUpdateSyncScript(BattleTeam* team);
    Script buildAddHpValueScript(int tag, stage::Vec2 point, const EffectValue& value, const FighterAddress& fighter);
    Script buildMoveHpValueScript(int tag, stage::Vec2 from, stage::Vec2 to, stage::Vec2 speed,
                                  const FighterAddress& fighter);
    Script buildRemoveHpValueScript(int tag, const FighterAddress& fighter);
    Script buildScaleHpValueScript(int tag, float target, float rate);
    Script buildAddPropertyChangeScript(int tag, stage::Vec2 point, const std::string& image, float scale);
    Script buildMovePropertyChangeScript(int tag, stage::Vec2 from, stage::Vec2 to, stage::Vec2 speed);
    Script buildRemovePropertyChangeScript(int tag);
    Script buildAlphaChangeScript(int tag, float target, float rate);
    void executeAddHpValueScript(RZScript& node, float dt);
    void executeMoveHpValueScript(RZScript& node, float dt);
    void executeRemoveHpValueScript(RZScript& node, float dt);
    void executeScaleHpValueScript(RZScript& node, float dt);
    void excuteUpdateHpScript(RZScript& node, float dt);
    void executeUpdateSyncScript(RZScript& node, float dt);
    void executeAddPropertyChangeScript(RZScript& node, float dt);
    void executeMovePropertyChangeScript(RZScript& node, float dt);
    void executeRemovePropertyChangeScript(RZScript& node, float dt);
    void executeAlphaChangeScript(RZScript& node, float dt);
    void showSign(stage::Node* sign, int tag, stage::Vec2 point);
    stage::Node* getSign(const RZScript& node) const;

    // effect/BattleControlSkillEffects.cpp. Whatever lacks its record or its targets is left out.
    // Null when the attacker has decided on no skill.
    Script buildSkillEffectScripts(const FighterAddress& attacker);
    Script buildEffectScript(BattleHero& hero, const FighterAddress& attacker, const BattleSkillEffect& effect);
    Script buildSubEffectScripts(const SkillEffectCast& cast);
    Script buildBounceSubEffectScripts(const SkillEffectCast& cast);
    void fillStages(const EffectTimeline& timeline, const SkillEffectCast& cast);
    Script getSubAnimationScript(uint32_t subAnimationId, const FighterAddress& attacker, const TargetGroup& targets,
                                 int delayFrames);
    Script getSyncFlyAnimationScript(const SkillEffectCast& cast);
    Script getBounceFlyAnimationScript(const SkillEffectCast& cast, const FighterAddress& from,
                                       const FighterAddress& to);
    Script buildHits(const SkillEffectCast& cast);
    Script getHitAnimationScript(const SkillEffectCast& cast, BattleHero* victim);
    Script getHitMusicPlayScript(const SkillEffectRes& res, size_t targetCount);
    Script buildHitShake(const SkillEffectRes& res, size_t targetCount);
    Script buildLifeSteal(BattleHero* attacker);
    Script buildKeepEffects(const SkillEffectCast& cast, const KeepEffectRes& res);

    // effect/BattleControlEffectValues.cpp.
    // The display of a value that has been applied; null when there is nothing to see.
    Script buildEffectValueScript(BattleHero* hero, const EffectValue* value);
    // Applies the value now, and appends its display and, if it kills, the death.
    void applyEffectValue(RZScript* parent, BattleHero* hero, const EffectValue* value);
    // Applies the team's lasting effects of one mode: the adding ones as a round begins, the others as it ends.
    Script getRoundPropertyScript(BattleTeam* team, EffectValue::CalcMode mode);
    // Also rolls an enemy's drop.
    Script buildBattleHeroDeadScript(BattleHero* dead);

    // effect/BattleControlKeepEffects.cpp.
    // Lays the effect now. The first target that gets a new animation uses up `soundIsDue`.
    Script getKeepEffectAnimationScript(BattleHero* attacker, BattleHero* target, int level, const KeepEffectRes& res,
                                        bool& soundIsDue);
    Script buildKeepAnimationScript(uint32_t subAnimationId, const FighterAddress& fighter);
    Script buildRemoveDeadHeroEffectScript(BattleHero* dead);
    // Makes it the fighter's halo, at once.
    void showKeepAnimation(BattleHero* hero, uint32_t subAnimationId);
    void removeKeepEffectByHeroDead(const BattleHero* dead);
    void executeKeepAnimationScript(RZScript& node, float dt);
    void executeRemoveDeadHeroEffectScript(RZScript& node, float dt);
    void executeNewHeroKeepEffectScript(RZScript& node, float dt);

    // effect/BattleControlUltimate.cpp.
    Script buildEntryScreenDrak(const FighterAddress& attacker, const TargetGroup& targets);
    Script buildExitScreenDrak();
    Script buildNameAnimationScript(const BattleSkill* skill);
    void executeNameAnimationScript(RZScript& node, float dt);

    // effect/BattleControlAnimations.cpp. An unknown id gives null; a node whose picture is missing ends at once.
    Script buildSubAnimationScript(uint32_t subAnimationId, const FighterAddress& actor, const FighterAddress& target,
                                   int delayFrames);
    // One projectile for each target; they all arrive together.
    Script buildSyncFlyAnimationScript(const SubAnimationRes& res, const FighterAddress& actor,
                                       const TargetGroup& targets, stage::Vec2 begin);
    Script buildHitAnimationScript(uint32_t subAnimationId, const FighterAddress& actor, const FighterAddress& target);
    Script buildBounceFlyAnimationScript(const SubAnimationRes& res, const FighterAddress& actor,
                                         const FighterAddress& target, stage::Vec2 begin, stage::Vec2 end,
                                         stage::Vec2 speed);
    Script makeAnimationCommand(BattleScriptCommand command, const SubAnimationRes& res, const FighterAddress& actor,
                                const FighterAddress& target);
    void excuteSubAnimationScript(RZScript& node, float dt);
    void excuteSyncFlyAnimationScript(RZScript& node, float dt);
    void excuteHitAnimationScript(RZScript& node, float dt);
    void excuteBounceFlyAnimationScript(RZScript& node, float dt);
    // Adds the tick to the node's time. The strip frame that is due, or -1 before the first.
    int advanceFrameClock(RZScript& node, float dt) const;
    // The card that a sub-animation lies on, if any.
    BattleCard* getCarrierCard(const RZScript& node) const;
    // Each of these completes a step.
    void placeSubAnimation(RZScript& node, RZFrameAni& animation);
    void showOnField(RZScript& node, RZFrameAni& animation);
    void removeEffectAnimation(RZScript& node, RZFrameAni& animation);

    // tutorial/BattleControlGuide.cpp. The cut-scene commands act once a tick, whatever the battle's speed.
    void buildGuideScript();
    void buildGuideSwapHeroScripts();
    void leaveCutScenes();
    Script buildAddSprite(int id, int x, int y, int percent);
    Script buildRemoveSprite(int id);
    Script buildMoveSprite(int id, int x, int y, float stepX, float stepY);
    Script buildChangeSpriteAlpha(int id, int percent, float step);
    Script buildChangeSpriteScale(int id, float scale, float step);
    Script buildGuideAniFinish();
    stage::Node* getCutSceneSprite(const RZScript& node) const;
    void excuteAddSprite(RZScript& node, float dt);
    void excuteRemoveSprite(RZScript& node, float dt);
    void excuteMoveSprite(RZScript& node, float dt);
    void excuteChangeSpriteAlpha(RZScript& node, float dt);
    void excuteChangeSpriteScale(RZScript& node, float dt);
    void excuteGuideAniFinish(RZScript& node, float dt);

    // tutorial/BattleControlCutScenes.cpp. The three scenes also put their pictures, hidden, on the guide layer.
    Script getGuideAnimation1();
    Script getGuideAnimation2();
    Script getGuideAnimation3();
    Script buildMoonRetreat();
    Script buildMarquisAwakening();
    Script buildInvasion();
    Script buildFadeSprites(std::initializer_list<int> ids, int percent, float step);
    Script buildRemoveSprites(std::initializer_list<int> ids);

    static inline BattleControl* sm_control = nullptr;

    BattleLayer* m_battleLayer = nullptr;
    BattleInfoLayer* m_infoLayer = nullptr;
    stage::RefPtr<BattleGuideLayer> m_guideLayer;  // held, since it leaves the scene between dialogues
    Script m_rootScript;
    stage::RefPtr<BattleField> m_field;
    std::vector<Script> m_pushedScripts;
    bool m_skipping = false;
    bool m_stateAwaitsScript = false;  // a dialogue may put off the building of a state's script
};
