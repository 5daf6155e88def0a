/*
 * Builds one hero's panel in init and redraws its changeable parts afterwards. The slots, card and
 * value plates are created once and the pointers needed later are kept; updateEqu and updateWeapon
 * then fill them and can be called again when equipment or weapon changes. Both look the hero up
 * by m_heroId each time instead of keeping a pointer. Taps leave through the handlers given to
 * init.
 */
#include "ui/hero/lineup/MemberPanel.h"

#include "config/equip/EquRes.h"
#include "config/hero/HeroResCfg.h"
#include "control/game/Shortcuts.h"
#include "model/item/Equipment.h"
#include "stage/base/Log.h"
#include "stage/scene/Sprite.h"
#include "stage/text/Label.h"
#include "ui/common/effect/Loops.h"
#include "ui/common/effect/SancAni.h"
#include "ui/common/hero/HeroLookup.h"
#include "ui/common/hero/HeroParts.h"
#include "ui/common/hero/HeroSimpleCar.h"
#include "ui/common/layout/Builders.h"
#include "ui/common/widget/TouchSprite.h"
#include "ui/equipment/EquipParts.h"
#include "ui/hero/lineup/Squad.h"

using namespace stage;
using namespace shortcuts;
using kit::Place;

namespace {

constexpr const char* kSlotFrame = "UICommonFile/tongyongkuang1.png";
constexpr float kLeftColumn = 150;
constexpr float kRightColumn = kit::kDesignWidth - kLeftColumn;
// Negative, since the panel hangs from its top left corner and y grows upwards.
constexpr std::array<float, 3> kRowTops = {-40, -180, -320};
constexpr float kCardScale = 1.4f;

struct SlotLook {
    const char* silhouette;
    Vec2 top;
};
// Indexed by EquipPos, so the rows must keep that enum's order.
constexpr std::array<SlotLook, kEquipPosCount> kSlotLooks = {{
    {"UIHeroRes/yifu.png", {kLeftColumn, kRowTops[0]}},
    {"UIHeroRes/jiezhi.png", {kRightColumn, kRowTops[0]}},
    {"UIHeroRes/xianglian.png", {kRightColumn, kRowTops[1]}},
    {"UIHeroRes/yaodai.png", {kLeftColumn, kRowTops[1]}},
}};

const char* getWeaponFramePicture(const Hero& hero) {
    return squad::hasWeapon(&hero) ? "UIHeroRes/zhenrongjiemian_shengjiekuang_2.png"
                                   : "UIHeroRes/zhenrongjiemian_shengjiekuang.png";
}

// What the equipment adds is shown apart from the rest.
std::string describeValue(const Hero& hero, HeroProperty property) {
    // The subtraction is unsigned and relies on the total including what is worn. A total of 120
    // with 20 worn gives "100+20"; with nothing worn it gives "120".
    const uint32_t total = hero.getProTotalValue(property);
    const uint32_t worn = hero.getEquProValue(property);
    return worn == 0 ? std::to_string(total) : format("%u+%u", total - worn, worn);
}

void addStars(Node* ribbon, uint32_t count) {
    constexpr float kGap = 2;
    for (uint32_t i = 0; i < count; ++i) {
        Node* star = kit::addPicture(ribbon, "UIHeroRes/chakanshuxingjiemian_xiaoxingxing.png");
        // Spreads the stars evenly about the middle: three get offsets of -1, 0 and 1 steps, four
        // get -1.5, -0.5, 0.5 and 1.5.
        const float fromMiddle = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
        star->setPositionX(star->getPositionX() + fromMiddle * (star->getContentSize().width + kGap));
    }
}

}  // namespace

bool MemberPanel::init(uint32_t heroId, const Handlers& handlers) {
    if (!Node::init()) return false;
    const Hero* hero = kit::lookUpHero(heroId).hero;
    // Returning true keeps the blank node; m_heroId stays 0 and the slot, frame and plate pointers
    // stay null.
    if (!hero) return true;

    // The id comes first, because addSlots and addCard read it. The updates come last, because
    // they draw on the frames and plates made before them.
    m_heroId = heroId;
    addSlots(handlers);
    addCard(*hero, handlers);
    addValues(*hero);
    updateEqu();
    updateWeapon();
    return true;
}

void MemberPanel::addSlots(const Handlers& handlers) {
    for (uint32_t slot = 0; slot < kEquipPosCount; ++slot) {
        m_slots[slot] = kit::add(this, TouchSprite::create(kSlotFrame), {kSlotLooks[slot].top, kAnchorMiddleTop});
        // bind_front keeps its own copy of the handler with the slot number, so handlers need not
        // outlive this call.
        m_slots[slot]->onTap(std::bind_front(handlers.onSlot, static_cast<EquipPos>(slot)));
    }
    m_weaponFrame = kit::add(this, TouchSprite::create(getWeaponFramePicture(*game().getHero(m_heroId))),
                             {kLeftColumn, kRowTops[2], kAnchorMiddleTop});
    m_weaponFrame->onTap(handlers.onWeapon);
    kit::addPicture(this, "UIHeroRes/zhenrongjiemian_kuozhangkuang.png", {kRightColumn, kRowTops[2], kAnchorMiddleTop});
}

void MemberPanel::addCard(const Hero& hero, const Handlers& handlers) {
    constexpr float kMiddle = kit::kDesignWidth / 2;
    Node* ribbon = kit::addPicture(this, "UIHeroRes/zhenrongjiemian_hongsetiao.png", {kMiddle, -35, kAnchorMiddleTop});
    // A hero of quality 1 gets three stars.
    addStars(ribbon, hero.getQuality() + 2);

    HeroSimpleCar* card = kit::add(this, HeroSimpleCar::create(m_heroId, true, true, true), {kMiddle, -247});
    card->setScale(kCardScale);
    card->onTap(handlers.onCard);
    kit::addLabel(this, kit::getHeroTitle(m_heroId), 26, {kMiddle, -418, kAnchorMiddleTop});
}

void MemberPanel::addValues(const Hero& hero) {
    Node* bar = kit::addPicture(this, "UIHeroRes/zhenrongjiemian_tiao.png", {0, -460, kAnchorTopLeft});
    const auto addPlate = [bar](const char* icon, int gap, float column, float row, const std::string& text) {
        // The plates form a grid of two columns and two rows: column 1, row 1 lands at x 400 and y
        // 58 on the bar.
        RZPannelFrame* plate = kit::addValuePanel(bar, icon, text, {100 + 300 * column, 100 - 42 * row, kAnchorTopLeft},
                                                  "UIHeroRes/shengjijiemian_shuzhikuang.png", gap);
        plate->setScale(1.2f);
        return plate;
    };

    const uint32_t lead = ResPool::getHeroResCfg()->getQualityExceedLead(hero.getQuality(), hero.getExceedLv());
    addPlate("UIHeroRes/chakanshuxingjiemian_dengji.png", 7, 0, 0, format("%u/%u", hero.getLv(), hero.getLevelCap()));
    // These two start empty; updateEqu writes them, since equipment changes them.
    m_atkPannel = addPlate("UIHeroRes/shengjijiemian_gongji.png", 7, 1, 0, {});
    m_hpPannel = addPlate("UIHeroRes/shengjijiemian_shengmin.png", 9, 0, 1, {});
    addPlate("UIHeroRes/jinhuajiemian_xuanzeyingxiong_lingdaoli.png", 7, 1, 1, std::to_string(lead));
}

void MemberPanel::updateEqu() {
    const Hero* hero = game().getHero(m_heroId);
    if (!hero) return;
    for (uint32_t slot = 0; slot < kEquipPosCount; ++slot) drawSlot(*hero, static_cast<EquipPos>(slot));
    m_atkPannel->setLabelString(describeValue(*hero, kHeroAtk));
    m_hpPannel->setLabelString(describeValue(*hero, kHeroHp));
}

void MemberPanel::drawSlot(const Hero& hero, EquipPos slot) {
    TouchSprite* frame = m_slots[slot];
    // The frame is put back to its bare picture first, since the same slot is drawn anew on each
    // updateEqu.
    frame->resetItem();
    frame->setImage(kSlotFrame);

    if (const Equipment* piece = game().getEqu(hero.getEquId(slot))) {
        // A piece whose resource is not found still shows its level, without art.
        if (const EquRes* res = game().getEquRes(piece->getResId())) kit::addArt(frame, res->getImageName());
        kit::addLabel(frame, format("LV:%d", piece->getLv()), 20, Place::inside(kAnchorBottomRight).moved(-10, 10))
            ->enableOutline({0, 0, 0, 255}, 2);
        return;
    }
    kit::addPicture(frame, kSlotLooks[slot].silhouette);
    Node* plus =
        kit::addPicture(frame, "UIHeroRes/zhenrongjiemian_jiahao.png", Place::inside(kAnchorTopRight).moved(-10, -10));
    // The plus blinks if there is something that the hero could put on in this slot.
    if (!equip::findWearable(hero, slot).empty()) kit::runLoop(plus, kit::fadeOutAndIn(0.5f));
}

void MemberPanel::updateWeapon() {
    const Hero* hero = game().getHero(m_heroId);
    if (!hero) return;
    m_weaponFrame->resetItem();
    m_weaponFrame->setImage(getWeaponFramePicture(*hero));
    // Without a weapon the frame takes no taps, so onWeapon is not called. The return below also
    // keeps a null getSanctity from being used.
    m_weaponFrame->setTouchEnabled(squad::hasWeapon(hero));
    if (!squad::hasWeapon(hero)) return;

    kit::add(m_weaponFrame, SancAni::create(hero->getSanctity()->getPeriod()));
    kit::addLabel(m_weaponFrame, format("LV:%u", hero->getSanctity()->getLv()), 22,
                  Place::inside(kAnchorBottomRight).moved(-15, 10))
        ->enableOutline({0, 0, 0, 255}, 2);
}

// Null on a panel left blank, so a caller needs one built for a real hero.
Node* MemberPanel::getSlot(EquipPos slot) const {
    return m_slots[slot];
}

Node* MemberPanel::getWeaponFrame() const {
    return m_weaponFrame;
}
