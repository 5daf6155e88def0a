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
    m_entries[0].button = addRowButton("UICommonFile/zhujiemian_kaifulibao_N.png",
                                       "UICommonFile/zhujiemian_kaifulibao_S.png", packageTouchEvent);
    m_entries[1].button =
        addRowButton("UICommonFile/zhujiemian_qiandao_N.png", "UICommonFile/zhujiemian_qiandao_N.png", signTouchEvent);
    m_entries[2].button =
        addRowButton("UICommonFile/xingyunzhuanpan_N.png", "UICommonFile/xingyunzhuanpan_S.png", rotaryTouchEvent);
    m_logoButton =
        addRowButton("UICommonFile/icon_logo.png", "UICommonFile/icon_logo.png", [this] { logoTouchEvent(); });
    for (Entry& entry : m_entries) {
        entry.openX = entry.button->getPositionX();
        entry.button->setPosition(m_logoButton->getPosition());
        entry.button->setVisible(false);
    }
    showReminders(true, true, true);
    scheduleUpdate();
    return true;
}

Node* ExtraBar::addRowButton(const std::string& normal, const std::string& pressed, std::function<void()> onTap) {
    Button* button = kit::addButton(this, normal, pressed, {}, std::move(onTap));
    button->setPressedActionEnabled(true);
    button->setPosition(Vec2(m_nextLeft, 0) + button->getContentSize().center());
    m_nextLeft += button->getContentSize().width + kSpacing;
    return button;
}

void ExtraBar::update(float) {
    const WelfareInformation* welfare = WelfareInformation::getInstance();
    if (m_poll.isDue() && welfare) {
        showReminders(welfare->getBeginNotify(), welfare->getSignNotify(), welfare->getLuckyNotyfy());
    }
    if (m_aniRunning) m_aniRunning = !(m_open ? updateOpenAni() : updateCloseAni());
}

void ExtraBar::showReminders(bool package, bool sign, bool rotary) {
    kit::setRedDot(m_entries[0].button, package);
    kit::setRedDot(m_entries[1].button, sign);
    kit::setRedDot(m_entries[2].button, rotary);
    setLogoGlow(package || sign || rotary);
}

void ExtraBar::setLogoGlow(bool shown) {
    if (shown && !m_logoGlow) {
        m_logoGlow = kit::addPicture(this, "UIHallRes/logotexiao.png", kit::Place(m_logoButton->getPosition()).z(-1));
        kit::runLoop(m_logoGlow, kit::fadeOutAndIn(1.5f));
    } else if (!shown && m_logoGlow) {
        removeChild(m_logoGlow);
        m_logoGlow = nullptr;
    }
}

void ExtraBar::logoTouchEvent() {
    if (m_aniRunning) return;
    m_open = !m_open;
    m_aniRunning = true;
    for (const Entry& entry : m_entries) entry.button->setVisible(true);
}

// A button sets out once the one before it has cleared the logo.
bool ExtraBar::updateOpenAni() {
    m_logoButton->setRotation(m_logoButton->getRotation() - kLogoTurn);
    const float limit = m_logoButton->getPositionX() - m_logoButton->getContentSize().width / 2 - kSpacing;
    size_t arrived = 0;
    for (const auto& [button, openX] : m_entries) {
        const float x = std::max(button->getPositionX() - kAniStep, openX);
        button->setPositionX(x);
        if (x == openX) ++arrived;
        if (x >= limit - button->getContentSize().width / 2) break;
    }
    return arrived == m_entries.size();
}

bool ExtraBar::updateCloseAni() {
    m_logoButton->setRotation(m_logoButton->getRotation() + kLogoTurn);
    const float logoX = m_logoButton->getPositionX();
    size_t arrived = 0;
    for (const Entry& entry : m_entries) {
        const float x = std::min(entry.button->getPositionX() + kAniStep, logoX);
        entry.button->setPositionX(x);
        if (x < logoX) continue;
        entry.button->setVisible(false);
        ++arrived;
    }
    return arrived == m_entries.size();
}
