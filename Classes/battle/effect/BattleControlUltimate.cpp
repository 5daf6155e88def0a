// What sets an ultimate skill apart: the field darkens around those involved, and a banner shows the skill's name.
#include "battle/BattleControl.h"

#include "battle/effect/EffectStrip.h"
#include "battle/view/BattleInfoLayer.h"
#include "battle/view/BattleLayer.h"
#include "config/skill/SkillRes.h"
#include "framework/image/RZFrameAni.h"
#include "framework/scene/Placement.h"
#include "stage/base/Log.h"
#include "stage/text/Label.h"

using namespace stage;

namespace {

constexpr uint32_t kNameBannerId = 49001124;
constexpr Color3 kNameColor{15, 15, 15};

}  // namespace

// The attacker and the targets are raised beside the darkening, and no other card is.
// buildSubEffectScripts puts buildExitScreenDrak behind the whole effect.
Script BattleControl::buildEntryScreenDrak(const FighterAddress& attacker, const TargetGroup& targets) {
    Script together = parallel(buildAddDarkScript(), buildHeroToTopScript(attacker));
    for (const uint32_t pos : targets.positions) together->addSubScript(buildHeroToTopScript(targets.at(pos)));
    return sequence(std::move(together));
}

Script BattleControl::buildExitScreenDrak() {
    return sequence(buildRemoveDarkScript());
}

Script BattleControl::buildNameAnimationScript(const BattleSkill* skill) {
    const SubAnimationRes* banner = strip::findRes(kNameBannerId);
    if (!banner) return nullptr;
    stage::log("frameName:%u, %s", kNameBannerId, banner->getImageName().c_str());

    const Size screen = getDesignSize();
    // Centred, one frame height below the top edge: a screen of 640 by 960 and a frame 200 high
    // give (320, 760).
    const Vec2 point(screen.width / 2, screen.height - static_cast<float>(banner->getFrameHeight()));
    // executeNameAnimationScript reads these by index: strip id and label tag as ints, then x, y
    // and scale as floats. The tag is drawn now so that the step that shows the label and the one
    // that removes it mean the same label.
    Script node = makeCommand(kNameAnimation, 2, {strip::create(*banner), m_infoLayer->getUniqueLabelTag()},
                              {point.x, point.y, strip::getScale(*banner)});
    node->addStringParam(skill->getSkillRes()->getName());
    return node;
}

void BattleControl::executeNameAnimationScript(RZScript& node, float dt) {
    RZFrameAni* banner = strip::findOrFinish(node);
    const int frame = advanceFrameClock(node, dt);
    if (!banner || frame < 0) return;

    // The frame is set before the first step puts the banner on the layer. The end is acted on
    // only in a later call, so banner and label have been added before they are removed.
    const bool stripEnded = !banner->spriteInIdx(frame);
    const int labelTag = node.getIntParam(1);
    if (node.getCurStep() == 0) {
        banner->setPosition(readPoint(node));
        banner->setScale(node.getFloatParam(2));
        m_battleLayer->addMoveEffect(banner);

        Label* name = Label::createWithSystemFont(node.getStringParam(0), "Zapfino", 24);
        name->setScale(banner->getScale() / 2);
        name->setColor(kNameColor);
        showSign(name, labelTag, banner->getPosition() + Vec2(0, 10));
        node.nextStep();
    } else if (stripEnded) {
        m_infoLayer->removeHpLabel(labelTag);
        removeEffectAnimation(node, *banner);
    }
}
