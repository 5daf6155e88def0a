/*
 * Copies the captain, the main team and the bench from the player once, in init, then builds the
 * widgets and fills them through showTeam. Each later switch of tab or bench goes through showTeam
 * again, which stores two flags and redraws the tabs, the slots and the values. Attack and defence
 * draw on the same copied lists, so the defence flag changes the tabs and the result of
 * getTeamType but not the heroes. After the lineup changes, PVPLayer replaces the whole view and
 * passes that result to the new one.
 */
#include "ui/arena/PVPView.h"

#include "control/game/Shortcuts.h"
#include "ui/arena/ArenaParts.h"
#include "ui/common/hero/HeroSimpleIcon.h"

using namespace shortcuts;
using namespace stage;
using arena::kMiddle;
using kit::Place;

namespace {

constexpr const char* kSlotPicture = "UIHeroRes/zhenrongjiemian_touxiangkuang.png";
constexpr size_t kBenchPlaces = 3;
constexpr float kValueMargin = 40;
constexpr float kValueGap = 30;

constexpr unsigned kSampleRank = 50;
constexpr unsigned kSamplePoints = 1550;
constexpr const char* kSampleTitle = "见习驱魔师";
constexpr unsigned kSampleTries = 5;
constexpr float kSampleProgress = 0.9f;

// Stacks the strips from the bottom edge upwards: the first of the list lies lowest, and each
// picture gives the place for the next.
void addBackdrop(Node* parent) {
    Place place(kMiddle, 0, kAnchorMiddleBottom);
    for (const char* strip : {"UIPVP/jinjichangbeijingtu_04.png", "UIPVP/jinjichangbeijingtu_03.png",
                              "UIPVP/jinjichangbeijingtu_02.png", "UIPVP/jinjichangbeijingtu_01.png"}) {
        place = Place::above(kit::addPicture(parent, strip, place));
    }
}

Node* addProgress(Node* parent, float y) {
    Node* bar = kit::addPicture(parent, "UIPVP/jingdutiao_D.png", {kMiddle, y});
    const Size size = bar->getContentSize();
    Sprite* fill = kit::addPicture(bar, "UIPVP/jingdutiao_S.png", {0, 0, kAnchorBottomLeft});
    // Cuts the fill to the share reached instead of stretching it: on a bar 500 wide, 0.9 leaves
    // the left 450.
    fill->setTextureRect({0, 0, size.width * kSampleProgress, size.height});
    // Hangs on the fill and not on the bar, so that its place is reckoned from the fill's right
    // edge.
    kit::addPicture(fill, "UIPVP/jingdutiao_guangdian.png", Place::share(1, 0.5).moved(-9, 3.5f));
    return bar;
}

}  // namespace

bool PVPView::init(uint32_t teamType) {
    if (!Node::init()) return false;
    m_captain = player().getCaptain();
    m_main = player().getMasterHeroList();
    m_bench = player().getSlaveHeroList();

    addStanding();
    addValueBar(addTopFrame());
    // Runs last because it writes to the tabs, slots, switch buttons and labels, which are null
    // until the calls above have made them. kDefenceBench becomes (true, true); kAttackMain, like
    // a number outside the enum, becomes (false, false).
    showTeam(teamType == kDefenceMain || teamType == kDefenceBench,
             teamType == kAttackBench || teamType == kDefenceBench);
    return true;
}

// The reverse of the mapping in init: the two flags give back the type that would open a new view
// on the same team.
uint32_t PVPView::getTeamType() const {
    if (m_showsDefence) return m_showsBench ? kDefenceBench : kDefenceMain;
    return m_showsBench ? kAttackBench : kAttackMain;
}

Node* PVPView::addTopFrame() {
    Node* frame = kit::addPicture(this, "UIHeroRes/zhenrongjiemian_shangmiankuang.png", {kMiddle, 705});
    const Size size = frame->getContentSize();
    kit::addPicture(frame, arena::kTabLine, Place::share(0.5, 1, kAnchorMiddleBottom));
    // The handlers read m_showsBench at the moment of the tap, so going from attack to defence
    // keeps the player on the main team or on the bench.
    m_attackTab =
        arena::addSubTab(frame, {size.width / 2 - 150, size.height}, [this] { showTeam(false, m_showsBench); });
    m_defenceTab =
        arena::addSubTab(frame, {size.width / 2 + 150, size.height}, [this] { showTeam(true, m_showsBench); });

    constexpr const char* kCaptainPicture = "UIHeroRes/zhenrongjiemian_duizhangkuang.png";
    m_captainFrame =
        kit::addButton(frame, kCaptainPicture, kCaptainPicture, Place::inside(kAnchorMiddleLeft).moved(10, 0),
                       [] { game().switchToSelectCaptainLayer(); });
    const Node* previous = m_captainFrame;
    // The reference writes the new buttons into m_slots. Each slot stands 5 to the right of the
    // one before it, the first to the right of the captain's frame.
    for (Button*& slot : m_slots) {
        slot = kit::addButton(frame, kSlotPicture, kSlotPicture, Place::rightOf(previous, 5),
                              [this] { game().switchToHeroReplaceLayer(!m_showsBench); });
        previous = slot;
    }

    const Place right = Place::inside(kAnchorMiddleRight).moved(-20, 0);
    // This button and m_toMain lie on the same spot; showTeam makes exactly one of them visible.
    m_toBench = kit::addButton(frame, "UIHeroRes/zhenrongjiemian_zhuzhanzhenrong_N.png",
                               "UIHeroRes/zhenrongjiemian_zhuzhanzhenrong_S.png", right,
                               [this] { showTeam(m_showsDefence, true); });
    m_toMain = kit::addButton(frame, "UIHeroRes/zhuzhanzhenrong_N.png", "UIHeroRes/zhuzhanzhenrong_S.png", right,
                              [this] { showTeam(m_showsDefence, false); });
    return frame;
}

void PVPView::addValueBar(const Node* topFrame) {
    constexpr const char* kBoxPicture = "UIHeroRes/zhenrongjiemian_heikuang.png";
    Node* bar = kit::addPicture(this, "UIHeroRes/zhenrongjiemian_shuzilanmu.png", Place::below(topFrame));

    const Node* leadIcon = kit::addPicture(bar, "UIHeroRes/zhenrongjiemian_lingdaoli.png",
                                           Place::inside(kAnchorMiddleLeft).moved(kValueMargin, 0));
    Node* leadBox = kit::addPicture(bar, kBoxPicture, Place::rightOf(leadIcon, kValueGap));
    // Starts empty, as does m_powerLabel; showValueLabel writes both texts.
    m_leadLabel = kit::addLabel(leadBox, "", 18, {}, color::kGreen);

    // Laid out from the right edge inwards: first the box, then its picture to the left of it.
    Node* powerBox = kit::addPicture(bar, kBoxPicture, Place::inside(kAnchorMiddleRight).moved(-kValueMargin, 0));
    kit::addPicture(bar, "UIHeroRes/zhenrongjiemian_zhandouli.png", Place::leftOf(powerBox, kValueGap));
    m_powerLabel = kit::addLabel(powerBox, "", 18, {}, color::kGreen);
}

void PVPView::addStanding() {
    Node* ground = kit::addGroup(this);
    addBackdrop(ground);
    kit::addLabel(ground, format("周排名：第%u名", kSampleRank), 28, {50, 530, kAnchorMiddleLeft});
    kit::addLabel(ground, format("周积分：%u", kSamplePoints), 28, {460, 530, kAnchorMiddleLeft});

    const Node* titleFrame = kit::addButton(ground, kSlotPicture, kSlotPicture, {kMiddle, 430});
    // From here each height hangs on the one above, so moving the title frame moves the rest. If
    // its lower edge is at 380, the title lies at 340 and the progress bar at 290; with a bar 30
    // high, the tries come to 220 and the top of the match button to 180.
    const float titleY = titleFrame->getBoundingBox().getMinY() - 40;
    kit::addLabel(ground, format("当前称号：%s", kSampleTitle), 24, {kMiddle, titleY});

    const Node* progress = addProgress(ground, titleY - 50);
    const float triesY = progress->getPositionY() - progress->getContentSize().height - 40;
    kit::addLabel(ground, format("今日剩余次数：%u", kSampleTries), 20, {kMiddle, triesY}, color::kYellow);
    kit::addGeneralButton(ground, 1, "UIPVP/anniu_kaishipipei.png", {kMiddle, triesY - 40, kAnchorMiddleTop},
                          [] { game().switchToPVPBattleEndLayer(); });
}

// Stores the flags first, since createTeam reads m_showsBench. The tab of the team on show is the
// one that cannot be selected, which is why the attack tab receives `defence` and the defence tab
// its opposite.
void PVPView::showTeam(bool defence, bool bench) {
    m_showsDefence = defence;
    m_showsBench = bench;
    setAttackButtonStatus(defence);
    setDefenButtonStatus(!defence);
    m_toBench->setVisible(!bench);
    m_toMain->setVisible(bench);
    createTeam();
}

void PVPView::setAttackButtonStatus(bool selectable) {
    arena::setSubTab(m_attackTab, selectable, selectable ? "UIPVP/jingongduiwu_N.png" : "UIPVP/jingongduiwu_S.png");
}

void PVPView::setDefenButtonStatus(bool selectable) {
    arena::setSubTab(m_defenceTab, selectable, selectable ? "UIPVP/fangshouduiwu_N.png" : "UIPVP/fangshouduiwu_S.png");
}

void PVPView::createTeam() {
    // Frames and slots stay in place and just their contents are replaced; without the clearing,
    // icons would pile up at each switch.
    m_captainFrame->removeAllChildren();
    kit::add(m_captainFrame, HeroSimpleIcon::create(m_captain));
    kit::addPicture(m_captainFrame, "UIHeroRes/zhenrongjiemian_duizhangbiaozhi.png", Place::inside(kAnchorMiddleTop));

    const std::vector<uint32_t>& members = m_showsBench ? m_bench : m_main;
    // The main list begins with the captain, who has a frame of his own, so its slots start at
    // entry 1. With three entries in the main list, the first two slots show entries 1 and 2 and
    // the other two the picture for a free place.
    const size_t first = m_showsBench ? 0 : 1;
    for (size_t index = 0; index < m_slots.size(); ++index) {
        Button* slot = m_slots[index];
        slot->removeAllChildren();
        // Tested before the list, so the fourth slot stays closed on the bench even if the bench
        // list held a fourth hero.
        if (m_showsBench && index >= kBenchPlaces) {
            kit::addPicture(slot, "UIHeroRes/zhenrongjiemian_toumingsuo.png");
        } else if (first + index < members.size()) {
            kit::add(slot, HeroSimpleIcon::create(members[first + index]));
        } else {
            kit::addPicture(slot, "UIHeroRes/zhenrongjiemian_jiahao.png");
        }
    }
    showValueLabel();
}

void PVPView::showValueLabel() {
    // Adds up both lists whichever is on show, so the two values are the same for the four team
    // types. The captain is counted through the main list.
    std::vector<uint32_t> team = m_main;
    team.insert(team.end(), m_bench.begin(), m_bench.end());
    m_leadLabel->setString(format("%d/%u", game().getTeamLead(team), player().getLeaderAbility()));
    m_powerLabel->setString(std::to_string(game().getTeamFightPower(team)));
}
