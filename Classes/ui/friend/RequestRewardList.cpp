/*
 * Lists the friend awards that are under way or ready, and claims one when its row is tapped. Each
 * row joins a status from FriendAwardManage with the FriendAwardRes of the same id, which gives
 * the name, goal and drops. A tap only posts the claim; the rows change when updateNotify hears of
 * the answer, a push or a resync and rebuilds them all from the model. The list view must exist
 * before initListView runs, hence the order in init.
 */
#include "ui/friend/RequestRewardList.h"

#include "config/ResPool.h"
#include "config/welfare/FriendAwardRes.h"
#include "control/GameControl.h"
#include "model/ModelNotifyId.h"
#include "model/friend/FriendAwardManage.h"
#include "stage/base/Log.h"
#include "stage/scene/Sprite.h"
#include "stage/text/Label.h"
#include "stage/widget/Button.h"
#include "stage/widget/ListView.h"
#include "ui/common/item/ItemLooks.h"
#include "ui/common/layout/Builders.h"
#include "ui/common/list/ListParts.h"
#include "ui/common/list/ListRow.h"

using namespace stage;
using kit::Place;

namespace {

constexpr Rect kListArea{0, 142, kit::kDesignWidth, 815};
constexpr float kFontSize = 24;

// Takes null as not claimable, so a lookup by id can be passed in directly.
bool isClaimable(const FriendAwardStatus* status) {
    return status && status->getStatus() == FriendAwardStatus::kClaimable;
}

// Shows the first drop only. With no drops, or no pictures for it, an empty frame is used, so the
// row still has an icon whose width sets where the text begins.
Node* addIcon(Node* row, const FriendAwardRes& award) {
    const GameControl* game = GameControl::getControl();
    const auto& drops = award.getDropItemId();
    PictureStack pictures;
    if (!drops.empty()) pictures = game->getDropItemImage(game->getDropItem(drops.front()).getContentResId());
    if (pictures.empty()) pictures = {{"UIEquipRes/tongyongkuang1.png", false}};
    return kit::addPictureStack(row, pictures, Place::inside(kAnchorMiddleLeft));
}

}  // namespace

bool RequestRewardList::init() {
    if (!RZDrawLayer::init()) return false;
    m_listView = kit::addList(getContentNode(), kListArea);
    initListView();
    addTitleBar();
    return true;
}

void RequestRewardList::addTitleBar() {
    Node* bar = kit::addPicture(getContentNode(), "UIGeneral/tongyongbiaotilan.png",
                                {kListArea.getMidX(), kListArea.getMaxY(), kAnchorMiddleBottom});
    kit::addPicture(bar, "UITitleLabel/wenzi_yaoqinghaoyoujiangli.png", Place().moved(0, 4));
    kit::addBackButton(bar, Place::inside(kAnchorMiddleRight).moved(-20, 0), backTouchEvent);
}

void RequestRewardList::initListView() {
    std::vector<const FriendAwardStatus*> states;
    // The first index without an item ends the walk.
    for (uint32_t i = 0; const auto* status = FriendAwardManage::getManage()->getItemByIndex(i); ++i) {
        // Relies on the order of the enum: a status ranked above kClaimable gets no row.
        if (status->getStatus() <= FriendAwardStatus::kClaimable) states.push_back(status);
    }
    // Stable, so both groups keep the manager's order: A under way, B claimable, C under way, D
    // claimable becomes B, D, A, C.
    std::ranges::stable_partition(states, isClaimable);

    m_listView->removeAllItems();
    for (const FriendAwardStatus* status : states) {
        const FriendAwardRes* award = ResPool::getFriendAwardResPool()->getRes(status->getResId());
        // A status without a matching resource is skipped, which lets makeRow take references.
        if (award) m_listView->pushBackCustomItem(makeRow(*status, *award));
    }
}

Widget* RequestRewardList::makeRow(const FriendAwardStatus& status, const FriendAwardRes& award) {
    // The row keeps the id and not the status, since the record may have changed by the time of
    // the tap.
    ListRow* row = ListRow::create("UICommonFile/tongyonglang_N.png", "UICommonFile/tongyonglang_S.png",
                                   ListRow::kNoSlide, [this, awardId = status.getResId()] { pushTouchEvent(awardId); });
    Node* body = row->getBody();
    const float left = addIcon(body, award)->getContentSize().width + 20;
    // In a body 120 high the name stands on 80 and the progress hangs from 75. The description is
    // measured from the progress label's lower edge, so that label has to be made first.
    const float nameBottom = body->getContentSize().height * 2 / 3;
    kit::addLabel(body, award.getName(), kFontSize, {left, nameBottom, kAnchorBottomLeft});
    Node* progress = kit::addLabel(body, format("进度:%u/%u", status.getCount(), award.getProgress()), kFontSize,
                                   {left, nameBottom - 5, kAnchorTopLeft}, color::kGreen);
    kit::addLabel(body, award.getDescription(), kFontSize,
                  {left, progress->getBoundingBox().getMinY() - 5, kAnchorTopLeft});
    kit::addPicture(body, isClaimable(&status) ? "UITaskRes/kelianqu.png" : "UITaskRes/richangrenwu_jinxingzhong.png",
                    Place::inside(kAnchorMiddleRight).moved(-10, 0));
    return row;
}

void RequestRewardList::pushTouchEvent(uint32_t awardId) {
    // Looks the status up afresh; a tap on an award still under way, or no longer present, sends
    // nothing.
    if (!isClaimable(FriendAwardManage::getManage()->getItem(awardId))) return;
    GameControl::getControl()->postFriendAwardObtain(awardId);
}

void RequestRewardList::backTouchEvent() {
    GameControl::getControl()->removeLastGroup();
}

int RequestRewardList::updateNotify(int code, int result, const void*) {
    // A claim whose answer the link took is in the fetched state, with the progress pushed meanwhile.
    if (code == kNotifyResynced || code == kCmdNotifyFriendAward) {
        initListView();
        return 0;
    }
    // Only the answer to a claim shows a hint and returns 1. After a failure the rows stay as they
    // are.
    if (code != kCmdFriendAwardObtain) return 0;
    if (result == 0) initListView();
    kit::showHint(getContentNode(), result == 0 ? "领取奖励成功" : "领取奖励失败");
    return 1;
}
