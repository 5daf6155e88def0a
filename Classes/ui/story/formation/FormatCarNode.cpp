/*
 * Builds both looks of a hero as children and shows one at a time, so that changing the look only
 * switches visibility and refits the node.
 */
#include "ui/story/formation/FormatCarNode.h"

#include "stage/scene/Sprite.h"
#include "ui/common/hero/HeroLookup.h"
#include "ui/common/hero/HeroSimpleCar.h"
#include "ui/common/layout/Builders.h"

namespace {

constexpr float kCardScale = 0.84768f;

}  // namespace

bool FormatCarNode::init(uint32_t heroId) {
    const auto [hero, res] = kit::lookUpHero(heroId);
    if (!hero || !Node::init()) return false;
    const HeroQuality quality = hero->getQuality();
    HeroSimpleCar* card = HeroSimpleCar::create(HeroRes::getCardQuaBG(quality), res->getCardName(quality),
                                                res->getCardCharactor(), false, false);
    if (!card) return false;
    card->setButtonEnable(false);
    card->setScale(kCardScale);
    m_card = kit::add(this, card);
    m_icon = kit::addArt(this, res->getIconName(quality));
    // The formation screen reads the tag back as the hero's id when it collects the team and the
    // bench.
    setTag(static_cast<int>(heroId));
    setAnchorPoint(stage::kAnchorMiddle);
    // Comes after both children are made, since setIsCar touches the two of them.
    setIsCar(true);
    return true;
}

void FormatCarNode::setIsCar(bool isCar) {
    m_card->setVisible(isCar);
    m_icon->setVisible(!isCar);
    stage::Node* shown = isCar ? m_card : m_icon;
    // The bounding box takes in the card's scale: a card 200 wide makes the node about 170 wide.
    // Touches and drops are tested against this size.
    setContentSize(shown->getBoundingBox().size);
    shown->setPosition(getContentSize().center());
}
