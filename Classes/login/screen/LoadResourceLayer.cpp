/*
 * Plays the opening logo if asked to, then shows the backdrop with a login button and starts the
 * platform login. With a logo, init only schedules updates; update waits for the second frame and
 * calls playLogo, whose timer leads to loadConnet. Without one, init calls loadConnet at once. The
 * button repeats the login that loadConnet has already started.
 */
#include "login/screen/LoadResourceLayer.h"

#include "login/LoginControl.h"
#include "login/platform/GameSdk.h"
#include "login/screen/LoginParts.h"
#include "stage/action/Tweens.h"
#include "stage/base/Log.h"
#include "stage/scene/ColorLayer.h"
#include "stage/widget/Button.h"

using namespace stage;
using namespace kit;
using namespace login;

namespace {

// The first frame carries all the time that the launch took, which would swallow the fade.
constexpr int kLogoFrame = 2;
constexpr float kFadeSeconds = 2;
constexpr float kRestSeconds = 1;
constexpr float kButtonMargin = 40;
constexpr int kButtonZOrder = 30;
constexpr const char* kButtonPicture = "UICommonFile/dengrujiemian1_kuang2.png";

}  // namespace

bool LoadResourceLayer::init() {
    if (!RZDrawLayer::init()) return false;
    setTag(LoginControl::kTagStartScreen);
    if (m_showsLogo) {
        scheduleUpdate();
    } else {
        loadConnet(nullptr);
    }
    return true;
}

void LoadResourceLayer::update(float /*dt*/) {
    if (++m_frame < kLogoFrame) return;
    // Without this, each later frame would add another logo and start another timer.
    unscheduleUpdate();
    playLogo();
}

void LoadResourceLayer::playLogo() {
    add(getBgNode(), ColorLayer::create(color::kWhite, kDesignWidth, kDesignHeight), {kDesignCenter, kAnchorMiddle});

    Sprite* logo = addPicture(getContentNode(), "UILogin/kaichanglogo.png", kDesignCenter);
    logo->setOpacity(0);
    logo->runAction(FadeIn::create(kFadeSeconds));
    // The fade takes 2 seconds and the rest 1, so loadConnet runs 3 seconds after the logo
    // appears.
    runAfter(this, kFadeSeconds + kRestSeconds, [this, logo] { loadConnet(logo); });
}

void LoadResourceLayer::loadConnet(Node* logo) {
    if (logo) logo->removeFromParent();
    addCutImage(getBgNode(), CutImage::kLoginBackdrop, kDesignCenter);

    const Place corner = Place::inside(kAnchorTopRight).moved(-kButtonMargin, -kButtonMargin).z(kButtonZOrder);
    Button* button = addButton(getContentNode(), kButtonPicture, kButtonPicture, corner);
    addLabel(button, "账号登录", 20, {}, {174, 168, 116});
    button->addTouchEventListener(loginTouchEvent);

    GameSdk::login();
}

// The listener hears of the other phases of a touch too, so only its end starts a login.
void LoadResourceLayer::loginTouchEvent(Ref* /*sender*/, TouchPhase phase) {
    stage::log("%d", static_cast<int>(phase));
    if (phase == TouchPhase::Ended) GameSdk::login();
}
