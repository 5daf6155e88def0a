/*
 * Builds the framed pictures and inner tabs that the arena's views share, and looks up the sample
 * item that fills them.
 */
#include "ui/arena/ArenaParts.h"

#include "config/ResPool.h"
#include "config/drop/ConsumeRes.h"

using namespace stage;
using kit::Place;

namespace arena {
namespace {

constexpr uint32_t kSampleConsumable = 41000001;
constexpr int kTagCaption = 1;

}  // namespace

SampleItem getSampleItem() {
    const ConsumeRes* res = ResPool::getConsumeResPool()->getRes(kSampleConsumable);
    return res ? SampleItem{res->getName(), res->getImageName()} : SampleItem{};
}

Node* addFramedArt(Node* parent, const std::string& image) {
    Node* frame = kit::addPicture(parent, "UIGeneral/tongyongkuang1.png", Place::inside(kAnchorMiddleLeft));
    kit::addArt(frame, image);
    return frame;
}

Button* addSubTab(Node* parent, Vec2 foot, kit::TapHandler onTap) {
    constexpr const char* kChosen = "UIPVP/lanmukuang_S.png";
    Button* tab =
        kit::addButton(parent, "UIPVP/lanmukuang_N.png", kChosen, {foot, kAnchorMiddleBottom}, std::move(onTap));
    // The chosen tab is the disabled one, so its disabled look has to be the chosen picture.
    tab->loadTextureDisabled(kChosen);
    return tab;
}

void setSubTab(Button* tab, bool selectable, const std::string& caption) {
    kit::setUsable(tab, selectable);
    // The caption is a child picture, so the old one must go first or the two would lie on top of
    // each other.
    tab->removeChildByTag(kTagCaption);
    kit::addPicture(tab, caption)->setTag(kTagCaption);
}

}  // namespace arena
