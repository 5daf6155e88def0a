/*
 * Places a cover picture at the design centre and hangs the victory banner on it, its bottom
 * middle 17/24 of the way up the cover.
 */
#include "ui/arena/PVPBattleEndLayer.h"

#include "ui/common/layout/Builders.h"
#include "ui/story/result/ResultBanner.h"

namespace {

constexpr uint32_t kStars = 3;

}  // namespace

bool PVPBattleEndLayer::init() {
    if (!RZDrawLayer::init()) return false;
    stage::Node* cover = kit::addPicture(getContentNode(), "UICommonFile/tongyongzhezhaoceng.png", kit::kDesignCenter);
    kit::add(cover, ResultBanner::createVictory(kStars), kit::Place::share(0.5, 17.0 / 24, stage::kAnchorMiddleBottom));
    return true;
}
