/*
 * Runs a row of buttons that folds away behind the logo. A tap on the logo flips m_open and starts
 * a slide, which update carries on frame by frame until every button has arrived; m_aniRunning is
 * true only meanwhile. The same update polls the welfare data for the red dots and the logo's
 * glow. init lays the row out open, remembers those places as the targets of the slide, and then
 * stacks the buttons on the logo.
 */
#include "ui/hall/bars/ExtraBar.h"

#include <algorithm>

#include "control/GameControl.h"
#include "control/game/Shortcuts.h"
#include "model/welfare/WelfareInformation.h"
#include "ui/common/effect/Loops.h"
#include "ui/common/layout/Builders.h"
#include "ui/common/widget/RedDot.h"

using namespace stage;
using shortcuts::game;

namespace {

constexpr float kSpacing = 10;
// Both for one frame of a slide.
constexpr float kAniStep = 40;
// Subtracted while the row opens and added while it closes, so the logo spins the opposite way.
constexpr float kLogoTurn = 72;

void packageTouchEvent() {
    game().switchToBeginPresentLayer();
}

void signTouchEvent() {
    game().loadSignInLayer();
}

void rotaryTouchEvent() {
    game().loadRotaryTableLayer();
}

}  // namespace

bool ExtraBar::init() {
    m_packageButton = addRowButton("UICommonFile/zhujiemian_kaifulibao_N.png",
                                   "UICommonFile/zhujiemian_kaifulibao_S.png", packageTouchEvent);
    m_signButton =
        addRowButton("UICommonFile/zhujiemian_qiandao_N.png", "UICommonFile/zhujiemian_qiandao_N.png", signTouchEvent);
    m_rotaryButton =
        addRowButton("UICommonFile/xingyunzhuanpan_N.png", "UICommonFile/xingyunzhuanpan_S.png", rotaryTouchEvent);
    // Added last, which puts the logo at the right end; the others open to its left.
    m_logoButton =
        addRowButton("UICommonFile/icon_logo.png", "UICommonFile/icon_logo.png", [this] { logoTouchEvent(); });
    const auto buttons = getRowButtons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Must be read before the next line moves the button, as slideOut has no other record of
        // where it belongs.
        m_openX[i] = buttons[i]->getPositionX();
        buttons[i]->setPosition(m_logoButton->getPosition());
        buttons[i]->setVisible(false);
    }
    // Until the first poll, which comes with the first frame.
    setLogoNewRemind();
    setPackageNewRemind();
    setSignNewRemind();
    setRotaryNewRemind();
    scheduleUpdate();
    return true;
}

Node* ExtraBar::addRowButton(const std::string& normal, const std::string& pressed, std::function<void()> onTap) {
    Button* button = kit::addButton(this, normal, pressed, {}, std::move(onTap));
    button->setPressedActionEnabled(true);
    // Positions are centres: a button 80 wide at left edge 0 gets x 40, and the next one starts at
    // 90.
    button->setPosition(Vec2(m_nextLeft, 0) + button->getContentSize().center());
    m_nextLeft += button->getContentSize().width + kSpacing;
    return button;
}

void ExtraBar::update(float) {
    if (m_poll.isDue()) pollReminders();
    if (m_aniRunning && (m_open ? slideOut() : slideBack())) stopAni();
}

void ExtraBar::pollReminders() {
    const WelfareInformation* welfare = WelfareInformation::getInstance();
    // Without welfare data the dots stay as they are, which at the start means all lit.
    if (!welfare) return;
    const bool package = welfare->getBeginNotify();
    const bool sign = welfare->getSignNotify();
    const bool rotary = welfare->getLuckyNotyfy();
    package ? setPackageNewRemind() : reSetPackageNewRemind();
    sign ? setSignNewRemind() : reSetSignNewRemind();
    rotary ? setRotaryNewRemind() : reSetRotaryNewRemind();
    package || sign || rotary ? setLogoNewRemind() : reSetLogoNewRemind();
}

void ExtraBar::setPackageNewRemind() {
    kit::setRedDot(m_packageButton, true);
}

void ExtraBar::reSetPackageNewRemind() {
    kit::setRedDot(m_packageButton, false);
}

void ExtraBar::setSignNewRemind() {
    kit::setRedDot(m_signButton, true);
}

void ExtraBar::reSetSignNewRemind() {
    kit::setRedDot(m_signButton, false);
}

void ExtraBar::setRotaryNewRemind() {
    kit::setRedDot(m_rotaryButton, true);
}

void ExtraBar::reSetRotaryNewRemind() {
    kit::setRedDot(m_rotaryButton, false);
}

void ExtraBar::setLogoNewRemind() {
    // Polls repeat the call while a reminder lasts; without this check each would add another
    // glow.
    if (m_logoGlow) return;
    m_logoGlow = kit::addPicture(this, "UIHallRes/logotexiao.png", kit::Place(m_logoButton->getPosition()).z(-1));
    kit::runLoop(m_logoGlow, kit::fadeOutAndIn(1.5f));
}

void ExtraBar::reSetLogoNewRemind() {
    if (!m_logoGlow) return;
    removeChild(m_logoGlow);
    // Must be cleared, or the next reminder would take the removed picture for a running glow.
    m_logoGlow = nullptr;
}

void ExtraBar::logoTouchEvent() {
    // Taps during a slide are ignored, so each slide starts from a row that is fully open or fully
    // closed.
    if (m_aniRunning) return;
    m_open = !m_open;
    startAni();
}

void ExtraBar::startAni() {
    m_aniRunning = true;
    // Needed for opening, as closed buttons are hidden; updateCloseAni hides them again.
    for (Node* button : getRowButtons()) button->setVisible(true);
}

void ExtraBar::stopAni() {
    m_aniRunning = false;
}

// A button sets out once the one before it has cleared the logo.
bool ExtraBar::slideOut() {
    m_logoButton->setRotation(m_logoButton->getRotation() - kLogoTurn);
    // For a logo at 300 and 80 wide the limit is 250. A button 80 wide must then get below 210
    // before the next one moves: from 300 it goes to 260, 220 and 180, and the next sets out in
    // that third frame.
    const float limit = m_logoButton->getPositionX() - m_logoButton->getContentSize().width / 2 - kSpacing;
    const auto buttons = getRowButtons();
    size_t arrived = 0;
    for (size_t i = 0; i < buttons.size(); ++i) {
        // The clamp lands exactly on the stored target, which makes the comparison by equality
        // below reliable.
        const float x = std::max(buttons[i]->getPositionX() - kAniStep, m_openX[i]);
        buttons[i]->setPositionX(x);
        if (x == m_openX[i]) ++arrived;
        // Has to follow the count. The button beside the logo rests right at this bound, so the
        // loop stops there even when it has arrived; it must therefore be the last in
        // getRowButtons.
        if (x >= limit - buttons[i]->getContentSize().width / 2) break;
    }
    return arrived == buttons.size();
}

bool ExtraBar::slideBack() {
    m_logoButton->setRotation(m_logoButton->getRotation() + kLogoTurn);
    size_t arrived = 0;
    // Unlike in opening, all buttons move at once. One that is already home stays clamped and
    // counts again in each frame.
    for (Node* button : getRowButtons()) arrived += updateCloseAni(button) ? 1 : 0;
    return arrived == getRowButtons().size();
}

bool ExtraBar::updateCloseAni(Node* button) {
    const float logoX = m_logoButton->getPositionX();
    // Clamped so that no button passes the logo; on reaching it the button is hidden.
    const float x = std::min(button->getPositionX() + kAniStep, logoX);
    button->setPositionX(x);
    if (x < logoX) return false;
    button->setVisible(false);
    return true;
}
