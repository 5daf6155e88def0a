// The login panel and the registration panel, which fly in from the top right corner and back out to it.
#include "framework/widget/RZUIFactory.h"
#include "login/screen/LoginLayer.h"
#include "login/screen/LoginParts.h"
#include "stage/action/Callback.h"
#include "stage/action/Composites.h"
#include "stage/action/Tweens.h"
#include "stage/widget/Button.h"

using namespace stage;
using namespace kit;
using namespace login;

namespace {

constexpr float kLeftMargin = 90;
constexpr float kRowGap = 15;
constexpr float kHalfButtonGap = 35;
constexpr float kTabCaptionInset = 14;

constexpr Vec2 kCorner{kDesignWidth - 50, kDesignHeight - 50};
constexpr Vec2 kPanelPosition{kDesignWidth / 2, 852};
constexpr float kCornerScale = 0.1f;
constexpr float kFlightSeconds = 0.5f;

constexpr const char* kAccountCaption = "UILogin/tianxie_zhanghao.png";
constexpr const char* kPasswordCaption = "UILogin/tianxie_mima.png";
constexpr const char* kRegisterWord = "UILogin/xiaoanniu_zhuce.png";

// The values serve as signs: they put a button to the left or right of the frame's middle.
enum Side : int { kLeft = -1, kRight = 1 };

Action* flightTo(const Vec2& position, float scale) {
    return Spawn::create(MoveTo::create(kFlightSeconds, position), ScaleTo::create(kFlightSeconds, scale));
}

// Scale and position are set before the flight starts, so that it sets out from the corner at a
// tenth of full size.
void flyIn(Node* panel) {
    panel->setScale(kCornerScale);
    panel->setPosition(kCorner);
    panel->runAction(flightTo(kPanelPosition, 1));
}

void flyOut(Node* panel, std::function<void()> onArrival) {
    // The buttons work in flight, and a second tap must not build the other panel twice.
    panel->stopAllActions();
    // The callback stands last in the sequence, so the panel is emptied only after it has reached
    // the corner.
    panel->runAction(Sequence::create(flightTo(kCorner, kCornerScale), Callback::create(std::move(onArrival))));
}

Button* addPairedButton(Node* frame, const char* wordPicture, Side side, float top) {
    Button* button = RZUIFactory::createGnlBTN(2, "", wordPicture);
    // In a frame 600 wide, buttons 200 wide are centred at 165 and 435, which leaves twice
    // kHalfButtonGap, 70, between them.
    const float x = widthOf(frame) / 2 + static_cast<int>(side) * (kHalfButtonGap + widthOf(button) / 2);
    return add(frame, button, {x, top - heightOf(button) / 2});
}

// The button's upper edge lies at top, so a negative value hangs it below the frame.
Button* hangButton(Node* frame, Button* button, float top) {
    return add(frame, button, {widthOf(frame) / 2, top - heightOf(button) / 2});
}

// One picture serves both sides, mirrored for the right. The anchors make the tabs meet at the
// middle of the frame's upper edge.
Button* addTab(Node* frame, Side side) {
    Button* tab = Button::create("UILogin/jiananniu2.png", "UILogin/jiananniu2.png", "UILogin/jiananniu1.png");
    tab->setFlippedX(side == kRight);
    return add(frame, tab, Place::share(0.5, 1, side == kLeft ? kAnchorMiddleRight : kAnchorMiddleLeft));
}

// The caption keeps close to the middle of the panel, where the two tabs meet.
void dressTab(Button* tab, Side side, bool isSelected, const char* caption) {
    tab->setBright(isSelected);
    // The selected tab takes no touches, so only the other one can be tapped.
    tab->setTouchEnabled(!isSelected);
    // Otherwise the captions would pile up with each change of tab.
    tab->removeAllChildren();
    const float x = side == kLeft ? widthOf(tab) - kTabCaptionInset : kTabCaptionInset;
    addPicture(tab, caption, {x, heightOf(tab) / 2, tab->getAnchorPoint()});
}

}  // namespace

// The box is also entered in m_boxes, where editBoxReturn and clearBoxes look for it. If it can't
// be made, the entry stays null and the height counts as 0, so the rows below move up.
float LoginLayer::addBox(Node* frame, KTAG_EDITBOX box, const char* placeholder, float x, float y) {
    const bool isSecret = box != kLoginAccount && box != kRegisterAccount;
    const auto create = isSecret ? RZUIFactory::createEditBoxInPassWord : RZUIFactory::createEditBoxInCommon;
    EditBox* field = m_boxes[box] = create("UILogin/ziliaotianxietiao.png");
    if (!field) return 0;
    field->setPlaceHolder(placeholder);
    field->setDelegate(this);
    return heightOf(add(frame, field, {x + widthOf(field) / 2, y}));
}

void LoginLayer::createLoginInterface() {
    Sprite* frame = addFrame(m_loginPanel, "UILogin/tongyongxiaokuang_2.png");
    addTitle(frame, "UILogin/biaoti_zhanghaodenglu.png");

    // From here y walks down the frame. At a height of 500 the first row is at 350; with boxes 50
    // high the second is at 285, and the buttons have their upper edge at 235.
    float y = heightOf(frame) / 10 * 7;
    const Sprite* caption = addPicture(frame, kAccountCaption, {kLeftMargin, y, kAnchorMiddleLeft});
    const float boxLeft = kLeftMargin + widthOf(caption) + 30;
    y -= addBox(frame, kLoginAccount, "输入账号", boxLeft, y) + kRowGap;
    addPicture(frame, kPasswordCaption, {kLeftMargin, y, kAnchorMiddleLeft});
    y -= addBox(frame, kLoginPassword, "输入密码", boxLeft, y);

    addPairedButton(frame, kRegisterWord, kLeft, y)->onTap([this] { registerBTNTouchEvent(); });
    Button* loginButton = addPairedButton(frame, "UILogin/xiaoanniu_denglu.png", kRight, y);
    loginButton->onTap([this] { loginBTNTouchEvent(); });

    // The login server offers nothing for these two to do.
    Button* forgotten = Button::create("UILogin/wangjimima.png", "UILogin/wangjimima.png");
    hangButton(frame, forgotten, y - heightOf(loginButton) - kRowGap)->setPressedActionEnabled(true);
    hangButton(frame, Button::create("UILogin/kuaisudenglu_N.png", "UILogin/kuaisudenglu_S.png"), -30);
    flyIn(m_loginPanel);
}

void LoginLayer::createRegisterInterface() {
    Sprite* frame = addFrame(m_registerPanel, "UILogin/tongyongkuang8.png");
    addRegisterTabs(frame);

    // The boxes line up behind the widest caption.
    Sprite* confirmation = makePicture("UILogin/tianxie_querenmima.png");
    // These captions are centred on the margin, unlike those of the login panel, so only half the
    // width counts: a caption 120 wide puts the boxes at 160.
    const float boxLeft = kLeftMargin + widthOf(confirmation) / 2 + 10;
    float y = heightOf(frame) / 5 * 4;
    addPicture(frame, kAccountCaption, {kLeftMargin, y});
    y -= addBox(frame, kRegisterAccount, "输入账号", boxLeft, y) + kRowGap;
    addPicture(frame, kPasswordCaption, {kLeftMargin, y});
    y -= addBox(frame, kRegisterPassword, "输入密码", boxLeft, y) + kRowGap;
    // Made early for its width, the caption joins the frame only now that its row is known.
    add(frame, confirmation, {kLeftMargin, y});
    y -= addBox(frame, kRegisterConfirmation, "确认密码", boxLeft, y);

    addPairedButton(frame, kRegisterWord, kLeft, y)->onTap([this] { completeBTNTouchEvent(); });
    addPairedButton(frame, "UILogin/xiaoanniu_fanhui.png", kRight, y)->onTap([this] { returnBTNTouchEvent(); });
    flyIn(m_registerPanel);
}

void LoginLayer::addRegisterTabs(Node* frame) {
    m_phoneTab = addTab(frame, kLeft);
    m_phoneTab->onTap([this] { phoneRegisTouchEvent(); });
    m_emailTab = addTab(frame, kRight);
    m_emailTab->onTap([this] { emailRegisTouchEvent(); });
    // This dresses both tabs, so it must wait until both exist.
    selectRegisterTab(false);
}

// Only the look changes: both kinds of account are registered in the same way.
void LoginLayer::selectRegisterTab(bool byPhone) {
    dressTab(m_phoneTab, kLeft, byPhone, byPhone ? "UILogin/shoujihaozhuce_S.png" : "UILogin/shoujihaozhuce_D.png");
    dressTab(m_emailTab, kRight, !byPhone, byPhone ? "UILogin/youxiangzhuce_D.png" : "UILogin/youxiangzhuce_S.png");
}

void LoginLayer::registerBTNTouchEvent() {
    flyOut(m_loginPanel, [this] { removeLoginInterface(); });
}

void LoginLayer::returnBTNTouchEvent() {
    flyOut(m_registerPanel, [this] { removeRegisterInterface(); });
}

// Runs when the login panel has reached the corner. The texts in m_texts survive the change of
// panels, though new boxes aren't filled from them.
void LoginLayer::removeLoginInterface() {
    m_loginPanel->removeAllChildren();
    // The boxes went with the panel. The next panel fills only its own entries, so the old
    // pointers must be cleared first.
    m_boxes = {};
    createRegisterInterface();
}

void LoginLayer::removeRegisterInterface() {
    m_registerPanel->removeAllChildren();
    m_boxes = {};
    // Both tabs were children of the frame that has just been removed.
    m_phoneTab = m_emailTab = nullptr;
    createLoginInterface();
}
