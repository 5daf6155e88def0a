/*
 * Runs the last step before a story battle. It reads the standing lineup into cards and a ring of
 * formations, and draws the chosen one into m_cardLayer, which is emptied and refilled on each
 * switch. The slots hold the player's arrangement, and a start collects the hero ids from them,
 * gives them to the lineup and the battle, and posts both requests. The replies come to
 * updateNotify, which opens the battle or goes back to the standing lineup. m_free, shared with
 * the dragging code, holds off switches and starts while a card is on the move.
 */
#include "ui/story/formation/FormationLayer.h"

#include "config/ResPool.h"
#include "config/story/LineupRes.h"
#include "control/GameControl.h"
#include "control/game/Shortcuts.h"
#include "framework/image/CutImage.h"
#include "model/battle/BattleStatus.h"
#include "model/battle/LineupStatus.h"
#include "stage/base/Log.h"
#include "stage/scene/Sprite.h"
#include "stage/text/Label.h"
#include "stage/widget/Button.h"
#include "ui/common/layout/Builders.h"
#include "ui/story/Campaign.h"

using namespace stage;
using namespace shortcuts;
using kit::Place;

namespace {

// A formation of this many points belongs to a small team and cannot be exchanged for another.
constexpr size_t kSmallTeamSlots = 4;
constexpr size_t kWaitSlots = 4;
// The index of the last bench slot, which is kept for the assist's hero and is locked when there
// is none.
constexpr size_t kFriendSlot = 3;
constexpr float kNameLine = 390;
constexpr float kBenchBottom = 110;

// The tile sets of the formations are numbered like their ids.
std::optional<unsigned> boardOf(uint32_t lineupId) {
    constexpr uint32_t kFirstId = 33001000;
    constexpr uint32_t kIdStep = 1000;
    const uint32_t index = (lineupId - kFirstId) / kIdStep;
    return lineupId % kIdStep == 0 && index <= CutImage::kFormation6 ? std::optional(index) : std::nullopt;
}

// The hero's id from the card's tag, or 0 for an empty slot.
uint32_t heroOn(const FormatCarBG* slot) {
    return slot->getContain() ? slot->getContain()->getTag() : 0;
}

}  // namespace

// The order matters: addFrame looks at the choices to set up the arrows, and switchFormation draws
// into the m_cardLayer that addFrame makes.
bool FormationLayer::init() {
    if (!RZDrawLayer::init()) return false;
    m_openBenchSlots = player().getCurMaxSlaveCount();
    readStanding();
    addFrame();
    switchFormation(0);
    return true;
}

// The standing formation and the choice of formations, from the first.
void FormationLayer::readStanding() {
    m_fightCards.clear();
    m_waitCards.clear();
    m_choices.clear();
    // getAllLineup puts the standing formation at the front, so index 0 is the one in use.
    m_index = 0;
    getFormationData();
    getAllLineup();
}

// The formation as the screen opens with it, in place of one that the server refused.
void FormationLayer::showStanding() {
    // The refused start made the lineup forget the assist, so he is named again before the lineup
    // is read; otherwise his hero would be missing from the bench.
    campaign::lineup().setFriendHeroId(m_friendHeroId);
    readStanding();
    switchFormation(0);
}

void FormationLayer::getFormationData() {
    uint32_t lineupId = 0;
    std::vector<uint32_t> fighters;
    std::vector<uint32_t> bench;
    campaign::lineup().createFightStatus(lineupId, fighters, bench);
    // The assist's hero is taken from the end of the bench, so createFightStatus has to put him
    // last.
    if (campaign::lineup().getHasFriendHero()) m_friendHeroId = bench.back();
    // A fighter without a card still adds a null, which keeps the others in their places. The
    // bench below drops such entries instead, as it has no gaps to keep.
    for (const uint32_t heroId : fighters) m_fightCards.push_back(makeCard(heroId));
    for (const uint32_t heroId : bench) {
        if (FormatCarNode* card = makeCard(heroId)) m_waitCards.push_back(card);
    }
}

// Lists the learned formations with the standing one first: if A, B and C are learned and B
// stands, the order is B, A, C. A small team's formation skips the search and is offered alone,
// without a level. With no standing formation and none learned the list stays empty, and then
// nothing is drawn or started.
void FormationLayer::getAllLineup() {
    const LineupRes* current = ResPool::getLineupResPool()->getRes(campaign::lineup().getLineupResId());
    if (!current || current->getLineupPoint().size() != kSmallTeamSlots) {
        for (uint32_t type = 0; const Lineup* entry = campaign::lineup().getLineup(type); ++type) {
            const LineupRes* formation = ResPool::getLineupResPool()->getRes(entry->getResId());
            if (!formation || !entry->getIsLearn()) continue;
            m_choices.insert(formation == current ? m_choices.begin() : m_choices.end(),
                             {formation, entry->getLevel() + 1});
        }
    }
    if (m_choices.empty() && current) m_choices.push_back({current});
}

void FormationLayer::addFrame() {
    kit::addPicture(getContentNode(), "UIPVERes/querenzhenxing_biaoti.png",
                    {kit::kDesignWidth / 2, kit::kDesignHeight - 10, kAnchorMiddleTop});
    m_panel = kit::addGroup(getContentNode(), {0, 135});
    m_panel->setContentSize(
        kit::addCutImage(m_panel, CutImage::kFormationBackdrop, {0, 0, kAnchorBottomLeft})->getContentSize());
    addArrows();

    Button* back = kit::addGeneralButton(m_panel, 1, "UIButtonLabel/xiaoanniu_fanhui.png",
                                         Place::share(0.2, 0, kAnchorBottomLeft).moved(0, 20),
                                         [] { game().switchSectionLayer(campaign::battle().getStoryId()); });
    Button* start = kit::addGeneralButton(m_panel, 1, "UIButtonLabel/anniudawenzi_kaishizhandou.png",
                                          Place::rightOf(back, 140), [this] { goTouchEvent(); });
    back->setPressedActionEnabled(true);
    start->setPressedActionEnabled(true);
    // Holds all that depends on the chosen formation, so that emptying it leaves the frame, the
    // arrows and the buttons alone.
    m_cardLayer = kit::addGroup(m_panel, {0, 0}, m_panel->getContentSize());
}

void FormationLayer::addArrows() {
    // A single choice does not disable the arrows by itself: a tap then brings the hint that no
    // other formation has been learned.
    const bool usable = !m_choices.empty() && m_choices.front().formation->getLineupPoint().size() != kSmallTeamSlots;
    const auto addArrow = [&](const std::string& name, const Place& place, int step) {
        Button* arrow = kit::add(m_panel, Button::create(name + "_N.png", name + "_S.png", name + "_D.png"), place);
        arrow->setPressedActionEnabled(true);
        arrow->onTap([this, step] { switchFormation(step); });
        kit::setUsable(arrow, usable);
        return arrow;
    };
    const Node* left = addArrow("UICommonFile/querenzhenxing_zuojiantou", {35, kNameLine, kAnchorMiddleLeft}, -1);
    const Node* frame = kit::addPicture(m_panel, "UIPVERes/querenzhenxing_kuang.png", Place::rightOf(left));
    addArrow("UICommonFile/querenzhenxing_youjiantou", Place::rightOf(frame), 1);
}

// Step 0 redraws the current choice and skips the checks for unlocking and for other formations,
// so the screen can always show its first one. Nothing happens while a card is held or flying,
// since the redraw would take it out of the layer.
void FormationLayer::switchFormation(int step) {
    if (!m_free || m_choices.empty()) return;
    if (step != 0 && !game().getIsUnlock(UnlockFunctionRes::kFunctionLineup)) {
        return kit::showHint(getContentNode(), game().getUnlockDes(UnlockFunctionRes::kFunctionLineup));
    }
    if (step != 0 && m_choices.size() == 1) return kit::showHint(getContentNode(), "还没有学习其他阵法");

    // The size is added first so that a step back from 0 wraps to the end: with three choices, (0
    // + 3 - 1) % 3 = 2. Without it, the unsigned sum would wrap to a huge number and give 0 here.
    m_index = (m_index + m_choices.size() + step) % m_choices.size();
    // This also removes the slots, so both slot lists must be refilled before anything reads them.
    // The cards live on in m_fightCards and m_waitCards and are seated afresh from there, which
    // undoes any swaps made by dragging.
    m_cardLayer->removeAllChildren();
    setFightFormation(m_choices[m_index]);
    setWaitFormatiion();
}

void FormationLayer::setFightFormation(const Choice& choice) {
    const uint32_t lineupId = choice.formation->getResId();
    if (const auto board = boardOf(lineupId)) kit::addCutImage(m_cardLayer, *board, Place::share(0.5, 1).moved(0, 120));

    m_fightSlots.clear();
    for (const LineupPoint& point : choice.formation->getLineupPoint()) {
        const Vec2 position = campaign::addSlotMark(m_cardLayer, lineupId, point, 720);
        m_fightSlots.push_back(kit::add(m_cardLayer, FormatCarBG::create(campaign::kCardBack, true), position));
    }
    // A team too small for the formation leaves its first slots empty.
    auto card = m_fightCards.rbegin();
    for (auto slot = m_fightSlots.rbegin(); slot != m_fightSlots.rend() && card != m_fightCards.rend();
         ++slot, ++card) {
        // Both lists run from the back: with five cards and six slots, the fifth card takes the
        // sixth slot and the first card the second. A null card uses up its slot too, and leaves
        // it empty.
        seat(*card, *slot);
    }

    kit::addLabel(m_cardLayer, choice.formation->getName(), 30, {140, kNameLine, kAnchorMiddleLeft});
    if (choice.level) {
        kit::addLabel(m_cardLayer, format("LV%u", *choice.level), 30,
                      Place::share(1, 0, kAnchorMiddleRight).moved(-170, kNameLine));
    }
}

void FormationLayer::setWaitFormatiion() {
    const Node* frame = kit::addPicture(m_cardLayer, "UIPVERes/querenzhenxingjiemian_kuang2.png",
                                        Place::inside(kAnchorMiddleBottom).moved(0, kBenchBottom));
    kit::addPicture(m_cardLayer, "UIPVERes/querenzhenxing_daizhanzhenrong.png", Place::above(frame, 20));

    m_waitSlots.clear();
    for (size_t i = 0; i < kWaitSlots; ++i) {
        FormatCarBG* slot = FormatCarBG::create("UICommonFile/yingxiongjiemian_touxiangdikuang.png", false,
                                                "UIHeroRes/zhenrongjiemian_toumingsuo.png");
        const float width = slot->getContentSize().width;
        // The position is the slot's centre, hence the half width: slots 100 wide stand at 105,
        // 245, 385 and 525.
        kit::add(m_cardLayer, slot,
                 {55 + static_cast<float>(i) * (40 + width) + width / 2, frame->getBoundingBox().getMidY()});
        // With two open slots and no assist, the third and fourth are locked; an assist opens the
        // fourth whatever the player's own count.
        if (i == kFriendSlot ? m_friendHeroId == 0 : i >= m_openBenchSlots) slot->setLockSPR();
        m_waitSlots.push_back(slot);
    }
    for (size_t i = 0; i < std::min(m_waitCards.size(), kWaitSlots); ++i) {
        // The assist goes to the last slot wherever he comes in the list, so two own heroes and an
        // assist take the first, second and fourth.
        const bool isFriend = static_cast<uint32_t>(m_waitCards[i]->getTag()) == m_friendHeroId;
        seat(m_waitCards[i], m_waitSlots[isFriend ? kFriendSlot : i]);
    }
}

void FormationLayer::goTouchEvent() {
    if (!m_free || m_choices.empty()) return;
    BattleStatus& battle = campaign::battle();
    // Checked at the moment of starting, since an activity story can close while this screen is
    // open.
    if (game().getStoryType(battle.getStoryId()) == kStoryActivity &&
        !campaign::getActivityState(battle.getStoryId()).open) {
        return game().loadMsgNotify(MsgNotify::kOk, "剧本已关闭");
    }

    // Cleared before sending, so that an earlier refusal does not keep this start from opening the
    // battle.
    m_lineupRefused = false;
    uint32_t lineupId = m_choices[m_index].formation->getResId();
    std::vector<uint32_t> team;
    std::vector<uint32_t> bench;
    // The team keeps a 0 for each empty slot, because its order tells who stands where. The bench
    // is closed up instead.
    std::ranges::transform(m_fightSlots, std::back_inserter(team), heroOn);
    std::ranges::transform(m_waitSlots, std::back_inserter(bench), heroOn);
    std::erase(bench, 0);

    // Taking over the arrangement makes the lineup forget the assist, which matters when a start is tried again.
    LineupStatus& lineup = campaign::lineup();
    lineup.setFriendHeroId(m_friendHeroId);
    lineup.setFightStatus(lineupId, team, bench);
    // Read back into the same variables, so that the battle gets the arrangement as the lineup
    // holds it.
    lineup.getFightStatus(lineupId, team, bench);
    battle.setBattleType(BattleStatus::kBattleStory);
    battle.setFightStatus(lineupId, team, bench);
    // Each step runs only if the one before succeeded: a battle that does not start locally sends
    // nothing, and a lineup that could not be posted is not followed by the request to begin.
    if (battle.battleStart() == BattleStatus::kStartOk && game().postLineup() == 0) game().postBattleBegin();
}

// Relies on the lineup's reply coming before the one to the battle's beginning, as they were sent.
// After a refused lineup, a successful beginning is consumed without a change of scene, and the
// player stays here with the standing formation. The lineup's own reply returns 0.
int FormationLayer::updateNotify(int code, int result, const void*) {
    // The battle begun behind a refused lineup is not fought: the server holds another arrangement. The controller's
    // table says why it was refused.
    if (code == kCmdLineup && result != 0 && game().answeringFrom(this)) {
        m_lineupRefused = true;
        showStanding();
    }
    if (code != kCmdBattleBegin) return 0;
    if (result != 0) {
        game().loadMsgNotify(MsgNotify::kOk, "开始战斗失败！");
    } else if (!m_lineupRefused) {
        game().switchToBattleScene();
    }
    return 1;
}
