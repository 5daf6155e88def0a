/*
 * Shows one group of ranked players at a time, chosen by the tabs along the top edge, with the
 * player's own rank in a bar at the bottom. init fills the groups with sample data and measures
 * the page picture before it places anything, because tabs and pages take their positions from
 * that size. A tap on a tab runs createPageView, which marks the tab, cuts the group into pages,
 * has makePage draw them and swaps them for the old ones.
 */
#include "ui/arena/RankView.h"

#include <algorithm>

#include "framework/GameFont.h"
#include "stage/widget/PageView.h"
#include "stage/widget/menu/MenuItemLabel.h"
#include "ui/arena/ArenaParts.h"

using namespace stage;
using arena::kMiddle;
using kit::Place;

namespace {

constexpr const char* kPagePicture = "UIPVP/zhoupaimingbeijing.png";
constexpr uint32_t kRankedPlayers = 100;
constexpr size_t kRowsPerPage = 20;
constexpr float kRowHeight = 35;
constexpr float kRowFontSize = 28;
constexpr Color3 kRankColor{251, 220, 10};

constexpr float kRankX = 100;
constexpr float kNameX = 270;
constexpr float kTitleX = 440;
constexpr float kPointsX = 610;

struct Group {
    const char* caption;
    const char* chosenCaption;
    const char* sampleName;
    const char* sampleTitle;
    uint32_t samplePoints;
};

constexpr std::array<Group, RankView::kGroupCount> kGroups = {{
    {"UIPVP/Azu_G.png", "UIPVP/Azu_Y.png", "青衫客", "见习驱魔师", 1900},
    {"UIPVP/Bzu_G.png", "UIPVP/Bzu_Y.png", "月下独行", "初级驱魔师", 2000},
    {"UIPVP/Czu_G.png", "UIPVP/Czu_Y.png", "追风", "中级驱魔师", 2100},
    {"UIPVP/Dzu_G.png", "UIPVP/Dzu_D.png", "北境守夜者", "高级驱魔师", 2200},
}};

}  // namespace

bool RankView::init() {
    if (!Node::init()) return false;
    loadSamples();
    // Makes the picture just to measure it; it is not added to the view.
    m_pageSize = kit::makePicture(kPagePicture)->getContentSize();
    addGroupTabs();
    addOwnRank();
    createPageView(m_firstGroup);
    return true;
}

// Gives each group ranks 1 to 100, whose entries differ in nothing but the rank. It also has to
// set m_firstGroup and m_ownRank before addOwnRank and createPageView read them.
void RankView::loadSamples() {
    m_firstGroup = 3;
    m_ownRank = 50;
    for (size_t index = 0; index < kGroupCount; ++index) {
        const Group& group = kGroups[index];
        for (uint32_t rank = 1; rank <= kRankedPlayers; ++rank) {
            m_groups[index].push_back({rank, group.sampleName, group.sampleTitle, group.samplePoints});
        }
    }
}

void RankView::addGroupTabs() {
    kit::addPicture(this, arena::kTabLine, {kMiddle, m_pageSize.height});
    for (size_t index = 0; index < kGroupCount; ++index) {
        // Spreads the four tabs evenly with a free fifth at either end: a width of 640 gives 128,
        // 256, 384 and 512.
        const float x = kit::kDesignWidth / 5 * static_cast<float>(index + 1);
        m_tabs[index] = arena::addSubTab(this, {x, m_pageSize.height}, [this, index] { createPageView(index); });
    }
}

void RankView::addOwnRank() {
    // Lies above the pages, which get z 1, even though createPageView adds those later and adds
    // new ones at each change of group.
    Node* bar = kit::addPicture(this, "UIPVP/zhoupaiming_heiselan.png", Place(kMiddle, 0, kAnchorMiddleBottom).z(2));
    const float y = bar->getContentSize().height / 2 - 5;
    // Rank 100 still shows as a number; 101 and above share one text.
    const std::string rank = m_ownRank <= kRankedPlayers ? format("第%u名", m_ownRank) : "100名以外";
    kit::addLabel(bar, "我的排名：" + rank, 26, {20, y, kAnchorMiddleLeft}, color::kYellow);
    kit::addLabel(bar, "排行内容每分钟更新一次", 26, {420, y, kAnchorMiddleLeft}, color::kRed);
}

// `group` must be below kGroupCount, as it indexes m_groups unchecked. The chosen group's tab is
// made unselectable and gets its other caption.
void RankView::createPageView(size_t group) {
    for (size_t index = 0; index < kGroupCount; ++index) {
        const bool chosen = index == group;
        arena::setSubTab(m_tabs[index], !chosen, chosen ? kGroups[index].chosenCaption : kGroups[index].caption);
    }

    PageView* pages = PageView::create();
    pages->setContentSize(m_pageSize);
    const std::span<const RankPlayer> players = m_groups[group];
    for (size_t first = 0; first < players.size(); first += kRowsPerPage) {
        // The minimum keeps the last slice inside the list: 100 players make five pages of 20,
        // while 45 would make 20, 20 and 5.
        pages->addPage(makePage(players.subspan(first, std::min(kRowsPerPage, players.size() - first))));
    }
    // The old pages go once the new ones are complete, and m_pages is set again at once, so it
    // does not keep pointing at a removed node.
    removeChild(m_pages);
    m_pages = kit::add(this, pages, Place(kMiddle - m_pageSize.width / 2, 0, kAnchorBottomLeft).z(1));
}

Widget* RankView::makePage(std::span<const RankPlayer> players) const {
    Widget* page = Widget::create();
    page->setContentSize(m_pageSize);
    Node* sheet = kit::addPicture(page, kPagePicture);

    // The headings stand 25 below the top edge and the rows follow at steps of 35, so the first
    // lies 60 below it and the twentieth 725. More rows or a larger step need a taller picture.
    float y = m_pageSize.height - 25;
    for (const auto& [heading, x] :
         {std::pair{"排名", kRankX}, {"玩家昵称", kNameX}, {"称号", kTitleX}, {"周积分", kPointsX}}) {
        kit::addLabel(sheet, heading, 30, {x, y}, color::kYellow);
    }
    for (const RankPlayer& player : players) {
        y -= kRowHeight;
        Label* name = Label::createWithTTF(player.name, kGameFont, kRowFontSize);
        kit::addLabel(sheet, std::to_string(player.rank), kRowFontSize, {kRankX, y}, kRankColor);
        // The name is a menu item so that it can be tapped; the other columns are plain labels.
        kit::add(sheet, MenuItemLabel::create(name, [](MenuItem*) { playerTouchEvent(); }), {kNameX, y});
        kit::addLabel(sheet, player.title, kRowFontSize, {kTitleX, y});
        kit::addLabel(sheet, std::to_string(player.points), kRowFontSize, {kPointsX, y});
    }
    return page;
}

void RankView::playerTouchEvent() {
    stage::log("player information");
}
