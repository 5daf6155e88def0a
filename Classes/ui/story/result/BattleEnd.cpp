#include "ui/story/result/BattleEnd.h"

#include <algorithm>

#include "config/media/SoundRes.h"
#include "control/game/Shortcuts.h"
#include "model/battle/BattleStatus.h"
#include "model/battle/LineupStatus.h"
#include "model/friend/FriendListManage.h"
#include "model/friend/FriendManage.h"
#include "model/progress/UnlockStatusManage.h"
#include "model/settings/SoundManage.h"
#include "stage/input/TouchListener.h"
#include "stage/scene/Sprite.h"
#include "ui/common/Resync.h"
#include "ui/common/item/StaminaOffer.h"
#include "ui/common/layout/Builders.h"
#include "ui/story/Campaign.h"
#include "ui/story/result/ResultBanner.h"

using namespace stage;
using namespace shortcuts;
using campaign::battle;

namespace {

uint32_t percentOf(uint32_t value, uint32_t maximum) {
    return maximum == 0 ? 0 : static_cast<uint32_t>(uint64_t{value} * 100 / maximum);
}

BatendStruct collectResult() {
    const BattleStatus& fought = battle();
    const GMPlayer& now = player();
    BatendStruct result{
        .storyName = campaign::getSectionTitle(fought.getStoryId(), fought.getSectionId(), "   "),
        .level = {fought.getBeforeLv(), now.getPlayerLv()},
        .expPercent = {percentOf(fought.getBeforeExp(), fought.getBeforeMaxExp()),
                       percentOf(now.getLvCurExp(), now.getLvMaxExp())},
        .friendBag = {fought.getBeforeFriendBag(), now.getFriendBag()},
        .heroBag = {fought.getBeforeHeroBag(), now.getHeroBag()},
        .lead = {fought.getBeforeLead(), now.getLeaderAbility()},
        .strength = {fought.getBeforeStrength(), now.getCurStrength()},
    };
    if (!fought.getIsWin()) return result;

    result.exp = fought.getExp();
    result.coin = fought.getCoin();
    // As the server paid them: the assist's kind is the server's to judge, and the record it gives back tells.
    result.friendPoint = now.getFriPoint() - std::min(now.getFriPoint(), fought.getBeforeFriendPoint());
    for (int i = 0; i < fought.getDropItemCount(); ++i) {
        PictureStack pictures = game().getDropItemImage(fought.getDropItem(i).getContentResId());
        if (!pictures.empty()) result.dropImages.push_back(std::move(pictures));
    }
    return result;
}

}  // namespace

bool BattleEnd::init() {
    if (!RZDrawLayer::init()) return false;
    setTag(kTagBattleEnd);
    const FriendManage& online = *FriendManage::getManage();
    m_fought = {.storyId = battle().getStoryId(),
                .sectionId = battle().getSectionId(),
                .stranger = online.isStrangerChosen() ? online.getBattleFriend() : nullptr};
    m_isWin = battle().getIsWin();
    m_closedAtEnd = UnlockStatusManage::getUnlockStatusManage()->getClosed();
    m_cover = kit::addPicture(getContentNode(), "UICommonFile/tongyongzhezhaoceng.png", kit::kDesignCenter);
    Node* hint = kit::addPicture(m_cover, "UIPVERes/dianjijixu.png");
    hint->setPositionY(2 * hint->getContentSize().height);

    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = [this](const Touch&) { return m_canTouch; };
    listener->onTouchEnded = [this](const Touch&) { onTouchEnded(); };
    m_cover->addTouchListener(listener);

    addBanner();
    if (!m_isWin) initData();
    setGuide();
    return true;
}

void BattleEnd::addBanner() {
    Node* banner = m_isWin ? ResultBanner::createVictory(battle().getPassStar()) : ResultBanner::createDefeat();
    kit::add(m_cover, banner, kit::Place::share(0.5, 17.0 / 24, kAnchorMiddleBottom));
    SoundManage::getManage()->playEffect(m_isWin ? SoundRes::kSoundWin : SoundRes::kSoundLose);
}

void BattleEnd::initData() {
    if (std::exchange(m_shown, true)) return;
    m_endData = collectResult();
    m_isLevelUp = m_endData.level.before != m_endData.level.after;
    setOwnDataNode();
    if (!m_isWin) return setLoseRes();
    m_isLevelUp ? setLevelUpNode() : setDropRes();
    praiseFirstWin();
    announceUnlocks();
}

void BattleEnd::onTouchEnded() {
    if (!m_canTouch) return;
    if (!m_levelUpNode) return leave();
    std::exchange(m_levelUpNode, nullptr)->removeFromParent();
    setDropRes();
}

void BattleEnd::leave() {
    if (!game().flushWaitEvent()) return;
    const Friend* stranger = m_fought.stranger.get();
    // Lent as a stranger and no friend still: asked now, since the friendship may have come during the battle.
    const FriendListManage& rows = *FriendListManage::getManage();
    const bool offersFriendship =
        stranger && !rows.getFriendById(FriendInfo::kFriendTypeFriend, stranger->getFriendId());
    if (offersFriendship) game().switchFriendRequest(*stranger, m_fought.storyId);
    // Whoever is chosen now, for this battle or for a later start that never came, is let go.
    campaign::setAssist(nullptr);
    if (!offersFriendship) game().switchSectionLayer(m_fought.storyId);
}

void BattleEnd::againTouchEvent() {
    if (game().flushWaitEvent()) fightAt(m_fought.sectionId);
}

void BattleEnd::nextTouchEvent() {
    if (!game().flushWaitEvent()) return;
    const uint32_t next = game().getNextSection(m_fought.storyId, m_fought.sectionId);
    next == 0 ? game().switchScriptLayer(kStoryNormal) : fightAt(next);
}

void BattleEnd::fightAt(uint32_t sectionId) {
    if (!campaign::checkReadyFor(sectionId)) return;
    battle().setSectionId(sectionId);
    const auto start = [](int) {
        battleContinue();
        battle().battleStart();
        game().postBattleBegin();
    };
    if (!game().getIsUnlock(UnlockFunctionRes::kFunctionAssist)) return start(0);
    // The assist is chosen from the lists as the server gives them now.
    m_assists.gather(start);
}

void BattleEnd::battleContinue() {
    FriendManage& online = *FriendManage::getManage();
    online.battleEnd();
    Friend* assist = nullptr;
    if (game().getIsUnlock(UnlockFunctionRes::kFunctionAssist)) {
        assist = online.getFriendCount() > 0 ? online.getFriend(0) : online.getStranger(0);
    }
    campaign::setAssist(assist);

    uint32_t lineupId = 0;
    std::vector<uint32_t> fighters;
    std::vector<uint32_t> bench;
    campaign::lineup().createFightStatus(lineupId, fighters, bench);
    battle().setFightStatus(lineupId, fighters, bench);
}

int BattleEnd::updateNotify(int code, int result, const void* data) {
    if (m_assists.handleNotify(code, result, data)) return 1;
    switch (code) {
        case kCmdBattleBegin:
            if (result == 0) {
                game().switchToBattleScene();
            } else {
                // A start refused lent no one: the one chosen for it is let go.
                campaign::setAssist(nullptr);
                game().loadMsgNotify(MsgNotify::kOk, "开始战斗失败！");
            }
            return 1;
        case kCmdBattleEnd:
            if (result == 0) initData();
            return 0;
        case kNotifyResynced:
            // Its reply went with the link, and the end sent again was refused: the server closes a battle before it
            // checks its end, so the first may have been refused too. Only the section's fetched record tells, as the
            // controller judges it: when it holds the win, the drops rolled here are the player's, the gains are the
            // section's and the player's figures are those fetched. Otherwise the banner stays alone, as after a
            // refusal, and the controller says so where the record shows the win not held.
            if (m_isWin && !m_shown && kit::getResyncNotice(data).wasUnanswered(kCmdBattleEnd) &&
                game().getJudgedEnd(battle().getBattleId()) == GameControl::HeldEnd::kHeld) {
                m_fetched = true;
                initData();
            }
            [[fallthrough]];
        default:
            return m_bags.handleNotify(code, result, data) ||
                   StaminaOffer::handleNotify(this, code, result, getContentNode());
    }
}

int BattleEnd::updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t value, const void*) {
    return m_bags.handleForm(tag, type, value) || StaminaOffer::handleForm(tag, type, value);
}
