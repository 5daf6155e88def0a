/*
 * Builds a row for each present in the table and carries a claim from the tap to the rewards.
 * receiveTouchEvent keeps the tapped button and posts the present's id; after a good reply
 * completeClaim finds the present again through that button, and forgetClaim must follow to end
 * the claim. The position in the table ties it together: it is the button's tag, the index of the
 * present's flag and, plus one, the day in the title.
 */
#include "ui/welfare/BeginPresentList.h"

#include "config/ResPool.h"
#include "config/welfare/OpenPresentRes.h"
#include "control/GameControl.h"
#include "framework/GameFont.h"
#include "model/battle/DropItemInfor.h"
#include "model/welfare/WelfareInformation.h"
#include "stage/widget/RichText.h"
#include "ui/common/item/BagFlow.h"
#include "ui/common/layout/Builders.h"
#include "ui/common/list/ListParts.h"
#include "ui/common/list/ListRow.h"
#include "ui/welfare/WelfareParts.h"

using namespace stage;
using kit::Place;

namespace {

constexpr float kRewardPitch = 126;

uint32_t getPresentId(int index) {
    return ResPool::getOpenPresentResPool()->getKey()[static_cast<size_t>(index)];
}

const OpenPresentRes& getPresent(int index) {
    return *ResPool::getOpenPresentResPool()->getRes(getPresentId(index));
}

// A present past the end of the flags counts as locked: with five flags, index 5 is locked, and
// with none every present is.
uint32_t getFlag(int index) {
    const std::vector<uint32_t>& flags = WelfareInformation::getInstance()->getPresentFlags();
    return index < std::ssize(flags) ? flags[static_cast<size_t>(index)] : WelfareInformation::kPresentLocked;
}

// The claim button and the claimed mark both use this column at the same height, so the mark
// appears just where the button was.
Place rightColumn(float rise) {
    return Place::share(1, 0.5).moved(-93, rise);
}

void addCount(Node* frame, uint32_t count) {
    Node* box = kit::addPicture(frame, "UIHeroRes/jinhuajiemian_touxiangxiaoheikuang.png",
                                Place::inside(kAnchorBottomRight).moved(-2, 2));
    const Rect area = box->getBoundingBox();
    Label* label = kit::addLabel(frame, std::to_string(count), 20, {area.getMidX(), area.getMidY()});
    const Size text = label->getContentSize();
    // A count that fits stays centred in its box.
    if (text.width <= area.size.width) return;

    // A wider count is set against the frame's right and bottom edges, and the box is stretched to
    // its width. With a frame 100 wide, a box 40 wide and a text of 60 by 24, the label goes to
    // (70, 12) and the box is scaled by 1.5.
    label->setPosition(frame->getContentSize().width - text.width / 2, text.height / 2);
    box->setScaleX(text.width / area.size.width);
    // The box was placed by its bottom right corner; to share the label's position it must be
    // anchored in its middle.
    box->setAnchorPoint(kAnchorMiddle);
    box->setPosition(label->getPosition());
}

void addReward(Node* body, const DropItemInfor& reward, float left) {
    Node* frame =
        kit::addPicture(body, "UIGeneral/tongyongkuang1.png", Place::inside(kAnchorMiddleLeft).moved(left, 0));
    welfare::addRewardPicture(frame, reward);
    const DropItemInfor::DropType type = reward.getDropType();
    // Heroes and equipment are shown without a count.
    if (type != DropItemInfor::kDropTypeHero && type != DropItemInfor::kDropTypeEqu) addCount(frame, reward.getCount());
}

void addClaimedMark(Node* body) {
    Node* mark = kit::addPicture(body, "UIGeneral/tongyonganniu2_D.png", rightColumn(-20));
    kit::addLabel(mark, "已领取", 28, {}, color::kGray)->enableOutline({color::kBlack, 180});
}

}  // namespace

bool BeginPresentList::init() {
    if (!Node::init()) return false;
    m_listView = kit::addList(this, {0, 0, kit::kDesignWidth, 1030});
    const int count = static_cast<int>(ResPool::getOpenPresentResPool()->getKey().size());
    // Runs backwards to put the last day on top, while index remains the position in the table: of
    // seven presents, the first row has index 6 and reads day 7.
    for (int index = count - 1; index >= 0; --index) m_listView->pushBackCustomItem(makeRow(getPresent(index), index));
    return true;
}

Widget* BeginPresentList::makeRow(const OpenPresentRes& present, int index) {
    ListRow* row = ListRow::create("UIGeneral/tongyonglang_N.png", index);
    Node* body = row->getBody();
    float left = 0;
    for (const uint32_t dropId : present.getDropItemId()) {
        addReward(body, DropItemInfor(dropId), left);
        left += kRewardPitch;
    }
    RichText* title = RichText::create(
        {{"登陆第", kGameFont, 24}, {std::to_string(index + 1), kGameFont, 24, color::kGreen}, {"天", kGameFont, 24}});
    kit::add(body, title, rightColumn(26));
    addClaimArea(body, index);
    return row;
}

void BeginPresentList::addClaimArea(Node* body, int index) {
    const uint32_t flag = getFlag(index);
    if (flag == WelfareInformation::kPresentClaimed) return addClaimedMark(body);

    // A locked present gets the button as well, and is then greyed out.
    Button* button = kit::addGeneralButton(body, 2, "UITaskRes/lingqu.png", rightColumn(-20));
    button->setTag(index);
    button->onTap([this, button] { receiveTouchEvent(button); });
    if (flag == WelfareInformation::kPresentLocked) welfare::greyOut(button);
}

void BeginPresentList::receiveTouchEvent(Button* button) {
    // Without room in the bag nothing is posted and no claim is remembered.
    if (!BagFlow::checkRoom()) return;
    m_button = button;
    GameControl::getControl()->postReceivePresent(getPresentId(button->getTag()));
}

// Needs a claim under way, since m_button is used unchecked; the layer asks getButton first.
void BeginPresentList::completeClaim(const NewItemIdLists* newIds) {
    const int index = m_button->getTag();
    // Hidden but not removed, as the next line still needs its parent to place the mark.
    m_button->setVisible(false);
    addClaimedMark(m_button->getParent());
    // Rows built later read this flag, so they show the mark instead of a button.
    WelfareInformation::getInstance()->changePresentFlag(static_cast<uint32_t>(index),
                                                         WelfareInformation::kPresentClaimed);
    welfare::grantRewards(getPresent(index).getDropItemId(), newIds);
}

void BeginPresentList::takeOver(const BeginPresentList& old) {
    kit::scrollTo(m_listView, kit::getScrolled(old.m_listView));
}
