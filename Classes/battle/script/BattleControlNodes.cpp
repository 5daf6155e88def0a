// Makes script nodes, and hands each leaf to the executor of its command.
#include "battle/BattleControl.h"

Script BattleControl::makeNode(RZScript::ScriptType type, BattleScriptCommand command) {
    auto node = std::make_unique<RZScript>(type, command);
    // All nodes, inner ones included, call back into this object, so it has to outlive the trees
    // it makes.
    node->setExecutor(this);
    return node;
}

// The parameters are stored in the order of the lists, and the executors read them back by index.
// That order is the contract between a build method and its execute method: the scene move, for
// example, stores its start at float 0, its target at 2 and its speed at 4.
Script BattleControl::makeCommand(BattleScriptCommand command, int steps, std::initializer_list<int> ints,
                                  std::initializer_list<float> floats) {
    Script node = makeNode(RZScript::kScriptNormal, command);
    node->setMaxStep(steps);
    for (const int value : ints) node->addIntParam(value);
    for (const float value : floats) node->addFloatParam(value);
    return node;
}

Script BattleControl::makeFighterCommand(BattleScriptCommand command, int steps, const FighterAddress& fighter,
                                         std::initializer_list<float> floats) {
    // The address fills int parameters 0 to 2 in the order that readAddress expects by default. A
    // command that needs further ints has to add them afterwards, from index 3.
    return makeCommand(command, steps, {fighter.side, fighter.wave, fighter.pos}, floats);
}

float BattleControl::getStepScale(float dt) const {
    // Turns an amount per tick into an amount for this call. At move speed 1 a call of 1/30 second
    // gives 2; at move speed 1.5 a call of 1/60 second gives 1.5.
    return m_field->getMoveSpeed() * (dt / kTickSeconds);
}

int BattleControl::executeScript(RZScript* node, float dt) {
    // The result only tells whether there was a node: -1 for none, 0 otherwise. It does not say
    // that the command is done; the executors show that on the node itself, through its steps.
    if (!node) return -1;

    // A command usually needs many calls, one per update, and keeps its progress in the node
    // between them. There is no default case, so a compiler that checks switches over enums can
    // point out a command without an executor. A number outside the enum does nothing here and
    // leaves the node at its step.
    switch (static_cast<BattleScriptCommand>(node->getCommand())) {
        case kHeroJoin: executeHeroJoinScript(*node, dt); break;
        case kHeroMove: executeHeroMoveScript(*node, dt); break;
        case kHeroRemove: executeHeroRemoveScript(*node, dt); break;
        case kModifyAnchor: executeModifyAnchorScript(*node, dt); break;
        case kHeroRotation: executeHeroRotationScript(*node, dt); break;
        case kHeroRotation3D: executeHeroRotation3DScript(*node, dt); break;
        case kHeroWalk: executeHeroWalkScript(*node, dt); break;
        case kSubAnimation: excuteSubAnimationScript(*node, dt); break;
        case kNoRotateEffect: executeNoRotateEffectScript(*node, dt); break;
        case kStayFrames: executeStayFrames(*node, dt); break;
        case kAddDark: executeAddDarkScript(*node, dt); break;
        case kRemoveDark: executeRemoveDarkScript(*node, dt); break;
        case kHeroScale: executeHeroScaleScript(*node, dt); break;
        case kHeroToTop: executeHeroToTopScript(*node, dt); break;
        case kSetCardStatus: executeSetCardStatusScript(*node, dt); break;
        case kShakeScene: executeShakeSceneScript(*node, dt); break;
        case kStay: executeStayScript(*node, dt); break;
        case kMoveScene: executeMoveSceneScript(*node, dt); break;
        case kAddHpValue: executeAddHpValueScript(*node, dt); break;
        case kMoveHpValue: executeMoveHpValueScript(*node, dt); break;
        case kRemoveHpValue: executeRemoveHpValueScript(*node, dt); break;
        case kScaleHpValue: executeScaleHpValueScript(*node, dt); break;
        case kUpdateHp: excuteUpdateHpScript(*node, dt); break;
        case kUpdateSync: executeUpdateSyncScript(*node, dt); break;
        case kRemoveDeadHeroEffect: executeRemoveDeadHeroEffectScript(*node, dt); break;
        case kNewHeroKeepEffect: executeNewHeroKeepEffectScript(*node, dt); break;
        case kNameAnimation: executeNameAnimationScript(*node, dt); break;
        case kSyncFly: excuteSyncFlyAnimationScript(*node, dt); break;
        case kHit: excuteHitAnimationScript(*node, dt); break;
        case kBounceFly: excuteBounceFlyAnimationScript(*node, dt); break;
        case kKeepAnimation: executeKeepAnimationScript(*node, dt); break;
        case kDropAni: executeDropAniScript(*node, dt); break;
        case kAddPropertyChange: executeAddPropertyChangeScript(*node, dt); break;
        case kMovePropertyChange: executeMovePropertyChangeScript(*node, dt); break;
        case kRemovePropertyChange: executeRemovePropertyChangeScript(*node, dt); break;
        case kAlphaChange: executeAlphaChangeScript(*node, dt); break;
        case kAddSprite: excuteAddSprite(*node, dt); break;
        case kRemoveSprite: excuteRemoveSprite(*node, dt); break;
        case kMoveSprite: excuteMoveSprite(*node, dt); break;
        case kChangeSpriteAlpha: excuteChangeSpriteAlpha(*node, dt); break;
        case kChangeSpriteScale: excuteChangeSpriteScale(*node, dt); break;
        case kGuideAniFinish: excuteGuideAniFinish(*node, dt); break;
        case kMusicPlay: excuteMusicPlay(*node, dt); break;
        case kPushSubScript: executePushSubScript(*node, dt); break;
        // An inner node has no work of its own; it only groups its children.
        case kNoCommand: break;
    }
    return 0;
}
