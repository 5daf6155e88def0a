/*
 * Builds the hero screen in layers, from the backdrop to the touch area, and reacts to sample
 * names and to a nickname that is taken. The focused carousel item decides which hero is
 * described, and its tag is the link to the hero's texts and pictures.
 */
#include "login/screen/HeroSelect.h"

#include <array>

#include "login/LoginControl.h"
#include "login/screen/HeroSelectNode.h"
#include "login/screen/LoginParts.h"

using namespace stage;
using namespace kit;
using namespace login;

namespace {

constexpr int kResultNameTaken = 66;

// By hero index.
constexpr std::array kNamePictures = {"UILogin/dengrujiemian2_mingzi1.png", "UILogin/dengrujiemian2_mingzi3.png",
                                      "UILogin/dengrujiemian2_mingzi2.png"};

}  // namespace

bool HeroSelect::init() {
    if (!RZDrawLayer::init()) return false;
    addBackdrop();
    addNamePanel();
    // Needed before the carousel, which fills this group as soon as it settles.
    m_description = addGroup(getContentNode(), {0, 280});
    addCarousel();
    // Comes after the carousel, because the area is measured by the focused hero's height.
    addTouchArea();
    setTag(LoginControl::kTagHeroSelect);
    return true;
}

void HeroSelect::addBackdrop() {
    addCutImage(getBgNode(), CutImage::kLoginBackdrop, kDesignCenter);
    hangPicture(getContentNode(), kLogoPicture, -kLogoOverhang);
    hangPicture(getContentNode(), kBatPicture, 0);
    addPicture(getContentNode(), "UILogin/dengrujiemian2_zhezhaoceng.png", kDesignCenter);
    hangPicture(getContentNode(), "UILogin/dengrujiemian2_shanglan.png", 70);
}

int HeroSelect::getHeroIndex() const {
    // Tags run from 1 to 3 and indices from 0 to 2. An item must already have the focus.
    return m_focusedItem->getTag() - 1;
}

void HeroSelect::showHeroDescript() {
    // The old texts go first, since this is also called while a description is on show.
    hideHeroDescript();
    const Label* story = addParagraph(m_description, LoginControl::getHeroDescription(getHeroIndex()), 20, 503,
                                      {kDesignWidth / 2, 0, kAnchorMiddleBottom}, {219, 201, 164});

    // The name stands 15 above the story: a story of 60 and a name of 40 put the name's middle at
    // 95 and the group's height at 115.
    const float nameBottom = heightOf(story) + 15;
    Sprite* name = makePicture(kNamePictures[getHeroIndex()]);
    add(m_description, name, {kDesignWidth / 2, nameBottom + heightOf(name) / 2});
    m_description->setContentSize({kDesignWidth, nameBottom + heightOf(name)});
}

void HeroSelect::hideHeroDescript() {
    m_description->removeAllChildren();
}

// A retry after a lost connection enters the zone again, which changes nothing here: the choice goes to the server only
// with the start, so the hero in front and the name typed stay.
int HeroSelect::updateNotify(int type, int result, const void* /*data*/) {
    if (type == kLoginNotifySampleName) {
        takeSampleNames();
        offerNextSample();
    } else if (type == kLoginNotifyPickName && result == kResultNameTaken) {
        showHint(getContentNode(), "用户名已被使用");
    }
    return 0;
}
