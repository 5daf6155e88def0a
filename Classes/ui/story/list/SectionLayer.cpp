/*
 * Lists the playable sections of one story and leads from a tapped one to a battle or a sweep.
 * createStoryList builds the ScriptList from the player's progress and runs again after a resync
 * or a successful sweep, since both can change tries and stars. For the portraits, each section's
 * boss is put into the shared HeroPool, and the destructor takes it out again. Taps arrive in
 * updateWidget, server answers in updateNotify and the buttons of dialogs in updateForm.
 */
#include "ui/story/list/SectionLayer.h"

#include "config/ResPool.h"
#include "config/story/MonsterRes.h"
#include "config/story/SectionRes.h"
#include "config/story/StoryRes.h"
#include "config/story/StoryResCfg.h"
#include "control/GameControl.h"
#include "control/game/Shortcuts.h"
#include "model/ModelNotifyId.h"
#include "model/battle/BattleStatus.h"
#include "model/battle/LineupStatus.h"
#include "model/friend/FriendManage.h"
#include "model/pool/HeroPool.h"
#include "model/progress/GuideManage.h"
#include "ui/common/Resync.h"
#include "ui/common/guide/GuideOverlay.h"
#include "ui/common/item/StaminaOffer.h"
#include "ui/common/layout/Builders.h"
#include "ui/friend/FriendParts.h"
#include "ui/story/Campaign.h"
#include "ui/story/assist/AssistGathering.h"
#include "ui/story/list/ScriptList.h"
#include "ui/story/list/StoryButtonBar.h"

using namespace shortcuts;

// Removes exactly the heroes that createBoss added, as the pool is shared and outlives this layer.
// At shutdown the pool may already be gone, and then there is nothing to remove.
SectionLayer::~SectionLayer() {
    HeroPool* pool = HeroPool::getHeroPool();
    if (!pool) return;
    for (const uint32_t id : m_bossHeroIds) pool->deleteHero(id);
}

// The guide comes last because its callback taps a cell through m_list.
bool SectionLayer::init() {
    if (!RZDrawLayer::init()) return false;
    addTabBar();
    createStoryList();
    setGuide();
    return true;
}

void SectionLayer::addTabBar() {
    // Makes one callback per tab, each with its own copy of the tab, and checks that the tab is
    // open at the time of the tap, not when the bar is built.
    const auto open = [](StoryType tab) {
        return [tab] {
            if (StoryButtonBar::checkOpen(tab)) game().switchScriptLayer(tab);
        };
    };
    StoryButtonBar* bar = StoryButtonBar::create();
    bar->setNomalEvent(open(kStoryNormal));
    bar->setEliteEvevt(open(kStoryExpert));
    bar->setActivityEvent(open(kStoryActivity));
    // Goes back to the kind of story shown here and, unlike the tabs, without the check.
    bar->setBackEvent([type = m_type] { game().switchScriptLayer(type); });
    bar->markCurrent(m_type);
    bar->pushAsLayer();
}

// A list built again stands where the player had scrolled the old one.
void SectionLayer::createStoryList() {
    // Read before the old list is removed, as the position goes with it.
    const float scrolled = m_list ? m_list->getScrolled() : 0;
    getContentNode()->removeChild(m_list);
    m_list = kit::add(getContentNode(), ScriptList::create(this), {0, 139});
    const StoryRes* story = ResPool::getStoryResPool()->getRes(m_storyId);
    // An unknown story or no type leaves an empty list, which is still there for the other methods
    // to use.
    if (!story || m_type == kStoryNone) return;

    const auto playable = m_type == kStoryNormal   ? progress().getValidNormalSectionList(m_storyId)
                          : m_type == kStoryExpert ? progress().getValidExpertSectionList(m_storyId)
                                                   : progress().getValidActivitySectionList(m_storyId);
    // Walks the playable ids backwards, so the last one comes out on top.
    for (auto id = playable.rbegin(); id != playable.rend(); ++id) {
        if (const SectionRes* section = ResPool::getSectionResPool()->getRes(*id)) addSection(*section);
    }
    if (m_type != kStoryActivity) m_list->setSectionDescriptiion(story->getDescription());
    // Must follow the last append, since the list can scroll only as far as its cells reach.
    if (scrolled > 0) m_list->scrollTo(scrolled);
}

void SectionLayer::addSection(const SectionRes& section) {
    // The values follow the order of the fields in Section. Both try counts stay 0 here, which for
    // a normal section means no daily limit.
    ScriptList::Section cell{section.getResId(), section.getName(), createBoss(section), section.getNeedStrength()};
    if (m_type == kStoryActivity) {
        const ActivitySectionStatus* tries = progress().getActivitySectionStatus(cell.id);
        const ActivityStoryStatus* story = progress().getActivityStoryStatus(m_storyId);
        cell.remainTimes = tries ? tries->getRemainTimes() : 0;
        cell.maxTimes = tries ? tries->getMaxRemainTimes() : 0;
        // Without a status both counts are 0, which alone would read as unlimited, so the missing
        // status also marks the section closed.
        return m_list->setActivitySectionCell(cell, tries && story && story->getOpenStatus());
    }
    if (m_type == kStoryExpert) {
        const ExpertSectionStatus* tries = progress().getExpertSectionStatus(cell.id);
        // A missing status counts as no tries left, and with a maximum above 0 the cell then shows
        // as used up.
        cell.remainTimes = tries ? tries->getRemainTimes() : 0;
        cell.maxTimes = ResPool::getStoryResCfg()->getExpertStoryMaxNumber();
    }
    m_list->setSectionCell(cell, getStars(cell.id));
}

// Adds a hero built from the monster's data to the pool, because the portrait and its property
// page look heroes up by id. Returns 0 when the section has no known boss or no id could be had;
// the cell then gets that 0 as its boss. Each new id is recorded for the destructor.
uint32_t SectionLayer::createBoss(const SectionRes& section) {
    const MonsterRes* boss = ResPool::getMonsterResPool()->getRes(section.getBossResId());
    const uint32_t id = boss ? player().getHeroIdCfg()->allocHeroId(HeroIdCfg::kHeroIdMonster) : 0;
    if (id == 0) return 0;
    HeroPool::getHeroPool()->addHero(game().createHero(boss->getHeroResId(), boss->getQuality(), boss->getLevel(), id));
    m_bossHeroIds.push_back(id);
    return id;
}

uint32_t SectionLayer::getStars(uint32_t sectionId) const {
    return m_type == kStoryExpert ? progress().getExpertSectionStar(sectionId)
                                  : progress().getNormalSectionStar(sectionId);
}

// Covers two sub steps of the story lesson: 2 explains sections in a dialogue, whose end moves on
// to 3 and calls this again to point at the first cell. In any other step it does nothing.
void SectionLayer::setGuide() {
    if (game().getCurStep() != GuideManage::kGuideStory) return;
    if (game().getSubStep() == 2) {
        const char* text =
            "      这里就是关卡,要注意的是:关卡战斗需要消耗体力,但只在战斗胜利后才扣除.\n      "
            "关卡通关后即解锁下个关卡";
        GuideOverlay::showDialogue(getContentNode(), text, [this] {
            game().nextSubStep();
            setGuide();
        });
    } else if (game().getSubStep() == 3) {
        const GuideHole firstCell{.stencil = "UIGeneral/tongyonglang_N.png", .position = {kit::kDesignWidth / 2, 887}};
        // The lesson ends when the battle begins, not with the tap, whose request may be lost.
        GuideOverlay::showHole(getContentNode(), firstCell, [this] { m_list->setGuideSectionEvent(); });
    }
}

int SectionLayer::updateWidget(uint32_t what, uint32_t sectionId, uint32_t tap, const void*) {
    if (what == ScriptList::kTapped && tap == ScriptList::kTapSection) enterSection(sectionId);
    if (what == ScriptList::kTapped && tap == ScriptList::kTapSweep) sweepSection(sectionId);
    return 0;
}

void SectionLayer::enterSection(uint32_t sectionId) {
    // Set before the branches, because all ways into battle from here start from this section.
    campaign::battle().setSectionId(sectionId);
    // With getkDebug() set, the battle starts at once and the checks, the assist and the formation
    // screen are skipped.
    if (game().getkDebug()) return startGuidedBattle();
    if (!campaign::checkReadyFor(sectionId)) return;
    // A start from here names only the assist chosen for it, and none when the chooser does not open: one chosen for
    // an earlier start that never came, or who fought the battle before, stays behind.
    campaign::setAssist(nullptr);
    game().getIsUnlock(UnlockFunctionRes::kFunctionAssist) ? gatherAssists() : game().switchFormationLayer();
}

void SectionLayer::sweepSection(uint32_t sectionId) const {
    // The list offers the sweep button from one star on, so the demand for the full number is
    // enforced here.
    if (getStars(sectionId) != StoryResCfg::getMaxStar())
        return game().loadMsgNotify(MsgNotify::kOk, "通关3星才可以扫荡");
    game().switchSweepLayer(m_storyId, sectionId);
}

void SectionLayer::startGuidedBattle() {
    std::vector<uint32_t> fighters = player().getMasterHeroList();
    // An id of 0 stands for no hero. The vector is a copy, so the player's own list keeps its
    // zeros.
    std::erase(fighters, 0);
    const uint32_t lineupId = campaign::lineup().getLineupResId();
    campaign::lineup().setFightStatus(lineupId, fighters, {});

    BattleStatus& battle = campaign::battle();
    battle.setBattleType(BattleStatus::kBattleStory);
    // Gets the same lineup and fighters as the lineup status above, and must be complete before
    // the request goes out. The answer comes to updateNotify, which then opens the battle scene.
    battle.setFightStatus(lineupId, fighters, {});
    battle.battleStart();
    game().postBattleBegin();
}

void SectionLayer::gatherAssists() {
    m_assists.gather([](int result) {
        const FriendManage& candidates = *FriendManage::getManage();
        // Only a failed request with nobody to offer skips the chooser. A failure with 2 friends
        // still known opens it with those, and a success opens it even when both counts are 0.
        if (result != 0 && candidates.getFriendCount() + candidates.getStrangerCount() == 0) {
            return game().switchFormationLayer();
        }
        game().switchAssistFriends();
    });
}

int SectionLayer::updateNotify(int code, int result, const void* data) {
    // A gathering under way gets the first look, and what it handles goes no further.
    if (m_assists.handleNotify(code, result, data)) return 1;
    if (code == kNotifyResynced) {
        // The runs, stars and open states as fetched: after the day's turn a used-up section may be played again.
        createStoryList();
        // A battle that never began leaves the lesson at the section it points to.
        if (kit::getResyncNotice(data).findSent(this, kCmdBattleBegin)) setGuide();
        return 0;
    }
    switch (code) {
        case kCmdBattleBegin:
            // Without getkDebug() this layer does not start battles itself, so the answer is left
            // unclaimed for others.
            if (!game().getkDebug()) return 0;
            if (result != 0) {
                game().loadMsgNotify(MsgNotify::kOk, "开始战斗失败！");
                return 1;
            }
            // The lesson is closed before the scene changes, and only now that the battle is known
            // to have begun.
            if (game().getCurStep() == GuideManage::kGuideStory) game().finishCurStep();
            game().switchToBattleScene();
            return 1;
        case kCmdSweepEnd:
            // A sweep can use up tries, so the cells are built again; after a failure they still
            // hold.
            if (result == 0) createStoryList();
            return 1;
        case kCmdApplyFriend: {
            const char* hint = friends::getApplyHint(result);
            if (hint) kit::showHint(getContentNode(), hint);
            // Claimed only when there is a hint for this result.
            return hint != nullptr;
        }
        default:
            // The bags are asked first and the stamina offer only if they decline.
            return m_bags.handleNotify(code, result, data) ||
                   StaminaOffer::handleNotify(this, code, result, getContentNode());
    }
}

int SectionLayer::updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t value, const void*) {
    if (tag != kTagApplyFriend)
        return m_bags.handleForm(tag, type, value) || StaminaOffer::handleForm(tag, type, value);
    // Only this form type sends the request, with the value as the one to apply to; other types
    // from the same dialog are claimed without effect.
    if (type == kFormRefresh) game().postApplyFriend(value);
    return 1;
}
