/*
 * Shows one zone above a start button, and on request a panel that lists the zones. init builds
 * the menu for the last zone but keeps it disabled; a second later the notice appears, and
 * confirming it enables the menu. Tapping the zone opens the panel and empties the menu, which
 * createMenu rebuilds for the row chosen. The start button asks to enter the zone, and
 * updateNotify either goes on to the hero screen or gives the menu back after a failure.
 */
#include "login/screen/SelectServerLayer.h"

#include <array>
#include <utility>

#include "config/device/DeviceInfo.h"
#include "framework/widget/RZSpriteBTN.h"
#include "framework/widget/RZUIFactory.h"
#include "login/LoginControl.h"
#include "login/screen/BulletinList.h"
#include "login/screen/LoginParts.h"
#include "stage/action/Callback.h"
#include "stage/action/Composites.h"
#include "stage/action/Eases.h"
#include "stage/action/Tweens.h"
#include "stage/base/Log.h"
#include "stage/scene/ParticleSystem.h"
#include "stage/widget/Button.h"
#include "stage/widget/ListView.h"

using namespace stage;
using namespace kit;
using namespace login;

namespace {

enum Tag : int { kTagBulletin = 96, kTagNoticeShade = 98, kTagPartButton = 99, kTagStartButton = 100 };
enum ZOrder : int {
    kZGlow = -1,
    kZBackdrop = 20,
    kZLogo = 20,
    kZShade = 21,
    kZBat = 21,
    kZAccount = 30,
    kZPanel = 100
};

constexpr float kNoticeDelay = 1;
constexpr float kStartScale = 0.1f;
constexpr float kNameFontSize = 24;
constexpr float kButtonMargin = 10;

// By the zone's status: normal, full, under maintenance, new.
constexpr std::array kStatusPictures = {"UILogin/zhengchang_wenzi.png", "UILogin/baomantishi.png",
                                        "UILogin/weihu_wenzi.png", "UILogin/xinfu_wenzi.png"};

// Null for a status that has no picture.
Sprite* createStatusMark(int part) {
    // As an unsigned number a negative status would be huge, so one comparison refuses values on
    // both sides of the table.
    const auto status = static_cast<size_t>(LoginControl::getPartInfoStatus(part));
    return status < kStatusPictures.size() ? makePicture(kStatusPictures[status]) : nullptr;
}

void addPartRow(Node* frame, int part) {
    constexpr float kGap = 20;
    const float height = heightOf(frame);
    Node* row = addGroup(frame, Place::inside(kAnchorMiddle));
    const std::array<Node*, 3> pieces = {addLabel(row, LoginControl::getPartInfoName(part), kNameFontSize),
                                         add(row, createStatusMark(part)),
                                         addPicture(row, "UILogin/dianjixuanqu_wenzi.png")};
    // Pieces 100, 40 and 80 wide are centred at 50, 140 and 220, and the row is 260 wide. Without
    // the status mark the row closes up to 200.
    float x = 0;
    for (Node* piece : pieces) {
        if (!piece) continue;
        piece->setPosition(x + widthOf(piece) / 2, height / 2);
        x += widthOf(piece) + kGap;
    }
    // The last gap is taken off again. The row gets its size only here, which centres it on the
    // frame by its middle anchor.
    row->setContentSize({x - kGap, height});
}

Button* addFootButton(Node* panel, const std::string& wordPicture) {
    Button* button = RZUIFactory::createGnlBTN(1, "", wordPicture);
    return add(panel, button, {widthOf(panel) / 2, heightOf(button) / 2 + kButtonMargin});
}

// Gives -1 when there are no zones, and the loop that fills the panel then adds no row.
int lastPart() {
    return LoginControl::getPartInfoCount() - 1;
}

}  // namespace

bool SelectServerLayer::init() {
    if (!RZDrawLayer::init()) return false;
    m_partMenu = addGroup(getContentNode(), {kDesignWidth / 2, 85, kAnchorMiddleBottom});
    m_panelHolder = addGroup(getContentNode(), Place(kDesignCenter, kAnchorMiddle).z(kZPanel));
    addBulletin();
    addCutImage(getBgNode(), CutImage::kLoginBackdrop, Place(kDesignCenter).z(kZBackdrop));
    dropLogo();
    addAccountAndVersion();

    createMenu(lastPart());
    // This finds the controls by their tags, so it must follow createMenu. They stay disabled
    // until the notice is confirmed.
    setServerNodeEnable(false);
    runAfter(this, kNoticeDelay, [this] {
        showTableAround();
        showBulletin();
    });
    setTag(LoginControl::kTagServerList);
    return true;
}

void SelectServerLayer::dropLogo() {
    Sprite* logo = hangPicture(getContentNode(), kLogoPicture, -kLogoOverhang, kZLogo);
    const Vec2 restingPlace = logo->getPosition();
    // hangPicture has set the resting place; now the logo starts with its lower edge at the top of
    // the screen and drops from there.
    logo->setPositionY(kDesignHeight + heightOf(logo) / 2);
    logo->runAction(EaseElasticOut::create(MoveTo::create(2.5f, restingPlace), 0.8f));
}

void SelectServerLayer::addAccountAndVersion() {
    const Place corner = Place::inside(kAnchorTopLeft).moved(15, -30).z(kZAccount);
    Sprite* frame = addPicture(getContentNode(), "UILogin/dengrujiemian1_kuang1.png", corner);
    addLabel(frame, LoginControl::getAccount(), 20);

    addLabel(getContentNode(), DeviceInfo::getDeviceInfo()->getVersionInfo(), 20, Place::inside(kAnchorBottomLeft));
}

void SelectServerLayer::showTableAround() {
    Sprite* bat = hangPicture(getContentNode(), kBatPicture, 0);
    bat->setOpacity(1);
    bat->setScale(kStartScale);
    // The bat grows behind the logo, whose order is 20, and comes in front of it at 21 once it has
    // its full size.
    bat->runAction(Sequence::create(Spawn::create(ScaleTo::create(1, 1), FadeIn::create(1)),
                                    Callback::create([bat] { bat->setLocalZOrder(kZBat); })));

    Sprite* glow = hangPicture(getContentNode(), "UILogin/dengrujiemian1_faguangyuan.png", 0, kZGlow);
    glow->setOpacity(1);
    glow->runAction(FadeIn::create(2));

    // The sparks are an extra: if their file can't be loaded, the screen does without them.
    if (ParticleSystem* sparks = ParticleSystem::create("UILogin/point.plist")) {
        add(getContentNode(), sparks, Place(widthOf(glow) / 2, glow->getPositionY() + 50).z(kZGlow));
    }
}

// The notice is built at once but stays hidden and small until showBulletin. Its holder takes the
// list's size, by which addFootButton later places the button.
void SelectServerLayer::addBulletin() {
    m_noticeHolder = addGroup(getContentNode(), {kDesignCenter, kAnchorMiddle});
    BulletinList* bulletin = BulletinList::create();
    m_noticeHolder->addChild(bulletin, 0, kTagBulletin);
    m_noticeHolder->setContentSize(bulletin->getContentSize());
    m_noticeHolder->setVisible(false);
    m_noticeHolder->setScale(kStartScale);
}

void SelectServerLayer::showBulletin() {
    addCutImage(getBgNode(), CutImage::kScreenCover, Place(kDesignCenter).z(kZShade))->setTag(kTagNoticeShade);
    addFootButton(m_noticeHolder, "UIButtonLabel/anniuwenzi_queding.png")->onTap([this] { cancleBtTouchEvent(); });
    m_noticeHolder->setVisible(true);
    m_noticeHolder->runAction(ScaleTo::create(0.5f, 1));
}

void SelectServerLayer::cancleBtTouchEvent() {
    setServerNodeEnable(true);
    m_noticeHolder->removeAllChildren();
    getBgNode()->removeChildByTag(kTagNoticeShade);
}

// Builds the menu afresh for the zone at this index, so both controls come back enabled whatever
// their state was before.
void SelectServerLayer::createMenu(int index) {
    setPickNum(index);
    m_partMenu->removeAllChildren();

    // With a start button 100 high the frame begins at 140, and a frame 60 high makes the menu 200
    // high. Without the button the frame begins at 40.
    float frameBottom = 40;
    if (RZSpriteBTN* start = createStartButton()) {
        add(m_partMenu, start, {kDesignWidth / 2, heightOf(start) / 2})->setTag(kTagStartButton);
        start->onTap([this] { newgameTouchEvent(); });
        frameBottom += heightOf(start);
    }

    Sprite* frame = makePicture("UICommonFile/xuanqukuang.png");
    add(m_partMenu, frame, {kDesignWidth / 2, frameBottom + heightOf(frame) / 2});
    addPartRow(frame, index);
    m_partMenu->setContentSize({kDesignWidth, frameBottom + heightOf(frame)});

    // A button without a picture lies over the middle of the frame and takes the taps for it,
    // across 80 percent of its width.
    Button* partButton = add(m_partMenu, Button::create(), frame->getPosition());
    partButton->setScale9Enabled(true);
    partButton->setContentSize({0.8f * widthOf(frame), heightOf(frame)});
    partButton->setTag(kTagPartButton);
    partButton->onTap([this] { serverTouchEvent(); });

    // Not at once: the tap that chose the zone is still being handled inside the panel.
    if (std::exchange(m_closesPanel, false)) runAction(Callback::create([this] { removeTableViewCallback(); }));
    stage::log("selecservernum = %d", m_chosenPart);
}

// Either control may be absent, as the menu is empty while the panel is open; an absent one is
// passed over.
void SelectServerLayer::setServerNodeEnable(bool enabled) {
    if (auto* start = m_partMenu->getChildByTag<RZSpriteBTN>(kTagStartButton)) start->setBTNtouchEnable(enabled);
    if (auto* partButton = m_partMenu->getChildByTag<Button>(kTagPartButton)) partButton->setTouchEnabled(enabled);
}

void SelectServerLayer::newgameTouchEvent() {
    LoginControl::connectPartServer(m_chosenPart);
    LoginControl::enterPartServer();
    // Remembers that an entry is under way, so that updateNotify enables the controls again if it
    // fails. Until then the start button stays disabled against a second tap.
    m_isEntering = true;
    m_partMenu->getChildByTag<RZSpriteBTN>(kTagStartButton)->setBTNtouchEnable(false);
}

void SelectServerLayer::serverTouchEvent() {
    m_panelHolder->removeAllChildren();
    Node* shade = addCutImage(m_panelHolder, CutImage::kScreenCover, kDesignCenter);
    Sprite* panel = addFrame(m_panelHolder, "UILogin/tongyongdakuang1.png");
    // addFrame has just given the holder the size of the panel, so the shade is centred anew to
    // lie around it.
    shade->setPosition(middleOf(panel));
    addTitle(panel, "UILogin/biaoti_suoyoufuwuqi.png", -5);

    Button* back = addFootButton(panel, "UIButtonLabel/xiaoanniu_fanhui.png");
    back->onTap([this] { serverBackTouchEvent(); });

    ListView* list = createList({0.7f * widthOf(panel), 0.73f * heightOf(panel)}, 5);
    // The list stands just above the back button: with that button 80 high and centred at 50, it
    // begins at 100.
    add(m_panelHolder, list, {70, back->getPositionY() + heightOf(back) / 2 + kButtonMargin});
    // Counting down puts the last zone at the top of the list.
    for (int index = lastPart(); index >= 0; --index) list->pushBackCustomItem(createPartBar(index));

    // Nothing of the menu can be tapped while the panel is open, and createMenu brings it back.
    m_partMenu->removeAllChildren();
}

Widget* SelectServerLayer::createPartBar(int index) {
    Button* button = Button::create(kBarPicture, "UILogin/fuwuqitiao_S.png");
    // The highlight marks the zone that is chosen at present.
    button->setHighlighted(index == m_chosenPart);
    button->onTap([this, index] { serverSelectTouchEvent(index); });

    const Size size = button->getContentSize();
    Layout* bar = Layout::create(size);
    bar->setTouchEnabled(true);
    add(bar, button, size.center());

    addLabel(bar, LoginControl::getPartInfoName(index), kNameFontSize, Place::share(0.1, 0.5, kAnchorMiddleLeft));
    add(bar, createStatusMark(index), Place::share(0.75, 0.5, kAnchorMiddleLeft));
    return bar;
}

void SelectServerLayer::serverSelectTouchEvent(int index) {
    setHaveView(true);
    createMenu(index);
}

// Going back counts as choosing the last zone, whichever was chosen before.
void SelectServerLayer::serverBackTouchEvent() {
    serverSelectTouchEvent(lastPart());
}

void SelectServerLayer::removeTableViewCallback() {
    m_panelHolder->removeAllChildren();
}

// For a successful entry, data must point to a uint32_t; if that is 0, nothing happens. A failed
// entry enables the controls only if m_isEntering was set, and clears it, so a failure that no tap
// on start led to can't enable them while the notice is open.
int SelectServerLayer::updateNotify(int type, int result, const void* data) {
    if (type == kLoginNotifyLogin) {
        LoginControl::getControl()->switchToSelectServerLayer();
    } else if (type == kLoginNotifyEnterPart && result == 0 && *static_cast<const uint32_t*>(data) != 0) {
        LoginControl::getControl()->switchToHeroSelectLayer();
    } else if (type == kLoginNotifyEnterPart && result != 0 && std::exchange(m_isEntering, false)) {
        // The player is still here, and the start button is his only way on.
        setServerNodeEnable(true);
    } else if (type == kLoginNotifyLogout && result == 0) {
        LoginControl::autoLoginAccount();
    }
    return 0;
}
