/*
 * Builds the popup for one hero id and keeps it in step with replies and with other layers. init
 * and showResynced both go through addContent, which lays out the frame, the top block, the two
 * page groups and the buttons. addButtons creates m_protectWord just for a hero of the player's,
 * so the other methods also read that pointer as the sign of ownership. No Hero pointer is kept
 * between calls: the hero is looked up by m_heroId whenever he is needed.
 */
#include "ui/hero/collection/HeroPropertyInfo.h"

#include <cmath>

#include "config/hero/HeroResCfg.h"
#include "control/game/Shortcuts.h"
#include "framework/image/CutImage.h"
#include "model/ModelNotifyId.h"
#include "stage/base/Log.h"
#include "ui/common/Resync.h"
#include "ui/common/hero/HeroLookup.h"
#include "ui/common/hero/HeroSimpleCar.h"
#include "ui/hero/collection/CollectionParts.h"

using namespace shortcuts;
using namespace stage;
using kit::Place;

namespace {

constexpr float kNameFontSize = 30;
constexpr float kButtonBottom = 65;
constexpr float kButtonInset = 40;

// A bonus is shown apart from the base, as in 120+15; without one the text is plain 120.
std::string describeProperty(const Hero& hero, HeroProperty property) {
    const uint32_t base = hero.getProBaseValue(property);
    const uint32_t added = hero.getAddProValue(property);
    return added != 0 ? format("%d+%d", base, added) : std::to_string(base);
}

// Material cards never grow, so they stand at their cap.
std::string describeLevel(const Hero& hero, const HeroRes& res) {
    const bool grows = res.getHeroType() == HeroRes::kHeroFighter;
    return format("%d/%d", hero.getLv(), grows ? hero.getLevelCap() : hero.getLv());
}

void addStars(Node* strip, uint32_t count) {
    constexpr float kGap = 2;
    Node* row = kit::addGroup(strip, Place::share(0, 0.5));
    // Starting one gap below zero puts the first star at 0. With stars 20 wide, three of them
    // begin at 0, 22 and 44 and end at 64; in a strip 100 wide the row then moves to (100 - 64) /
    // 2 = 18. Truncation keeps it on a whole coordinate.
    float width = -kGap;
    for (uint32_t i = 0; i < count; ++i) {
        Node* star = kit::addPicture(row, "UIHeroRes/chakanshuxingjiemian_xiaoxingxing.png",
                                     {width + kGap, 0, kAnchorMiddleLeft});
        width = star->getBoundingBox().getMaxX();
    }
    row->setPositionX(std::trunc((strip->getContentSize().width - width) / 2));
}

// The word names what a tap will do and not the present state, in line with protectTouchEvent,
// which asks for the opposite of that state.
const char* getProtectWord(bool isProtected) {
    return isProtected ? "UIButtonLabel/anniuwenzi_quxiaobaohu.png" : "UIButtonLabel/anniuwenzi_yingxiongbaohu.png";
}

}  // namespace

bool HeroPropertyInfo::init() {
    if (!RZDrawLayer::init()) return false;
    addContent();
    return true;
}

void HeroPropertyInfo::addContent() {
    kit::addTouchBlocker(getContentNode());
    m_frame = kit::addCutImage(getContentNode(), CutImage::kHeroInfoPanel, kit::kDesignCenter + Vec2(8, 0));
    // Without a hero the top block is left out, but the frame and the close button are still
    // built, so the popup can be dismissed.
    if (const auto [hero, res] = kit::lookUpHero(m_heroId); hero) addTopBlock(*hero, *res);
    m_proNode = kit::addGroup(m_frame);
    m_relationNode = kit::addGroup(m_frame);
    // setProNode needs both the group and m_frame, whose width it takes over for the page. The
    // relation group starts out empty.
    setProNode();
    addButtons();
    addRelationTab();
}

// A lost reply may have changed anything the popup shows. A hero of the player's, shown with his protection, whom the
// fetched state does not list as his is gone with his popup; another player's hero is shown while his record lasts.
void HeroPropertyInfo::showResynced() {
    // The word must be read before it is cleared below, as it records whose hero the popup was
    // built for.
    const bool shown = m_protectWord ? player().ownsHero(m_heroId) : kit::lookUpHero(m_heroId).hero != nullptr;
    if (kit::closeIfGone(this, shown)) return;
    // This removes every node the members point into, so the word and the labels are forgotten
    // before addContent makes new ones. The word stays null if addButtons does not find the hero
    // among the player's.
    getContentNode()->removeAllChildren();
    m_protectWord = nullptr;
    m_skillLvLabels.clear();
    addContent();
    if (m_protectWord) showProtection();
}

void HeroPropertyInfo::addTopBlock(const Hero& hero, const HeroRes& res) {
    Node* block = kit::addGroup(m_frame, {0, 670}, {m_frame->getContentSize().width, 290});
    Node* card = kit::add(block, HeroSimpleCar::create(m_heroId, true, true, true), {90, 145});
    const float cardWidth = card->getContentSize().width;
    // The card's width is not known until it has been created, so it is placed first and then
    // moved right by half that width: at 200 wide, from 90 to 190.
    card->setPositionX(90 + cardWidth / 2);

    const uint32_t leadership = game().getHeroResCfg()->getQualityExceedLead(hero.getQuality(), hero.getExceedLv());
    const std::pair<const char*, std::string> figures[] = {
        {"UIHeroRes/lingdaoli.png", std::to_string(leadership)},
        {"UIHeroRes/gongji.png", describeProperty(hero, kHeroAtk)},
        {"UIHeroRes/shengmin.png", describeProperty(hero, kHeroHp)},
        {"UIHeroRes/dengji.png", describeLevel(hero, res)},
    };
    // The figures are stacked upwards, leadership lowest, each 10 above the top of the one before.
    // With captions 30 high they stand at 50, 90, 130 and 170, and the star strip follows at 210.
    float bottom = 50;
    for (const auto& [picture, text] : figures) {
        Node* caption = kit::addPicture(block, picture, {cardWidth + 170, bottom, kAnchorBottomLeft});
        kit::addLabel(block, text, kFontSize, Place::rightOf(caption, 20), kTextColor);
        bottom = caption->getBoundingBox().getMaxY() + 10;
    }

    Node* strip = kit::addPicture(block, "UIHeroRes/zhenrongjiemian_hongsetiao.png",
                                  {cardWidth + 110, bottom, kAnchorBottomLeft});
    // The lowest quality value, 0, already shows two stars.
    addStars(strip, hero.getQuality() + 2);
    Node* name = kit::addLabel(block, res.getName(), kNameFontSize, Place::share(0.5, 0).moved(0, 283));
    if (hero.getExceedLv() > 0) {
        kit::addLabel(block, format("+%d", hero.getExceedLv()), kNameFontSize, Place::rightOf(name));
    }
}

void HeroPropertyInfo::addButtons() {
    // Alone, the close button stands in the middle. Next to the protect button, whose right edge
    // is 40 left of the centre, a distance of 80 puts it 40 right of the centre, so the pair is
    // balanced.
    Place closePlace = Place::inside(kAnchorMiddleBottom).moved(0, kButtonBottom);
    if (player().ownsHero(m_heroId)) {
        Node* protect = kit::addButton(m_frame, "UIGeneral/tongyonganniu1_N.png", "UIGeneral/tongyonganniu1_S.png",
                                       Place::share(0.5, 0, kAnchorBottomRight).moved(-kButtonInset, kButtonBottom),
                                       [this] { protectTouchEvent(); });
        m_protectWord = kit::addPicture(protect, getProtectWord(isProtected()));
        closePlace = Place::rightOf(protect, 2 * kButtonInset);
    }
    kit::addGeneralButton(m_frame, 1, "UIButtonLabel/anniuwenzi_guanbi.png", closePlace,
                          [this] { game().closeCoveredPopup(this); });
}

void HeroPropertyInfo::addRelationTab() {
    Node* edge = kit::addPicture(m_frame, "UIHeroRes/chakanyuanfen_bianxian.png",
                                 Place::inside(kAnchorBottomRight).moved(0, 240));
    kit::addButton(edge, "UICommonFile/chakanyuanfen_N.png", "UICommonFile/chakanyuanfen_S.png",
                   Place::share(0.5, 0).moved(8, 215), [this] { adgeTouchEvent(); });
}

void HeroPropertyInfo::adgeTouchEvent() {
    game().loadMsgNotify(MsgNotify::kOk, kNotOpenText);
}

// A hero that is not found counts as unprotected.
bool HeroPropertyInfo::isProtected() const {
    const Hero* hero = game().getHero(m_heroId);
    return hero && hero->isProtected();
}

void HeroPropertyInfo::protectTouchEvent() {
    // Nothing is redrawn here; the word changes when the kCmdHeroProtect reply reaches
    // updateNotify.
    game().postHeroProtect(m_heroId, !isProtected());
}

// Besides changing the word, this sends a refresh form under kTagHeroProperty, on which the hero
// bag redraws its list and with it the lock on the hero's head.
void HeroPropertyInfo::showProtection() {
    kit::setPicture(m_protectWord, getProtectWord(isProtected()));
    game().updateForForm(kTagHeroProperty, isProtected() ? kSubHeroProtected : kSubHeroUnprotected, kFormRefresh,
                         m_heroId);
}

int HeroPropertyInfo::updateNotify(int code, int result, const void*) {
    if (code == kNotifyResynced) showResynced();
    // The result is not consulted, because showProtection draws what the hero's own state says,
    // whether or not the request succeeded. The null check leaves out heroes who are not the
    // player's, for whom there is no word to change.
    if (code == kCmdHeroProtect && m_protectWord) showProtection();
    if (code != kCmdSkillUpgrade) return 0;
    if (result == kErrNone) showSkillLevels();
    return 1;
}

int HeroPropertyInfo::updateForm(uint32_t tag, uint32_t, uint32_t type, uint32_t, const void*) {
    // The whole page is built again when that layer closes, since the weapon row is drawn by
    // setProNode and has no update of its own.
    if (tag == kTagSancSwitch && type == kFormClosed) setProNode();
    return 0;
}
