/*
 * Shows a piece's base and extra attributes, its aptitude and the stones owned against those
 * needed, and sends the request for a re-roll. layerInit throws the content away and builds it
 * anew from the model, both at first and when bapitzeAni shows a finished re-roll. The attribute
 * panel is placed first, as the piece and the stones are positioned from its box. A tap on the
 * button goes to btnTouchEvent, which either sends the request through comfirmBaptize or raises a
 * question when the aptitude is already at the top.
 */
#include "ui/equipment/forge/EquipBaptizeLayer.h"

#include <algorithm>

#include "config/equip/EquRes.h"
#include "config/equip/EquResCfg.h"
#include "control/game/Shortcuts.h"
#include "model/item/Equipment.h"
#include "model/settings/SoundManage.h"
#include "ui/common/item/ItemLooks.h"
#include "ui/equipment/EquipParts.h"

using namespace stage;
using namespace shortcuts;
using namespace equip;
using kit::Place;

namespace {

constexpr int kExtraPlaces = 4;
constexpr float kRowStep = 55;
constexpr float kColumnStep = 250;
constexpr int kValueGap = 50;
constexpr Color3 kStoneColor{255, 176, 25};

}  // namespace

bool EquipBaptizeLayer::init(uint32_t equId) {
    m_equId = equId;
    setTag(kTagEquipBaptizePane);
    return Layout::init() && layerInit();
}

bool EquipBaptizeLayer::layerInit() {
    const Piece piece = lookUpPiece(m_equId);
    // Leaving before the children are removed keeps the old content on screen if the piece has
    // gone by the time of a rebuild.
    if (!piece.res) return false;
    removeAllChildren();

    addPaneBackdrop(this);
    const Rect attributes = addAttributes(piece);
    addPiece(piece, attributes.getMinX());
    addStones(attributes.origin - Vec2(0, 35));
    kit::addPicture(this, "UIEquipRes/zhuangbeixilianjiemian_shuomingwenzi.png",
                    Place::inside(kAnchorMiddleBottom).moved(0, 60));
    return true;
}

Rect EquipBaptizeLayer::addAttributes(const Piece& piece) {
    constexpr float kLeft = 30;
    Node* backing = kit::addPicture(this, "UIEquipRes/zhuangbeixilianjiemian_zhezhao.png",
                                    Place::share(0.5, 0, kAnchorMiddleTop).moved(0, 585));
    // Heights are shares of the backing: at a height of 300 the base heading sits at 250 with its
    // figure at 195, and the extra heading at 150 with rows at 95 and 40.
    const float baseY = backing->getContentSize().height * 5 / 6;
    kit::addPicture(backing, "UIEquipRes/jichushuxing.png", {kLeft, baseY, kAnchorMiddleLeft});
    addFigure(backing, getPropertyName(game().getEquResCfg()->getBasePro(piece.res->getType())),
              format("%u+%u", piece.item->getBaseValue(), piece.item->getStrongValue()),
              {kLeft, baseY - kRowStep, kAnchorMiddleLeft}, kValueGap);

    const float extraY = backing->getContentSize().height / 2;
    kit::addPicture(backing, "UIEquipRes/fujiashuxing.png", {kLeft, extraY, kAnchorMiddleLeft});
    for (int i = 0; i < std::min(piece.item->getPropertyCount(), kExtraPlaces); ++i) {
        // Fills two columns row by row: index 3 gives column 1 and row 1, so x is 30 + 250 = 280
        // and y is 110 below the heading.
        const Vec2 left(kLeft + kColumnStep * static_cast<float>(i % 2),
                        extraY - kRowStep * static_cast<float>(1 + i / 2));
        RZLabelPannel* extra =
            addFigure(backing, getPropertyName(piece.item->getPropertyType(i)),
                      format("+%u", piece.item->getPropertyValue(i)), {left, kAnchorMiddleLeft}, kValueGap);
        if (i != kExtraPlaces - 1) continue;
        extra->setLabelNameOutline({color::kBlack, 255}, 2);
        extra->setLabelNumOutline({color::kBlack, 255}, 2);
    }
    return backing->getBoundingBox();
}

void EquipBaptizeLayer::addPiece(const Piece& piece, float left) {
    m_frame = addFramedPiece(this, *piece.res, {left, 620, kAnchorBottomLeft});
    const Rect frame = m_frame->getBoundingBox();
    const float textLeft = frame.getMaxX() + 30;

    RZLabelPannel* name = addFigure(this, piece.res->getName(), "", {textLeft, frame.getMidY(), kAnchorBottomLeft});
    name->setLabelNameColor(kNameColor);
    name->setLabelNumFontSize(kHeadingSize);
    // The number was left empty because its place serves to show the aptitude badge.
    name->setNumBackground(getAptitudeBadge(piece.item->getAptitude()), 90);

    Node* level = addFigure(this, "强化等级:", format("%d/%d", piece.item->getLv(), player().getPlayerLv()),
                            {textLeft, frame.getMidY() - frame.size.height / 4, kAnchorMiddleLeft});
    addFigure(this, "需求等级:", std::to_string(game().getEquResCfg()->getMinLv(piece.item->getQuality())),
              Place::rightOf(level, 30));
}

void EquipBaptizeLayer::addStones(Vec2 topLeft) {
    const uint32_t owned = player().getBaptizeStone();
    const uint32_t needed = game().getEquResCfg()->getBaptizeStoneNum();
    Node* frame = kit::addPictureStack(this, {{kItemFrame, false}, {game().getPropsImage(kPropsBaptizeStone), true}},
                                       {topLeft, kAnchorTopLeft});
    kit::addLabel(this, "洗炼石", kTextSize, Place::rightOf(frame, 20).moved(0, 25));
    addFigure(this, "数量:", format("%u/%u", owned, needed), Place::rightOf(frame, 20).moved(0, -25))
        ->setLabelNumColor(owned < needed ? color::kRed : kStoneColor);
    Widget* button = kit::addGeneralButton(this, 1, "UIButtonLabel/anniuwenzi_daxilian.png", Place::rightOf(frame, 260),
                                           [this] { btnTouchEvent(); });
    // Owning exactly the needed number is enough: with 5 needed, 5 keeps the stone colour and an
    // active button, while 4 gives red and a disabled one.
    setAvailable(button, owned >= needed);
}

void EquipBaptizeLayer::btnTouchEvent() const {
    const Equipment* piece = game().getEqu(m_equId);
    // A piece that can't be found takes the direct path too. At the top aptitude no request leaves
    // here, just the question.
    if (!piece || piece->getAptitude() != kAptitude5) return comfirmBaptize();
    game().loadMsgNotify(MsgNotify::kOkCancel, "当前资质已达最高,洗炼后将重置资质,请确认", kMsgRerollMaxAptitude);
}

void EquipBaptizeLayer::comfirmBaptize() const {
    game().equBaptize(m_equId);
}

// Call it once the model holds the new values, since the rebuild reads them from there.
void EquipBaptizeLayer::bapitzeAni() {
    if (!layerInit()) return;
    SoundManage::getManage()->playEffect(SoundRes::kSoundEquBaptize);
    // Read after the rebuild, because layerInit replaces the node that m_frame points to.
    const Rect frame = m_frame->getBoundingBox();
    playBlockingEffect(this, SimpleEff::kReroll, {frame.getMidX(), frame.getMidY()}, 1);
}
