/*
 * Lets the player tick fragment stacks and set how many of each to refine. The constructor copies
 * the pool into a list of entries, which holds the whole state: rows are made from it page by
 * page, and their ticks and sliders write back into it. After each change the totals in the bottom
 * bar are computed anew from that list, and confirming turns its ticked entries into fragments for
 * the form.
 */
#include "ui/hero/alchemy/ChipRefiBackpack.h"

#include <algorithm>

#include "config/hero/HeroRes.h"
#include "config/hero/HeroResCfg.h"
#include "control/game/Shortcuts.h"
#include "model/pool/FragmentPool.h"
#include "ui/common/hero/HeroParts.h"
#include "ui/common/list/ChoiceBar.h"
#include "ui/common/list/TickRow.h"
#include "ui/common/panel/RZPannelFrame.h"
#include "ui/hero/collection/CollectionParts.h"

using namespace collection;
using namespace shortcuts;
using namespace stage;
using kit::Place;

namespace {

constexpr float kTotalFontSize = 30;
constexpr int kChooserGap = 15;

// The souls for the count chosen now, not for the whole stack.
int getSouls(const STEPSLIDER& entry) {
    return static_cast<int>(game().getHeroResCfg()->getSoulFromFlagment(entry.id, entry.extra, entry.current));
}

// Adds the parts from left to right: minus, slider, plus. The gap goes before the slider and
// before the plus.
RZStepSlider* makeCountChooser(const STEPSLIDER& entry) {
    Slider* slider = Slider::create();
    slider->loadBarTexture("UIHeroRes/lianhuayingxiong_xuanzesuipian_jingdutiao_D.png");
    slider->loadProgressBarTexture("UIHeroRes/lianhuayingxiong_xuanzesuipian_jingdutiao_N.png");
    slider->loadSlidBallTextures("UIHeroRes/lianhuayingxiong_xuanzesuipian_qiu.png");

    RZStepSlider* chooser = RZStepSlider::create(entry);
    chooser->setMinus(Button::create("UICommonFile/lianhuayingxiong_xuanzesuipian_jianhao_N.png",
                                     "UICommonFile/lianhuayingxiong_xuanzesuipian_jianhao_D.png"));
    chooser->setSlider(slider, kChooserGap);
    chooser->setPlus(Button::create("UICommonFile/lianhuayingxiong_xuanzesuipian_jiahao_N.png",
                                    "UICommonFile/lianhuayingxiong_xuanzesuipian_jiahao_D.png"),
                     kChooserGap);
    return chooser;
}

}  // namespace

// Matches an earlier choice to a stack by both kind and quality. With 12 in the stack and 5 chosen
// before, the entry is ticked with 5 of 12; without a match it is unticked and offers all 12. A
// choice that has no stack in the pool is dropped.
ChipRefiBackpack::ChipRefiBackpack(const std::vector<Fragment>& chosen) {
    const FragmentPool& pool = *FragmentPool::getFragPool();
    for (int i = 0; i < pool.getFragmentCount(); ++i) {
        const Fragment& stack = *pool.getFragment(i);
        const auto choice = std::ranges::find_if(chosen, [&stack](const Fragment& other) {
            return other.getResId() == stack.getResId() && other.getQuality() == stack.getQuality();
        });
        const bool ticked = choice != chosen.end();
        // The list must not grow or be reordered once rows exist, since their callbacks hold
        // references to its elements.
        m_fragSliders.push_back({.id = stack.getResId(),
                                 .flag = ticked,
                                 .current = static_cast<int32_t>(ticked ? choice->getCount() : stack.getCount()),
                                 .maximum = static_cast<int32_t>(stack.getCount()),
                                 .extra = stack.getQuality()});
    }
}

bool ChipRefiBackpack::init() {
    if (!BackpackBase::init()) return false;
    setItemCount(static_cast<int>(m_fragSliders.size()));
    // Comes first, because the page plate and the list both stand on the bar's height, and
    // updateDisplay() needs its two totals.
    addBottomBar();
    addPagePlate(m_bar->getHeight());
    initListView(1);
    // Shows the totals of the choice that was passed in, before the player touches anything.
    updateDisplay();
    return true;
}

void ChipRefiBackpack::addBottomBar() {
    m_bar = ChoiceBar::addTo(this);
    m_countPannel = m_bar->addTotal("已选碎片种类:", 20, kTotalFontSize);
    m_soulPannel = m_bar->addTotal("获得卡魂:", 0.4f * kit::kDesignWidth, kTotalFontSize);
    m_bar->addConfirmButton(657, [this] { confirm(); });
}

void ChipRefiBackpack::initListView(int page) {
    showPage(page, {.size = {kit::kDesignWidth, 752}, .position = {0, m_bar->getHeight()}, .margin = kRowMargin},
             [this](int index) { return makeRow(index); });
}

// Gives null when there is no hero resource for the entry's kind. Everything the row shows is read
// from the entry, so a row made again after a change of page has the same tick and count as
// before.
Widget* ChipRefiBackpack::makeRow(int index) {
    STEPSLIDER& entry = m_fragSliders[static_cast<size_t>(index)];
    const HeroRes* res = game().getHeroRes(entry.id);
    if (!res) return nullptr;

    const auto [row, body, box] = kit::makeTickRow(kFragmentRow, kFragmentRowPressed, getPlaceOnPage(index), entry.flag,
                                                   [this, &entry](bool ticked) {
                                                       // Unticking leaves the count in the entry, so
                                                       // ticking again brings it back.
                                                       entry.flag = ticked;
                                                       updateDisplay();
                                                   });
    const HeroQuality quality{entry.extra};
    addFragmentHead(body, "UIGeneral/tongyongkuang1.png", entry.id, quality, m_samples.add(entry.id, quality));
    Node* plate = kit::addNamePlate(body, res->getName(), getNamePlace());
    RZPannelFrame* souls =
        kit::addValuePanel(body, kSoulIcon, std::to_string(getSouls(entry)), Place::rightOf(plate, 60), "");
    addCountChooser(body, entry, souls);
    return row;
}

// Places the caption and the chooser at the row's foot, and ties the chooser to the entry and to
// the row's soul panel.
void ChipRefiBackpack::addCountChooser(Node* row, STEPSLIDER& entry, RZPannelFrame* soulPanel) {
    constexpr float kBottom = 15;
    Node* caption = kit::addPicture(row, "UIHeroRes/lianhuayingxiong_xuanzesuipian_shuliang.png",
                                    {kHeadWidth + 10, kBottom, kAnchorBottomLeft});
    RZStepSlider* chooser =
        kit::add(row, makeCountChooser(entry), {caption->getBoundingBox().getMaxX() + kChooserGap, kBottom});

    // Every event counts, since a held button changes the count however its touch ends.
    const auto takeCount = [this, chooser, soulPanel, &entry](auto*, auto) {
        // The entry must take the new count first, because both the panel and the totals are
        // computed from it.
        entry.current = chooser->getSTEPSLIDER()->current;
        soulPanel->setLabelString(std::to_string(getSouls(entry)));
        updateDisplay();
    };
    // The handler's parameters are generic, so the same one fits the touch events and the slider's
    // events.
    chooser->addTouchEventListener(takeCount);
    chooser->addEventListenerSlider(takeCount);
}

// Goes through the entries of all pages, not just the visible rows. Ticked stacks worth 30 and 50
// souls give 2 kinds and 80 souls; an unticked third adds nothing. The same hero in two qualities
// counts as two kinds.
void ChipRefiBackpack::updateDisplay() {
    int kinds = 0;
    int souls = 0;
    for (const STEPSLIDER& entry : m_fragSliders) {
        if (!entry.flag) continue;
        ++kinds;
        souls += getSouls(entry);
    }
    ChoiceBar::setTotal(m_countPannel, kinds);
    ChoiceBar::setTotal(m_soulPannel, souls);
}

// Keeps the pool's order and is empty when nothing is ticked.
std::vector<Fragment> ChipRefiBackpack::getChoice() const {
    std::vector<Fragment> chosen;
    for (const STEPSLIDER& entry : m_fragSliders) {
        if (entry.flag) chosen.emplace_back(entry.id, HeroQuality{entry.extra}, entry.current);
    }
    return chosen;
}

void ChipRefiBackpack::confirm() const {
    const std::vector<Fragment> chosen = getChoice();
    // The form carries a pointer to a local list, so a receiver must copy what it wants to keep.
    // An empty choice is sent as well.
    game().updateForForm(kTagChipRefiBackpack, 0, kFormResult, 1, &chosen);
}
