/*
 * Shows the candidates in pages, one row for each, and hands the tapped one to the callback given
 * to init. Drawing a page goes through initListView, which has setListCell build the rows and then
 * rewrites the page label.
 */
#include "ui/story/assist/AssistList.h"

#include "control/GameControl.h"
#include "model/friend/FriendManage.h"
#include "stage/base/Log.h"
#include "stage/scene/Sprite.h"
#include "stage/text/Label.h"
#include "stage/widget/Button.h"
#include "ui/common/hero/HeroParts.h"
#include "ui/common/layout/Builders.h"
#include "ui/common/list/ListParts.h"
#include "ui/common/list/ListRow.h"

using namespace stage;
using kit::Place;

namespace {

constexpr Color3 kNoteColor{206, 251, 255};
// The points that a row promises for a friend and for a stranger; this list only displays them.
constexpr int kFriendPoints = 10;
constexpr int kStrangerPoints = 5;

}  // namespace

bool AssistList::init(const RefVector<Friend>& candidates, const OnChosen& onChosen) {
    if (!BackpackBase::init()) return false;
    // The candidates, the callback and the label must be in place before initListView below, which
    // draws the first page from them.
    m_candidates = candidates;
    m_onChosen = onChosen;
    m_pageLabel = kit::addPagePlate(this, "");
    setItemCount(static_cast<int>(candidates.size()));
    initListVector();
    initListView(1);
    return true;
}

// The index is applied to the whole candidate list, so it must not restart at 0 on a later page.
// The label is written last, to show the page and count as showPage leaves them, such as 2/3.
void AssistList::initListView(int page) {
    showPage(page, {.size = {kit::kDesignWidth, 821}, .margin = 5},
             [this](int index) { return setListCell(m_candidates[index], index); });
    m_pageLabel->setString(format("%d/%d", getCurPage(), getPageCount()));
}

// The row's handler keeps a plain pointer to the candidate, which m_candidates backs. The head has
// a handler of its own, which opens the hero's page instead of choosing the player.
Widget* AssistList::setListCell(Friend* candidate, int index) {
    ListRow* row = ListRow::create("UIGeneral/tongyonglang_N.png", "UIGeneral/tongyonglang_S.png", index,
                                   [this, candidate] { m_onChosen(candidate); });
    Node* body = row->getBody();
    const float height = body->getContentSize().height;
    const uint32_t heroId = candidate->getHero()->getItemId();
    const Node* head = kit::addHeroHead(body, heroId, Place::inside(kAnchorMiddleLeft).z(1),
                                        [heroId] { GameControl::getControl()->switchToHeroProperty(heroId); });
    const float headWidth = head->getContentSize().width;
    kit::addNamePlate(body, candidate->getName(), {headWidth - 5, height / 2, kAnchorBottomLeft});

    // Asked for each player instead of being told from his place in the list; it settles both the
    // points, 10 or 5, and the word on the right.
    const bool isFriend = FriendManage::getManage()->isFriend(candidate);
    Node* plate = kit::addPicture(body, "UIPVERes/xuanzezhuzhanhaoyou_kuang.png",
                                  {headWidth - 30, height / 6, kAnchorBottomLeft});
    kit::addLabel(plate, format("可获得友情点数: %d", isFriend ? kFriendPoints : kStrangerPoints), 20,
                  Place::inside(kAnchorMiddleLeft).moved(50, 0), kNoteColor);
    kit::addLabel(body, isFriend ? "好友" : "陌生人", 26, Place::share(0.7, 0.5, kAnchorMiddleLeft), kNoteColor);
    return row;
}
