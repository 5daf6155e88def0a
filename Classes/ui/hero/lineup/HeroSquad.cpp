/*
 * Shows the player's squad one hero at a time, with the squad's totals, and opens the screens that
 * change it. m_heroId names the hero on show; initLayerNode rebuilds all nodes around him, while
 * updateEqu renews just his equipment and the fight power. Taps pass through unlessSliding, so
 * that a swipe does not press a button. Changes come back in two ways: command results through
 * updateNotify and the closing of other screens through updateForm. Each picks the smallest
 * refresh that covers the change, a full rebuild being needed when the members may differ.
 */
#include "ui/hero/lineup/HeroSquad.h"

#include <algorithm>

#include "control/game/Shortcuts.h"
#include "framework/image/CutImage.h"
#include "model/ModelNotifyId.h"
#include "model/item/Hero.h"
#include "model/progress/GuideManage.h"
#include "stage/base/Log.h"
#include "stage/scene/Sprite.h"
#include "stage/text/Label.h"
#include "stage/widget/Button.h"
#include "ui/common/layout/Builders.h"
#include "ui/equipment/EquipParts.h"
#include "ui/hero/lineup/MemberPanel.h"
#include "ui/hero/lineup/Squad.h"

using namespace stage;
using namespace shortcuts;
using kit::Place;

namespace {

// The totals bar stands on this height and the info area hangs below it, which is why offsets in
// that area are negative: a button at -660 lies at 175.
constexpr float kAreaTop = 835;
// Passed on as the number of the tab to open.
enum GrowthTab : int { kTabUpgrade, kTabEvolve };

// Returns the label inside the frame, so that a caller can change the text later without
// rebuilding the bar.
Label* addFigure(Node* bar, float left, const std::string& caption, const std::string& text) {
    Node* word = kit::addPicture(bar, caption, Place::inside(kAnchorMiddleLeft).moved(left, -2));
    Node* frame = kit::addPicture(bar, "UIHeroRes/zhenrongjiemian_heikuang.png", Place::rightOf(word, 24));
    return kit::addLabel(frame, text, 20, {}, {125, 200, 60});
}

std::string describeFightPower() {
    return std::to_string(game().getTeamFightPower(squad::getMembers()));
}

}  // namespace

bool HeroSquad::init() {
    if (!RZDrawLayer::init()) return false;
    setTag(kTagHeroSquad);
    // Comes first because it chooses the hero and creates the nodes that the later steps work
    // with.
    selectCaptainAndRebuild();
    scheduleUpdate();
    setGuide();
    setLock();
    return true;
}

void HeroSquad::didResume() {
    // The screen that lay on top may have changed what the hero wears; the nodes themselves are
    // kept.
    updateEqu();
    scheduleUpdate();
}

void HeroSquad::selectCaptainAndRebuild() {
    // The first of the team list is the captain.
    m_heroId = player().getMasterHeroId(0);
    initLayerNode();
}

// Replaces everything under m_rootNode. The pointers to the info area, the hero panel and the
// fight power label lead into the old tree, and the add calls below set them anew; addInfoArea has
// to run before addButtons, which places its buttons in that area.
void HeroSquad::initLayerNode() {
    if (m_rootNode) m_rootNode->removeFromParent();
    m_rootNode = kit::addGroup(getContentNode());
    // A slide cut short by the rebuild would otherwise leave isSliding set and the new buttons
    // dead.
    m_swipe = {};
    // Remembered so that chooserClosed can tell whether the lists have changed since this build.
    m_shownTeam = player().getMasterHeroList();
    m_shownBench = player().getSlaveHeroList();

    addStrip();
    addTotals();
    addInfoArea();
    addButtons();
    // With a single hero there is nobody to swipe to, so the arrows are left out.
    if (getShownList().size() < 2) return;
    kit::addPicture(m_rootNode, "UIHeroRes/zhenrongjiemian_jiantou.png", {20, 578, kAnchorMiddleLeft})
        ->setFlippedX(true);
    kit::addPicture(m_rootNode, "UIHeroRes/zhenrongjiemian_jiantou.png",
                    {kit::kDesignWidth - 20, 578, kAnchorMiddleRight});
}

void HeroSquad::addTotals() {
    Node* bar =
        kit::addPicture(m_rootNode, "UIHeroRes/zhenrongjiemian_shuzilanmu.png", {0, kAreaTop, kAnchorBottomLeft});
    addFigure(bar, 27, "UIHeroRes/zhenrongjiemian_lingdaoli.png",
              format("%d/%u", game().getTeamLead(squad::getMembers()), player().getLeaderAbility()));
    // Kept for updateEqu, as equipment alters the power. The leadership label is not kept and
    // changes only with a rebuild.
    m_fightPowerLabel = addFigure(bar, 427, "UIHeroRes/zhenrongjiemian_zhandouli.png", describeFightPower());
}

void HeroSquad::addInfoArea() {
    m_infoArea = kit::addGroup(m_rootNode, {0, kAreaTop});
    kit::addCutImage(m_infoArea, CutImage::kSquadBackdrop, {0, 0, kAnchorTopLeft});
    addSwipeArea();
    m_heroInfoNode = createHeroInfoNode(m_heroId);
}

MemberPanel* HeroSquad::createHeroInfoNode(uint32_t heroId) {
    const MemberPanel::Handlers handlers = {
        .onSlot = [this](EquipPos slot) { unlessSliding([=, this] { tapEquipment(slot); })(); },
        .onWeapon = unlessSliding([this] { tapWeapon(); }),
        .onCard = unlessSliding([this] { game().switchToHeroProperty(m_heroId); }),
    };
    return kit::add(m_infoArea, MemberPanel::create(heroId, handlers), {0, 0});
}

void HeroSquad::addButtons() {
    constexpr unsigned kStyle = 3;
    constexpr float kGap = 30;
    // Makes the handler for either growth screen; the two differ only in the tab they open.
    const auto opener = [this](GrowthTab tab) {
        return unlessSliding([=, this] { game().switchToUELayer(m_heroId, tab, kTagUESwitch); });
    };
    Node* upgrade = kit::addGeneralButton(m_infoArea, kStyle, "UIButtonLabel/anniuwenzi_shengji.png",
                                          {55, -660, kAnchorBottomLeft}, opener(kTabUpgrade));
    Node* evolve = kit::addGeneralButton(m_infoArea, kStyle, "UIButtonLabel/anniuwenzi_jinhua.png",
                                         Place::rightOf(upgrade, kGap), opener(kTabEvolve));
    Node* replace = kit::addGeneralButton(m_infoArea, kStyle, "UIButtonLabel/anniuwenzi_genghuan.png",
                                          Place::rightOf(evolve, kGap), unlessSliding([this] { tapReplace(); }));
    kit::addButton(m_infoArea, "UIHeroRes/zhenrongjiemian_yijianzhuangbei_N.png",
                   "UIHeroRes/zhenrongjiemian_yijianzhuangbei_S.png", Place::rightOf(replace, kGap),
                   unlessSliding([this] { tapOneKey(); }));
}

// The flag is tested when the returned function runs, not when it is made, so one wrapper serves
// for the life of its button.
std::function<void()> HeroSquad::unlessSliding(std::function<void()> action) {
    return [this, action = std::move(action)] {
        if (!m_swipe.isSliding) action();
    };
}

std::vector<uint32_t> HeroSquad::getShownList() const {
    if (m_isMaster) return player().getMasterHeroList();
    std::vector<uint32_t> ids = player().getSlaveHeroList();
    // The bench is shown with the captain in front, although he is not part of it: captain 7 and
    // bench 4, 5 give 7, 4, 5. So a single bench hero already brings up the arrows. The team list
    // begins with him anyway.
    ids.insert(ids.begin(), player().getCaptain());
    return ids;
}

void HeroSquad::updateEqu() {
    m_heroInfoNode->updateEqu();
    // The figure covers all members of the squad, not just the hero on show.
    m_fightPowerLabel->setString(describeFightPower());
}

void HeroSquad::tapEquipment(EquipPos slot) {
    const Hero* hero = game().getHero(m_heroId);
    if (!hero) return;
    // An id of 0 means an empty slot. A worn piece opens its details; only an empty slot goes on
    // to the choice of a new one.
    if (const uint32_t worn = hero->getEquId(slot)) return game().switchToEquPropertyInfo(m_heroId, worn, true, false);

    player().resetEquSort();
    const squad::IdList candidates = equip::findWearable(*hero, slot);
    // Tells the player at once, rather than opening an empty list.
    if (candidates.empty()) return game().loadMsgNotify(MsgNotify::kOk, "当前没有可更换装备");
    game().switchToEquipReplaceLayer(m_heroId, candidates);
}

void HeroSquad::tapWeapon() {
    if (squad::hasWeapon(game().getHero(m_heroId))) game().switchToWeaponPropertyInfo(m_heroId);
}

void HeroSquad::tapReplace() {
    // The captain has a chooser of his own, also when he is shown at the head of the bench. For
    // anyone else the member chooser opens at the list being viewed.
    m_heroId == player().getCaptain() ? game().switchToSelectCaptainLayer()
                                      : game().switchToHeroReplaceLayer(m_isMaster);
}

void HeroSquad::tapOneKey() {
    const Hero* hero = game().getHero(m_heroId);
    if (!hero) return;
    GameControl::IdList best;
    game().oneKeyEquipment(m_heroId, best);
    // Compares piece by piece in order; when nothing would change, a hint replaces the request.
    if (std::ranges::equal(best, hero->getEquIds())) return kit::showHint(getContentNode(), "当前装备已达最优");
    game().equUpdate(m_heroId, best);
}

// A lost reply may have changed the squad, its members or what they wear; the hero shown stays while he is listed.
// The lesson points at the squad's nodes, which a rebuild would take away.
void HeroSquad::showResynced() {
    // Returning here leaves the nodes in place until the lesson is over.
    if (game().getCurStep() == GuideManage::kGuideLineup) return;
    std::ranges::count(getShownList(), m_heroId) > 0 ? initLayerNode() : selectCaptainAndRebuild();
}

int HeroSquad::updateNotify(int code, int result, const void*) {
    // Does not return: a resync is neither equipment command, so the next line ends the call with
    // 0.
    if (code == kNotifyResynced) showResynced();
    if (code != kCmdEquUpdata && code != kCmdEquUnload) return 0;
    if (result == 0) updateEqu();
    // Taking a piece off refreshes the panel like putting one on, but shows no hint and returns 0.
    if (code == kCmdEquUnload) return 0;
    if (result == 0) kit::showHint(getContentNode(), "装备成功");
    return 1;
}

// Changing lists in the member chooser commits too, so the squad may be another even without a result.
void HeroSquad::chooserClosed(bool withResult) {
    // The vectors are compared with their order, so a mere rearrangement also leads to a rebuild.
    if (!withResult && m_shownTeam == player().getMasterHeroList() && m_shownBench == player().getSlaveHeroList())
        return;
    // After a result the captain is shown again. Without one, say when the team was committed by
    // changing tabs and the chooser then left by its back button, the hero on show stays if he is
    // still listed.
    const bool keepsSelection = !withResult && std::ranges::count(getShownList(), m_heroId) > 0;
    keepsSelection ? initLayerNode() : selectCaptainAndRebuild();
    // Follows the rebuild, so that the lesson points at the new nodes.
    setGuide();
}

int HeroSquad::updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t value, const void*) {
    switch (tag) {
        case kTagUESwitch:
            // Growth may have changed more than the equipment, so the whole view is built again.
            if (type == kFormClosed) initLayerNode();
            return type == kFormClosed;
        case kTagHeroReplace:
        case kTagSelectCaptain: chooserClosed(type == kFormResult); return 1;
        case kTagEquProperty:
            // A nonzero value leaves the panel as it is, yet the message still counts as handled.
            if (type == kFormClosed && value == 0) updateEqu();
            return type == kFormClosed;
        case kTagEquipReplace:
            if (type != kFormResult && type != kFormClosed) return 0;
            // Refreshes for a plain close as well as for a result.
            updateEqu();
            return 1;
        case kTagEquipSwitch: return 1;
        case kTagSancSwitch:
            // Renews the weapon alone and, unlike the cases above, returns 0 even though it acted.
            if (type == kFormClosed) m_heroInfoNode->updateWeapon();
            return 0;
        default: return 0;
    }
}
