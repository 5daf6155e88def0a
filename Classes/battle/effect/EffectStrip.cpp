/*
 * Makes frame animations from their table entries and passes them on as ids, so that a script node
 * holds a plain int. The node looks its animation up again through findOrFinish, and one that is
 * gone ends the node instead of leaving it with a dangling pointer. An id of kMissing takes the
 * same way out.
 */
#include "battle/effect/EffectStrip.h"

#include "battle/BattleControl.h"
#include "battle/BattleGeometry.h"
#include "config/ResPool.h"
#include "config/media/SubAnimationRes.h"
#include "framework/RZEngine.h"
#include "framework/image/RZFrameAni.h"
#include "framework/script/RZScript.h"

using namespace stage;

namespace strip {

namespace {

Size frameSizeOf(const SubAnimationRes& res) {
    return {res.getFrameWidth(), res.getFrameHeight()};
}

int createShowing(const SubAnimationRes& res, float shownHeight) {
    // While the battle is being skipped no animation is made, so commands built then have nothing
    // to show.
    if (const BattleControl* battle = BattleControl::getControl(); battle && battle->isSkipping()) return kMissing;
    const Size frame = frameSizeOf(res);
    const RZFrameAni* animation = engine::RZEngine::createFrameAni(res.getImageName(), frame.width, frame.height,
                                                                   frame.width, shownHeight, false);
    return animation ? animation->getId() : kMissing;
}

}  // namespace

const SubAnimationRes* findRes(uint32_t id) {
    return ResPool::getSubAnimationResPool()->getRes(id);
}

float getScale(const SubAnimationRes& res) {
    // The table's scale is in percent: 150 with an animation scale of 0.5 gives 0.75.
    return static_cast<float>(res.getScale()) / 100 * getAnimationScale();
}

Size getShownSize(const SubAnimationRes& res) {
    return frameSizeOf(res) * getScale(res);
}

int create(const SubAnimationRes& res) {
    return createShowing(res, frameSizeOf(res).height);
}

int createBeam(const SubAnimationRes& res) {
    return createShowing(res, 1);
}

RZFrameAni* findOrFinish(RZScript& node) {
    RZFrameAni* animation = engine::RZEngine::getFrameAni(static_cast<uint32_t>(node.getIntParam(0)));
    if (!animation) node.forceFinish();
    return animation;
}

}  // namespace strip
