// The control's life, its scene and its main loop.
#include "battle/BattleControl.h"

#include "battle/simulation/BattleLayout.h"
#include "battle/tutorial/BattleGuideLayer.h"
#include "battle/view/BattleInfoLayer.h"
#include "battle/view/BattleLayer.h"
#include "config/ResPool.h"
#include "config/media/SoundRes.h"
#include "config/story/SceneRes.h"
#include "control/MainControl.h"
#include "framework/RZEngine.h"
#include "framework/scene/RZSceneLayer.h"
#include "model/progress/GuideManage.h"
#include "model/settings/SoundManage.h"
#include "model/settings/UserInfo.h"
#include "stage/scene/Sprite.h"

using engine::RZEngine;
using namespace stage;

namespace {

// In the tutorial a hero leaves the bench as the second and the third wave begin.
bool isGuideJoinDue(const BattleField& field) {
    // The bench count keeps this from firing twice: once the hero of step 6 has left, 1 is waiting
    // instead of 2, and the test is false until step 10.
    const uint32_t waiting = field.getPlayerTeam()->getWaitMemberCount();
    return (field.getGuideStep() == 6 && waiting == 2) || (field.getGuideStep() == 10 && waiting == 1);
}

bool isDialogueOn(const BattleField& field) {
    return field.getBattleType() == BattleStatus::kBattleGuide && field.getGuideVisible();
}

// The fighting goes on while the fallen fade; everything else waits for them.
bool playsBesidePushedScripts(BattleFieldState state) {
    return state == kStatePrepareAttack || state == kStateAttack || state == kStateAttackResult;
}

}  // namespace

BattleControl::BattleControl() = default;

BattleControl::~BattleControl() {
    destroyBattleField();
}

void BattleControl::init() {
    destroy();
    sm_control = new BattleControl();
    BattleLayout::init();
    SoundManage::getManage()->preloadBattleEffect();
    SoundManage::getManage()->playBackGround(SoundRes::kMusicBattle);
}

void BattleControl::destroy() {
    if (!sm_control) return;
    SoundManage::getManage()->stopBackGround();
    SoundManage::getManage()->unloadBattleEffect();
    // The static pointer is null before the destructor runs, so getControl() already gives null
    // during the teardown.
    delete std::exchange(sm_control, nullptr);
}

// Has to come before the setters below, which do nothing while there is no field, and before
// buildScene(), which uses the field unchecked.
void BattleControl::initBattleField(int sceneId, uint32_t maxWave, uint32_t maxRound, uint32_t maxSpeed,
                                    uint32_t curSpeed, BattleStatus::BattleType type) {
    destroyBattleField();
    m_field = makeRef<BattleField>();
    m_field->initBattle(sceneId, maxWave, maxRound, maxSpeed, curSpeed, type);
}

void BattleControl::destroyBattleField() {
    _destroyScript();
    m_pushedScripts.clear();
    m_field.reset();
    destroyScene();
    m_battleLayer = nullptr;
    m_infoLayer = nullptr;
    m_guideLayer.reset();
}

void BattleControl::setPlayerTeam(BattleTeam* team) {
    if (m_field) m_field->setPlayerTeam(team);
}

void BattleControl::addEnemyTeam(BattleTeam* team) {
    if (m_field) m_field->addEnemyTeam(team);
}

void BattleControl::setSkipEnable(bool enable) {
    if (m_field) m_field->setSkipEnable(enable);
}

void BattleControl::setSkipRound(int round) {
    if (m_field) m_field->setSkipRound(round);
}

void BattleControl::loadRes() {
    RZEngine::unloadAllImage();
}

void BattleControl::unloadRes() {
    RZEngine::destroyAllFrameAni();
    RZSceneControl::unloadRes();
}

// The info layer is made before the two updates that write into it. The battle starts last,
// because updateLogic() steps nothing until the field reports the start.
Scene* BattleControl::buildScene() {
    Scene* scene = RZSceneControl::buildScene();
    addBattleLayer();

    m_infoLayer = BattleInfoLayer::create(*this);
    addLayer(m_infoLayer, false, false);
    updateWaveInfo();
    updateRoundInfo();

    if (m_field->getBattleType() == BattleStatus::kBattleGuide) {
        m_guideLayer = BattleGuideLayer::create();
        addLayer(m_guideLayer, false, false);
    }
    startBattle();
    return scene;
}

// Without its scenery the battle is fought on black.
void BattleControl::addBattleLayer() {
    m_battleLayer = BattleLayer::create();
    if (const SceneRes* scenery = ResPool::getSceneResPool()->getRes(m_field->getSceneId())) {
        std::vector<Sprite*> tiles;
        for (const std::string& name : scenery->getImageName()) tiles.push_back(RZEngine::getSprite(name, true));
        m_battleLayer->setBattleScene(tiles, static_cast<int>(scenery->getHorizontalCount()));
    }
    addLayer(m_battleLayer, true, false);
}

void BattleControl::startBattle() {
    m_field->startBattle();
}

void BattleControl::updateLogic(float dt) {
    // The base update may delete this control, so expired() is tested before any member is read.
    const auto life = watchLife();
    RZSceneControl::updateLogic(dt);
    if (life.expired() || !m_field || !m_field->isBattleStart()) return;

    // Normally this is one step a frame. While skipping, all steps up to the end or the next
    // dialogue run within this one call. The return with finishBattle() matters, since the control
    // is gone by then and the loop condition would read its members.
    do {
        if (isBattleFinished()) return finishBattle();
        stepBattle(dt);
    } while (m_skipping && !isDialogueOn(*m_field));
}

// Waits for pushed scripts, such as the fading of the fallen, and for an open dialogue, so the
// scene is not removed under them.
bool BattleControl::isBattleFinished() const {
    return m_field->getState() == kStateBattleOver && m_pushedScripts.empty() && !isDialogueOn(*m_field);
}

void BattleControl::finishBattle() {
    m_field->calcBattleResult();
    // The tutorial dictates the speed, so that is no choice to remember.
    if (m_field->getBattleType() == BattleStatus::kBattleStory &&
        GuideManage::getManage()->getCurStep() >= GuideManage::kGuideDone) {
        UserInfo::getInstance()->setBattleSpeed(m_field->getCurSpeed());
    }
    MainControl::removeBattleScene();
}

// A null root script means that the last state has played out, and only then does the field move
// on. Pushed scripts run after the root script, so a branch that it pushes starts in the same
// frame.
void BattleControl::stepBattle(float dt) {
    m_battleLayer->updateCards(dt);
    if (!m_rootScript) enterNextState(dt);
    if (m_field->isSkipBattle()) m_infoLayer->enableSkipButton();

    if (m_skipping) {
        // Outcomes were settled when the script was built, so only the display is lost. The null
        // root lets the next turn of the loop enter the next state.
        _destroyScript();
    } else if (m_pushedScripts.empty() || playsBesidePushedScripts(m_field->getState())) {
        _execScript(dt);
    }
    executeSubScript(dt);
}

void BattleControl::enterNextState(float dt) {
    const BattleFieldState before = m_field->getState();
    m_field->updateBattle(dt);
    // Only set here and cleared by _buildScript(), so a change of state during a dialogue is
    // remembered. If a wave begins while step 0 is open, the cut scene is built first and the
    // wave's script follows once the step has moved on.
    if (m_field->getState() != before) m_stateAwaitsScript = true;

    if (isDialogueOn(*m_field)) {
        presentGuideStep();
    } else {
        _buildScript();
    }
}

// Runs on every frame of a dialogue that has no script playing.
void BattleControl::presentGuideStep() {
    if (isGuideJoinDue(*m_field)) buildGuideSwapHeroScripts();
    // A swap that left a root script plays first; the dialogue is shown on a later frame, when
    // that script is gone.
    if (m_rootScript) return;

    // The parent test makes setStep() run once for each time the layer is put back, not on each
    // frame.
    if (!m_guideLayer->getParent()) {
        m_guideLayer->setStep(m_field->getGuideStep());
        getSceneLayer()->addChild(m_guideLayer);  // It has never left its group.
    }
    if (m_field->getGuideStep() == 0) {
        buildGuideScript();
    } else if (m_stateAwaitsScript) {
        _buildScript();
    }
}

void BattleControl::_buildRootScript() {
    m_rootScript = sequence();
}

// The root has to exist before the switch, as the builders append to it. A state that adds nothing
// still leaves an empty root, which _execScript() drops when it reports its end.
void BattleControl::_buildScript() {
    _buildRootScript();
    m_stateAwaitsScript = false;

    switch (m_field->getState()) {
        case kStatePlayerAppear: buildPlayerAppearScripts(); break;
        case kStateEnemyAppear:
            m_field->updateSpeed();  // New cards don't know it yet.
            buildEnemyAppearScripts();
            break;
        case kStateAttack:
            if (const BattleHero* attacker = m_field->getAttacker()) buildAttackScripts(getHeroLayout(attacker));
            break;
        case kStateSwapHeroes: buildSwapHeroScripts(); break;
        case kStateMoveForward: buildMoveForwardScripts(); break;
        case kStateRoundBegin:
            updateRoundBegin();
            updateRoundInfo();
            break;
        case kStateRoundEnd: updateRoundEnd(); break;
        case kStateWaveBegin:
            updateWaveInfo();
            // Null stands for no newcomer, so the effects are not limited to one fighter; the end
            // of the wave takes them off again.
            enablePassiveEffect(nullptr);
            break;
        case kStateWaveEnd:
            disablePassiveEffect();
            resetHeroStatus();
            break;
        case kStateStart:
        case kStatePrepareAttack:
        case kStateAttackResult:
        case kStateBattleOver: break;
    }
}

void BattleControl::_execScript(float dt) {
    if (!m_rootScript) return;
    m_rootScript->execute(dt);
    if (m_rootScript->isFinish()) _destroyScript();
}

void BattleControl::_destroyScript() {
    m_rootScript.reset();
}

void BattleControl::executeSubScript(float dt) {
    if (m_skipping) return m_pushedScripts.clear();

    // A script that is pushed meanwhile waits for the next frame.
    const size_t count = m_pushedScripts.size();
    // Goes by index because a push during execute() may reallocate the vector and invalidate
    // iterators. Finished scripts are erased only after the loop, so no index shifts.
    for (size_t i = 0; i < count; ++i) m_pushedScripts[i]->execute(dt);
    std::erase_if(m_pushedScripts, [](const Script& script) { return script->isFinish(); });
}

void BattleControl::nextSpeed() {
    m_field->nextSpeed();
    m_field->updateSpeed();
}

uint32_t BattleControl::getSpeed() const {
    return m_field->getCurSpeed();
}

void BattleControl::updateWaveInfo() {
    m_infoLayer->setWave(m_field->getCurWave(), m_field->getMaxWave());
}

void BattleControl::updateRoundInfo() {
    m_infoLayer->setRound(m_field->getCurRound(), m_field->getMaxRound());
}
