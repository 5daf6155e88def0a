/*
 * Shows one piece of equipment in a popup, with its levels, properties and description, and with
 * buttons that depend on where it was opened. The content is built from the top down, and can be
 * torn down and built anew after a resync. Taking off and replacing are only requested here: the
 * popup stays until updateNotify or updateForm hears the outcome. closeAfterChange then closes it
 * and announces that under the popup's own tag, while a plain close announces nothing.
 */
#include "ui/equipment/EquPropertyInfo.h"

#include <algorithm>

#include "config/equip/EquRes.h"
#include "config/equip/EquResCfg.h"
#include "control/game/Shortcuts.h"
#include "framework/image/CutImage.h"
#include "model/ModelNotifyId.h"
#include "model/item/Equipment.h"
#include "model/item/Hero.h"
#include "ui/equipment/EquipParts.h"
#include "ui/equipment/forge/EquipButtonBar.h"
#include "ui/hall/FunctionGate.h"

using namespace stage;
using namespace shortcuts;
using namespace equip;
using kit::Place;

namespace {

constexpr float kLeft = 65;
constexpr float kColumnStep = 250;
constexpr float kRowStep = 35;
constexpr float kButtonsY = 68;

bool isWearable(const EquRes& res) {
    return res.getEquRace() == EquRes::kRaceWearable;
}

std::string getExtraText(HeroProperty property, uint32_t value) {
    // These two are stored in hundredths of a percent.
    if (property == kHeroHurtAdd || property == kHeroHurtReduce) return format("+%.1f%%", value / 10 / 10.0);
    return format("+%u", value);
}

}  // namespace

bool EquPropertyInfo::init(uint32_t heroId, uint32_t equId, bool heroActions, bool hideForge) {
    // An id without a resource fails here, before the layer is set up.
    const Piece piece = lookUpPiece(equId);
    if (!piece.res || !RZDrawLayer::init()) return false;
    m_heroId = heroId;
    m_equId = equId;
    m_heroActions = heroActions;
    m_hideForge = hideForge;
    addContent(piece);
    setTag(kTagEquProperty);
    return true;
}

void EquPropertyInfo::addContent(const Piece& piece) {
    kit::addTouchBlocker(getContentNode());
    Node* panel = kit::addCutImage(getContentNode(), CutImage::kEquipInfoPanel, kit::kDesignCenter);
    kit::addCloseButton(panel, Place::share(0.905, 0.919), [this] { closeTouchEvent(); });
    addHeader(panel, piece);
    // The list's length varies, so the separator and the description hang from the lower edge that
    // it returns.
    const float bottom = addProperties(panel, piece);
    addSeparator(panel, bottom - 10);
    addDescription(panel, piece.res->getDescription(), {kLeft, bottom - 22});
    addButtons(panel, piece);
}

// A piece that a lost reply took off or used up leaves as its answer would have closed it.
void EquPropertyInfo::showResynced() {
    const Piece piece = lookUpPiece(m_equId);
    // Ownership is asked first, so the hero is looked up only if the player still has it.
    const Hero* hero = player().ownsHero(m_heroId) ? game().getHero(m_heroId) : nullptr;
    const bool worn = hero && std::ranges::find(hero->getEquIds(), m_equId) != hero->getEquIds().end();
    // The slot's popup is about the piece worn there.
    const bool shown = player().ownsEqu(m_equId) && piece.res && (!m_heroActions || worn);
    if (!shown) return closeAfterChange();
    // The touch blocker is a child of the content node too, and addContent makes it again with the
    // rest.
    getContentNode()->removeAllChildren();
    addContent(piece);
}

void EquPropertyInfo::addHeader(Node* panel, const Piece& piece) {
    // The texts start 30 to the right of the framed icon, wherever its measured edge lies.
    const float left =
        addFramedPiece(panel, *piece.res, {kLeft, 545, kAnchorBottomLeft})->getBoundingBox().getMaxX() + 30;
    Node* name = kit::addLabel(panel, piece.res->getName(), kHeadingSize, {left, 645, kAnchorMiddleLeft}, kNameColor);
    kit::addPicture(panel, getAptitudeBadge(piece.item->getAptitude()), Place::rightOf(name, 20));

    const int lv = piece.item->getLv();
    // A wearable piece is measured against the player's level. Another kind has its own level as
    // the limit, so level 3 reads 3/3.
    const int limit = isWearable(*piece.res) ? player().getPlayerLv() : lv;
    const uint32_t needLv = game().getEquResCfg()->getQualityNeedLv(piece.item->getQuality());
    kit::addLabel(panel, format("强化等级: %d/%d", lv, limit), kTextSize, {left, 601, kAnchorMiddleLeft});
    kit::addLabel(panel, format("需求等级: %u", needLv), kTextSize, {left, 565, kAnchorMiddleLeft});
    addSeparator(panel, 530);
}

// Returns the height at which the list ends, for the parts below it.
float EquPropertyInfo::addProperties(Node* panel, const Piece& piece) {
    const EquResCfg& rules = *game().getEquResCfg();
    const uint32_t base = piece.item->getBaseValue();
    const uint32_t bonus = rules.getUpgradeEffect(base, piece.item->getLv());
    addHeading(panel, "基础属性", {kLeft, 518});
    // A bonus of 0 is left out: a base of 120 shows as 120, and with a bonus of 30 as 120+30.
    addProperty(panel, rules.getBasePro(piece.res->getType()),
                bonus == 0 ? format("%u", base) : format("%u+%u", base, bonus), {kLeft, 474});

    constexpr float kGridTop = 388;
    const int count = piece.item->getPropertyCount();
    addHeading(panel, "附加属性", {kLeft, 432});
    for (int i = 0; i < count; ++i) {
        const HeroProperty property = piece.item->getPropertyType(i);
        // Two columns, filled row by row: the fourth property, i = 3, goes to column 1 of row 1,
        // at x 65 + 250 = 315 and y 388 - 35 = 353.
        addProperty(panel, property, getExtraText(property, piece.item->getPropertyValue(i)),
                    {kLeft + kColumnStep * static_cast<float>(i % 2), kGridTop - kRowStep * static_cast<float>(i / 2)});
    }
    // Room for two rows is kept, so that the usual pieces all look alike.
    return kGridTop - kRowStep * static_cast<float>(std::max((count + 1) / 2, 2));
}

void EquPropertyInfo::addButtons(Node* panel, const Piece& piece) {
    const auto addButton = [&](const char* word, float offset, kit::TapHandler onTap) {
        kit::addGeneralButton(panel, 1, word, Place::share(0.5, 0).moved(offset, kButtonsY), std::move(onTap));
    };
    // hideForge counts only without the hero's actions; a piece that is not wearable never offers
    // the forge.
    const bool offersForge = isWearable(*piece.res) && (m_heroActions || !m_hideForge);
    if (m_heroActions) {
        addButton("UIButtonLabel/anniuwenzi_genghuan.png", -175, [this] { replaceTouchEvent(); });
        addButton("UIButtonLabel/anniuwenzi_xiexia.png", 0, [this] { unloadTouchEvent(); });
    } else {
        // Closing stands in the middle when alone, and moves left to pair with the forge button.
        // With the hero's actions there are two or three buttons, 175 apart.
        addButton("UIButtonLabel/anniuwenzi_guanbi.png", offersForge ? -125 : 0, [this] { closeTouchEvent(); });
    }
    if (offersForge) {
        addButton("UIButtonLabel/anniuwenzi_dazao.png", m_heroActions ? 175 : 125, [this] { makeTouchEvent(); });
    }
}

void EquPropertyInfo::closeTouchEvent() {
    game().closeCoveredPopup(this);
}

void EquPropertyInfo::closeAfterChange() {
    closeTouchEvent();
    game().updateForForm(kTagEquProperty, 0, kFormClosed);
}

void EquPropertyInfo::replaceTouchEvent() {
    const Hero* hero = game().getHero(m_heroId);
    const EquRes* worn = lookUpPiece(m_equId).res;
    if (!hero || !worn) return;

    // The search goes by the type of the present piece, which is then taken out of the result,
    // since replacing it by itself would be no change.
    GameControl::IdList candidates = findWearable(*hero, worn->getType());
    std::erase(candidates, m_equId);
    if (candidates.empty()) return kit::showHint(getContentNode(), "当前没有可更换装备");
    game().switchToEquipReplaceLayer(m_heroId, candidates);
}

// Only sends the request. The popup closes when the reply reaches updateNotify with result 0; on
// another result it stays open.
void EquPropertyInfo::unloadTouchEvent() const {
    game().equUnload(m_heroId, m_equId);
}

// The cover stays, and the forge takes it away when it closes.
void EquPropertyInfo::makeTouchEvent() const {
    if (!checkUnlocked(UnlockFunctionRes::kFunctionEquForge)) return;
    // Copied before the layer is removed, so that nothing after that has to read this popup's
    // members.
    const uint32_t equId = m_equId;
    game().removeLastLayer(false);
    game().switchToEquipLayer(equId, EquipButtonBar::kTabStrengthen, kTagEquipSwitch);
}

int EquPropertyInfo::updateNotify(int code, int result, const void*) {
    stage::log("equpropertyinfo");
    // A resync is acted on, but does not by itself return 1; only the reply to taking off does.
    if (code == kNotifyResynced) showResynced();
    if (code != kCmdEquUnload) return 0;
    if (result == 0) closeAfterChange();
    return 1;
}

// Listens to the replace screen alone. A result means that the piece was changed, so the close is
// announced; if that screen was merely closed, this popup goes without an announcement.
int EquPropertyInfo::updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t, const void*) {
    if (tag != kTagEquipReplace) return 0;
    if (type == kFormResult) closeAfterChange();
    if (type == kFormClosed) closeTouchEvent();
    return 1;
}
