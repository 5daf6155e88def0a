/*
 * Builds a popup about an equipment kind from its configuration alone, so no owned piece is
 * needed. The header comes first, then two titled sections placed from fixed heights, each handing
 * back the y at which its text starts. The cross and the button at the bottom close the popup in
 * the same way.
 */
#include "ui/bag/EquipFragInforLayer.h"

#include "config/equip/EquRes.h"
#include "config/equip/EquResCfg.h"
#include "control/game/Shortcuts.h"
#include "framework/image/CutImage.h"
#include "ui/equipment/EquipParts.h"

using namespace shortcuts;
using namespace stage;
using kit::Place;

namespace {

constexpr float kLeft = 65;

// Places each part from the one before: the labels start 30 to the right of the frame, and the
// name sits 30 above the level line. The level shown is a fixed 1 against the limit for the kind's
// quality.
void addHeader(Node* panel, const EquRes& kind) {
    const EquResCfg& rules = *game().getEquResCfg();
    Node* frame = kit::addPicture(panel, "UIEquipRes/tongyongkuang1.png", {kLeft, 535, kAnchorBottomLeft});
    kit::addArt(frame, kind.getImageName());
    const float x = frame->getBoundingBox().getMaxX() + 30;
    Node* level = kit::addLabel(panel, format("强化等级: %d/%u", 1, rules.getMinLv(kind.getQuality())), 24,
                                {x, 550, kAnchorBottomLeft});
    kit::addLabel(panel, format("需求等级: %u", rules.getQualityNeedLv(kind.getQuality())), 24,
                  Place::rightOf(level, 40));
    kit::addLabel(panel, kind.getName(), 30, {x, level->getBoundingBox().getMaxY() + 30, kAnchorBottomLeft},
                  equip::kNameColor);
}

// A rule with a title under it. Returns the top of the section's text.
float addSection(Node* panel, const std::string& title, float y) {
    // For y = 520 the separator lies at 520 and the heading is placed at 500; the text then starts
    // 15 under the heading's lower edge.
    equip::addSeparator(panel, y);
    return equip::addHeading(panel, title, {kLeft, y - 20})->getBoundingBox().getMinY() - 15;
}

}  // namespace

bool EquipFragInforLayer::init(uint32_t equResId) {
    const EquRes* kind = game().getEquRes(equResId);
    // An unknown id fails before anything is built, which is what makes create() return null.
    if (!kind || !RZDrawLayer::init()) return false;
    setTag(kTagEquProperty);
    kit::addTouchBlocker(getContentNode());
    Node* panel = kit::addCutImage(getContentNode(), CutImage::kEquipInfoPanel, kit::kDesignCenter);
    addHeader(panel, *kind);
    // addSection runs while the arguments are evaluated, so the separator and heading are in the
    // panel before the property is added.
    equip::addProperty(panel, game().getEquResCfg()->getBasePro(kind->getType()),
                       std::to_string(kind->getBaseProvalue()), {kLeft, addSection(panel, "基础属性", 520)});
    kit::addParagraph(panel, kind->getDescription(), 24, 0.8f * panel->getContentSize().width,
                      {75, addSection(panel, "装备描述", 360), kAnchorTopLeft});

    const auto closeTouchEvent = [this] { game().closeCoveredPopup(this); };
    kit::addCloseButton(panel, Place::share(0.908, 0.895), closeTouchEvent);
    kit::addGeneralButton(panel, 1, "UIButtonLabel/anniuwenzi_guanbi.png",
                          Place::inside(kAnchorMiddleBottom).moved(0, 80), closeTouchEvent);
    return true;
}
