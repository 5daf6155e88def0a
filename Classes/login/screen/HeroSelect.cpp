#include "login/screen/HeroSelect.h"

#include <array>

#include "login/LoginControl.h"
#include "login/screen/HeroSelectNode.h"
#include "login/screen/LoginParts.h"

using namespace stage;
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
    m_description = put(getContentNode(), Node::create(), {0, 280});
    addCarousel();
    addTouchArea();
    setTag(LoginControl::kTagHeroSelect);
    return true;
}

void HeroSelect::addBackdrop() {
    addTiles(getBgNode(), CutImage::kLoginBackdrop);
    hangPicture(getContentNode(), kLogoPicture, -kLogoOverhang);
    hangPicture(getContentNode(), kBatPicture, 0);
    put(getContentNode(), picture("UILogin/dengrujiemian2_zhezhaoceng.png"), kCentre);
    hangPicture(getContentNode(), "UILogin/dengrujiemian2_shanglan.png", 70);
}

int HeroSelect::getHeroIndex() const {
    return m_focusedItem->getTag() - 1;
}

void HeroSelect::showHeroDescript() {
    hideHeroDescript();
    Label* story = text(LoginControl::getHeroDescription(getHeroIndex()), 20);
    story->setMaxLineWidth(503);
    story->setColor({219, 201, 164});
    put(m_description, story, {kWidth / 2, heightOf(story) / 2});

    const float nameBottom = heightOf(story) + 15;
    Sprite* name = picture(kNamePictures[getHeroIndex()]);
    put(m_description, name, {kWidth / 2, nameBottom + heightOf(name) / 2});
    m_description->setContentSize({kWidth, nameBottom + heightOf(name)});
}

void HeroSelect::hideHeroDescript() {
    m_description->removeAllChildren();
}

int HeroSelect::updateNotify(int type, int result, const void* /*data*/) {
    if (type == kLoginNotifySampleName) {
        takeSampleNames();
        offerNextSample();
    } else if (type == kLoginNotifyPickName && result == kResultNameTaken) {
        showHint(this, "用户名已被使用");
    }
    return 0;
}
