/*
 * Lists a snapshot of the player's fragments and asks before composing a hero from them. init and
 * refresh read the pool into m_stacks and m_universalCount, and makeRow draws from those two. A
 * tap hands on just the kind, the quality and the preference: askToCompose looks up the current
 * counts in the pool each time it is called for a question. The answer is not handled here; the
 * box passes it on under kMsgComposeHero with the order as its data.
 */
#include "ui/hero/collection/HeroChipBackpack.h"

#include <memory>
#include <optional>

#include "config/hero/HeroRes.h"
#include "config/hero/HeroResCfg.h"
#include "control/game/Shortcuts.h"
#include "model/pool/FragmentPool.h"
#include "stage/base/Log.h"
#include "stage/text/Label.h"
#include "stage/widget/CheckBox.h"
#include "ui/common/item/OfferBox.h"
#include "ui/common/list/ListRow.h"
#include "ui/hero/collection/CollectionParts.h"
#include "ui/hero/collection/ComposeOrder.h"

using namespace collection;
using namespace shortcuts;
using namespace stage;
using kit::Place;

namespace {

constexpr float kHeaderFontSize = 24;

// The count is the stack's own, neither capped nor topped up with universal fragments. A row can
// therefore read 20/30 and still show as ready, if at least 10 universal ones are usable.
void addProgress(Node* row, const std::string& name, const Fragment& stack, const ComposeProgress& progress) {
    const std::string count = stack.getQuality() == kQualityBlue
                                  ? format("进度    %d/%d", stack.getCount(), progress.getNeed())
                                  : format("进度   %d/%d", stack.getCount(), progress.getNeed());
    addThreeLines(row, name, count,
                  progress.isUniversal() ? "" : format("可用万能碎片:%d", progress.getUsableUniversal()));
    const char* state =
        progress.isReady() ? "UIHeroRes/suipianjiemian_kehecheng.png" : "UIHeroRes/suipianjiemian_weijiqi.png";
    kit::addPicture(row, state, Place::inside(kAnchorMiddleRight).moved(-40, 0));
}

// The stack of that kind as the pool holds it now; the universal fragments count as one of each quality.
std::optional<Fragment> findStack(uint32_t resId, HeroQuality quality) {
    const FragmentPool& pool = *FragmentPool::getFragPool();
    // The pool holds universal entries just while readFragments lists them, so they are not
    // searched for here. This branch yields a stack even at a count of zero, which then fails the
    // isReady check.
    if (resId == game().getHeroResCfg()->getUniversalResId()) {
        return Fragment(resId, quality, pool.getUniversalFragCount());
    }
    const Fragment* stack = pool.findFragment(Fragment(resId, quality, 0));
    return stack ? std::optional<Fragment>(*stack) : std::nullopt;
}

// What composing that hero spends now, while the stack is enough for him. The box carries the order that it names.
offer_box::Asker askToCompose(uint32_t resId, HeroQuality quality, bool preferUniversal) {
    // The copies of the returned function share this order, and the box gets a plain pointer to
    // it, which is good as long as one of those copies lives. Each new question rewrites the order
    // in place, so the text and the data agree.
    auto order = std::make_shared<ComposeOrder>();
    return [=]() -> std::optional<offer_box::Question> {
        const std::optional<Fragment> stack = findStack(resId, quality);
        const HeroRes* res = game().getHeroRes(resId);
        // The record is checked before ComposeProgress is built, because its constructor reads the
        // record without a check. No question comes back if the stack is gone or has become too
        // small since the row was drawn.
        if (!stack || !res) return std::nullopt;
        const ComposeProgress progress(*stack, FragmentPool::getFragPool()->getUniversalFragCount());
        if (!progress.isReady()) return std::nullopt;
        *order = progress.makeOrder(preferUniversal);
        return offer_box::Question{
            MsgNotify::kOkCancel,
            format("合成%s\n消耗金币:%d\n使用万能碎片:%d", res->getName().c_str(),
                   game().getHeroResCfg()->getCompCoinCount(&*stack), order->universal.getCount()),
            kMsgComposeHero, order.get()};
    };
}

}  // namespace

bool HeroChipBackpack::init() {
    if (!BackpackBase::init()) return false;
    // The fragments are read first: the header prints the universal count, and the list needs the
    // item count that readFragments sets.
    readFragments();
    addHeader();
    addPagePlate();
    initListView(1);
    return true;
}

// A copy, so that the pool holds the universal entries no longer than it takes to list them.
void HeroChipBackpack::readFragments() {
    m_stacks.clear();
    FragmentPool& pool = *FragmentPool::getFragPool();
    // The loop has to run between this call and deleteUniFragList, or the universal entries would
    // be missing from the copy.
    pool.createUniFragList();
    for (int i = 0; i < pool.getFragmentCount(); ++i) m_stacks.push_back(*pool.getFragment(i));
    pool.deleteUniFragList();
    m_universalCount = pool.getUniversalFragCount();
    setItemCount(static_cast<int>(m_stacks.size()));
}

void HeroChipBackpack::addHeader() {
    Node* plate = kit::addPicture(this, "UIFriendsRes/wodehaoyoujiemian_wenzikuang.png", {0, 755, kAnchorBottomLeft});
    m_universalLabel =
        kit::addLabel(plate, getUniversalText(), kHeaderFontSize, Place::inside(kAnchorMiddleLeft).moved(40, 0));

    const std::string frame = "UICommonFile/xiaoanniu_D.png";
    CheckBox* box = kit::add(plate, CheckBox::create(frame, frame, "UICommonFile/xiaoanniu_N.png", frame, frame),
                             Place::inside(kAnchorMiddleRight).moved(-40, 0));
    // Ticking the box redraws no rows, since the preference changes how an order is split and not
    // whether a stack is ready.
    box->addEventListener([this](CheckBox* sender, CheckBox::EventType) { univerCheckboxEvent(sender->isSelected()); });
    kit::addLabel(plate, "优先万能碎片", kHeaderFontSize, Place::leftOf(box, 10));
}

std::string HeroChipBackpack::getUniversalText() const {
    return "万能碎片: " + std::to_string(m_universalCount);
}

// The preference stays.
void HeroChipBackpack::refresh() {
    readFragments();
    m_universalLabel->setString(getUniversalText());
    refill();
}

void HeroChipBackpack::initListView(int page) {
    showPage(page, {.size = {kit::kDesignWidth, 750}, .position = {0, 5}, .margin = kRowMargin},
             [this](int index) { return makeRow(index); });
}

Widget* HeroChipBackpack::makeRow(int index) {
    const Fragment& stack = m_stacks[static_cast<size_t>(index)];
    const HeroRes* res = game().getHeroRes(stack.getResId());
    // A kind without a record gets no row; ComposeProgress could not be built for it either.
    if (!res) return nullptr;

    const ComposeProgress progress(stack, m_universalCount);
    // The tap handler captures its own copy of the fragment, because refresh clears m_stacks and a
    // reference into it would dangle.
    ListRow* row = ListRow::create(kFragmentRow, kFragmentRowPressed, getPlaceOnPage(index),
                                   [this, stack] { composeTouchEvent(stack); });
    Widget* body = row->getBody();
    // A row that is not ready takes no taps, so the box is not opened for it.
    body->setTouchEnabled(progress.isReady());
    addFragmentHead(body, "UICommonFile/yingxiongjiemian_touxiangdikuang.png", stack.getResId(), stack.getQuality(),
                    m_samples.add(stack.getResId(), stack.getQuality()));
    addProgress(body, res->getName(), stack, progress);
    return row;
}

void HeroChipBackpack::composeTouchEvent(const Fragment& stack) {
    // The preference is passed by value at the moment of the tap, so an order already being asked
    // about keeps the choice made then.
    offer_box::ask(askToCompose(stack.getResId(), stack.getQuality(), m_preferUniversal));
}
