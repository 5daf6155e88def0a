// The wheel's picture: built anew from each state that the server sends.
#include <cmath>
#include <numbers>

#include "config/ResPool.h"
#include "config/welfare/RotaryTableRes.h"
#include "framework/GameFont.h"
#include "framework/image/CutImage.h"
#include "model/pool/PropsPool.h"
#include "model/welfare/WelfareInformation.h"
#include "stage/widget/RichText.h"
#include "ui/common/layout/Builders.h"
#include "ui/welfare/RotaryTableLayer.h"
#include "ui/welfare/TableTimeNode.h"

using namespace stage;
using kit::Place;

namespace {

constexpr float kMiddle = kit::kDesignWidth / 2;
constexpr float kLampRadius = 267;
constexpr float kPrizeRadius = 175;

constexpr const char* kTips[] = {
    "温馨提示",
    "1、连续登录天数越多，可免费抽奖次数越多，最高可达4次",
    "2、连续登陆中断的话，会重新从登陆1天开始计算",
    "3、使用幸运符可直接抽奖，无等待时间",
};

// Sine gives x and cosine gives y, so 0 degrees is straight up and angles grow clockwise, as the
// pointer's rotation does. A radius of 175 at 90 degrees is 175 to the right of the centre and
// level with it.
Place onCircle(float radius, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return Place().moved(radius * std::sin(radians), radius * std::cos(radians));
}

void addStatus(Node* frame, const char* before, uint32_t number, const char* after, const Place& place) {
    RichText* line = RichText::create({{before, kGameFont, 24, color::kYellow},
                                       {std::to_string(number), kGameFont, 30, color::kOrange},
                                       {after, kGameFont, 24, color::kYellow}});
    kit::add(frame, line, place);
}

// Hangs the panel with its upper edge at top. The numbers are read from the state once, so they
// change only when the wheel is built again.
void addInformation(Node* wheel, float top) {
    const WelfareInformation& state = *WelfareInformation::getInstance();
    Node* frame = kit::addPicture(wheel, "UIRotaryTable/xinyunzhuanpan_heikuang.png", {kMiddle, top, kAnchorMiddleTop});
    const Place corner = Place::share(0, 1, kAnchorMiddleLeft);
    addStatus(frame, "当前已连续登陆: ", state.getLoginDay(), " 天", corner.moved(20, -30));
    addStatus(frame, "免费次数剩余: ", state.getFreeCount(), " 次",
              Place::share(0.5, 1, kAnchorMiddleLeft).moved(-70, -30));
    addStatus(frame, "明天登录可免费抽奖 ", state.getTomFreeCount(), " 次, 记得要上线哦, 亲 !", corner.moved(20, -60));

    // Counted from the frame's upper edge: the four tips stand at -110, -130, -150 and -170.
    float y = -110;
    for (const char* tip : kTips) {
        kit::addLabel(frame, tip, 18, corner.moved(125, y), color::kOrange);
        y -= 20;
    }
    Node* banner = kit::addPicture(frame, "UIRotaryTable/xingyundachoujiang.png");
    // Placed by its own height: a banner 40 high is put at y 60 in the frame.
    banner->setPositionY(banner->getContentSize().height * 1.5f);
}

}  // namespace

// Replaces the whole wheel. The members that point into the old one are all set again here, the
// lamps and icons by addLampsAndPrizes, and the countdown box, start label and pointer by addHub;
// another such member would have to be renewed here too. Callers stop a spin first, since update
// turns m_pointer and changes the lamps.
void RotaryTableLayer::createTable() {
    if (m_wheel) m_wheel->removeFromParent();
    m_wheel = kit::addGroup(getContentNode(), {0, 0}, {kit::kDesignWidth, kit::kDesignHeight});

    const Node* title =
        kit::addPicture(m_wheel, "UIRotaryTable/xinyunzhuanpan_biaoti.png", {kMiddle, kit::kDesignHeight - 170});
    Node* disc = kit::addCutImage(m_wheel, CutImage::kPrizeWheel);
    const float radius = disc->getContentSize().height / 2;
    // Lets the disc's top overlap the title's lower edge by 15. With that edge at 800 and a radius
    // of 300, the hub is at 515 and the disc reaches up to 815; the information panel then starts
    // at 185, 30 below the disc.
    const float hubY = title->getBoundingBox().getMinY() + 15 - radius;
    // The small shift to the right is the disc's alone; the start button and its pointer stay on
    // kMiddle.
    disc->setPosition(kMiddle + 2.5f, hubY);

    addCorners(disc);
    addLampsAndPrizes(disc);
    addHub(hubY);
    addInformation(m_wheel, hubY - radius - 30);
}

void RotaryTableLayer::addCorners(Node* disc) {
    kit::addButton(disc, "UIRotaryTable/panchacha_N.png", "UIRotaryTable/panchacha_S.png",
                   Place::share(1, 1).moved(-61, -61), [this] { closeTouchEvent(); });
    kit::addButton(disc, "UIRotaryTable/woyaoduihuan_N.png", "UIRotaryTable/woyaoduihuan_S.png",
                   Place::share(1, 0).moved(-70, 40), [this] { exchangeTouchEvent(); });
    kit::addPicture(disc, "UIRotaryTable/xingyunfu.png", Place::share(1, 0).moved(-60, 80));
    // The number of charms is fixed text that no member keeps, so a new count shows only with a
    // new wheel.
    kit::addLabel(disc, std::to_string(PropsPool::getPropsPool()->getPlayerProperty(kPropsLuckCharm)), 18,
                  Place::share(1, 0, kAnchorMiddleLeft).moved(-40, 78));
}

void RotaryTableLayer::addLampsAndPrizes(Node* disc) {
    m_lamps.clear();
    // Sixteen lamps at 22.5 degrees close the circle, with lamp 0 at the top and lamp 4 at the
    // right. lightBright relies on this order, as update divides the pointer's angle by the same
    // step to choose a lamp.
    for (int lamp = 0; lamp < kLampCount; ++lamp) {
        Node* socket = kit::addPicture(disc, "UIRotaryTable/deng_1.png",
                                       onCircle(kLampRadius, kLampAngle * static_cast<float>(lamp)));
        // Only the light is kept, not its socket, so the blinking after a spin leaves the socket
        // in view.
        m_lamps.push_back(kit::addPicture(socket, kLitLamp));
    }

    m_prizeIcons.clear();
    // Slot 0 runs from 0 to 45 degrees, so its icon sits in its middle at 22.5. stoppingAngle
    // counts slots from the same origin.
    float angle = kSlotAngle / 2;
    for (const uint32_t prizeId : WelfareInformation::getInstance()->getItemResIds()) {
        if (const RotaryTableRes* prize = ResPool::getRotaryTableResPool()->getRes(prizeId)) {
            Sprite* icon = kit::addPicture(disc, prize->getImage(), onCircle(kPrizeRadius, angle));
            kit::addLabel(disc, prize->getName(), 16, {icon->getPositionX(), icon->getBoundingBox().getMinY() + 5});
            // Prizes without a record add no icon, so an index in this list need not be the slot's
            // number.
            m_prizeIcons.push_back(icon);
        }
        // Advances for a prize without a record too, which leaves a gap but keeps the others in
        // the slots that the item index counts. If the second is missing, the third still stands
        // at 112.5.
        angle += kSlotAngle;
    }
}

void RotaryTableLayer::addHub(float y) {
    const WelfareInformation& state = *WelfareInformation::getInstance();
    m_countdownBox = kit::addPicture(m_wheel, "UIRotaryTable/xiaoheikuangtishi.png", Place(kMiddle, y - 120).z(2));
    kit::add(m_countdownBox, TableTimeNode::create(state.getFreeSec(), state.getFreeCount()));

    Button* start = kit::addButton(m_wheel, "UIRotaryTable/qiu_N.png", "UIRotaryTable/qiu_S.png", {kMiddle, y});
    // Listens to the touch phases, not just to a tap, because the word on the button changes when
    // a press begins and again when it ends or is cancelled.
    start->addTouchEventListener([this](Widget*, TouchPhase phase) { startTouchEvent(phase); });
    m_startLabel = kit::addPicture(start, kStartWord);

    // The needle stands 70 above the origin of this group, so turning the group swings the needle
    // around the hub.
    m_pointer = kit::addGroup(start, Place());
    kit::addPicture(m_pointer, "UIRotaryTable/zhizheng.png", {0, 70, kAnchorMiddleBottom});
    // update adds to the rotation it finds, so the first spin on each new wheel starts from here,
    // not from where the last one stopped.
    m_pointer->setRotation(1);
}
