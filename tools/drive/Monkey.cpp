#include "tools/drive/Monkey.h"

#include <cstdio>

#include "config/device/LaunchSettings.h"
#include "control/GameControl.h"
#include "control/game/ServerErrorCode.h"
#include "control/protocol/CommandCode.h"
#include "login/LoginControl.h"
#include "login/resource/ResControl.h"
#include "model/progress/GuideManage.h"
#include "stage/app/Director.h"
#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/input/TextInput.h"
#include "stage/input/TouchDispatcher.h"
#include "stage/render/Image.h"
#include "stage/widget/Widget.h"
#include "tools/drive/Failure.h"
#include "tools/drive/Session.h"
#include "tools/drive/Target.h"
#include "ui/common/guide/GuideOverlay.h"

namespace drive {

using namespace stage;

namespace {

// Of up to this many spots, the one touched least is taken.
constexpr int kSpotsCompared = 8;
constexpr int kMostDraws = 40;

const std::string kTexts[] = {"猴子",
                              "welcome",
                              "100011",
                              "hh100002",
                              "\b\b\b\b\b\b\b\b\b\b\b\b",
                              " ",
                              "%s%n'\"\\",
                              "😀\n",
                              "99999999999",
                              "-1",
                              "很长很长很长很长很长很长很长很长很长很长很长很长的一句话"};

// The requests of a player's own doing, and a few of those that load his state.
constexpr std::pair<int, int> kRequestRanges[] = {{kCmdHeroUpgrade, kCmdExchangeCode},
                                                  {kCmdSignName, kCmdGetPickNameExp},
                                                  {kCmdLineup, kCmdLineupLearn},
                                                  {kCmdGetFriendList, kCmdFriendAwardObtain},
                                                  {kCmdGetStrengthMail, kCmdDeleteSystemMail},
                                                  {kCmdGetSignInfor, kCmdReceiveRotaryItem},
                                                  {kCmdGetDailyMission, kCmdMissionObtain}};
// Those of the login and of the resource update.
constexpr int kLoginRequests[] = {kCmdEnterPartServer, kCmdSelectHero, kCmdPickName, kCmdGetPickNameExp};
constexpr int kResourceRequests[] = {kCmdGetResList, kCmdGetFileList, kCmdGetResItem};

// The login and the resource update are passed in a few dozen deeds, so faults come more often there, or random play
// would hardly ever meet them.
bool isOnPassage() {
    return !GameControl::getControl();
}

uint64_t frameNow() {
    return Director::getInstance()->getTotalFrames();
}

bool isLive(const Node& node) {
    if (node.getTouchListeners().empty()) return false;
    const auto* widget = dynamic_cast<const Widget*>(&node);
    return (!widget || widget->acceptsTouches()) && isOnShow(node);
}

// Whether a touch in the middle of `nodes[index]` would go to a widget in front of it.
bool isCovered(const std::vector<Node*>& nodes, size_t index) {
    const Vec2 centre = centreOf(*nodes[index]);
    return std::any_of(nodes.begin() + index + 1, nodes.end(), [&](const Node* node) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        return widget && widget->hitTest(centre);
    });
}

// The rows of a list share a name, so that a long list does not crowd out the buttons around it.
std::string spotName(const Node& node) {
    std::string name;
    for (const Node* part = &node; part; part = part->getParent()) name += classOf(*part);
    for (const Node* part : const_cast<Node&>(node).listInDrawOrder()) {
        if (const std::string picture = part->getShownPicture(); !picture.empty()) {
            return name + picture + std::to_string(std::lround(node.getPosition().x));
        }
    }
    return name;
}

}  // namespace

Monkey::Monkey(Session& session, ServerLine tellServer, uint32_t seed)
    : m_session(session), m_tellServer(std::move(tellServer)), m_random(seed) {}

void Monkey::play(uint64_t frames) {
    const uint64_t first = frameNow();
    while (frameNow() - first < frames && !Director::getInstance()->hasEnded()) {
        m_watch.look(frameNow());
        act();
    }
    std::printf("monkey: %lu frames, digest %016zx, %s, saw %s\n", frameNow() - first, m_digest,
                m_watch.tutorial().c_str(), m_watch.seen().c_str());
}

void Monkey::act() {
    struct Deed {
        void (Monkey::*carryOut)();
        int weight;
        int weightOnPassage;
        bool isServers = false;
    };
    static constexpr Deed kDeeds[] = {
        {&Monkey::tap, 700, 700},
        {&Monkey::tapTwice, 40, 40},
        {&Monkey::tapWhileLagging, 60, 0},
        {&Monkey::tapAnywhere, 80, 80},
        {&Monkey::drag, 90, 90},
        {&Monkey::type, 60, 60},
        {&Monkey::idle, 15, 15},
        {&Monkey::draw, 10, 10},
        {&Monkey::push, 5, 5, true},
        {&Monkey::sleep, 1, 1, true},
        {&Monkey::dropLink, 2, 40, true},
        {&Monkey::crash, 1, 20, true},
        {&Monkey::refuseRequest, 8, 30, true},
    };
    const bool onPassage = isOnPassage();
    const auto weightOf = [onPassage](const Deed& deed) { return onPassage ? deed.weightOnPassage : deed.weight; };
    int total = 0;
    for (const Deed& deed : kDeeds) total += weightOf(deed);
    int lot = roll(0, total - 1);
    const Deed* deed = kDeeds;
    while ((lot -= weightOf(*deed)) >= 0) ++deed;

    // A lost link offers a way out of any screen and starts the tutorial's lesson again, and would hide a dead end.
    if (deed->isServers && m_watch.isStale(frameNow())) return;
    (this->*deed->carryOut)();
}

Vec2 Monkey::anyPoint() {
    const Size screen = Director::getInstance()->getWinSize();
    const int x = roll(0, static_cast<int>(screen.width));
    const int y = roll(0, static_cast<int>(screen.height));
    return {static_cast<float>(x), static_cast<float>(y)};
}

Vec2 Monkey::chooseSpot() {
    std::vector<Node*> nodes = nodesOfRunningScene();
    for (const Node* node : nodes) {
        const auto* guide = dynamic_cast<const GuideOverlay*>(node);
        if (guide && roll(0, 1)) return guide->getTapPoint();
    }
    std::erase_if(nodes, [](const Node* node) { return !isLive(*node); });
    if (nodes.empty()) return anyPoint();

    const Node* best = nullptr;
    int* bestCount = nullptr;
    const int wanted = roll(1, kSpotsCompared);
    for (int draws = 0, found = 0; draws < kMostDraws && found < wanted; ++draws) {
        const size_t index = m_random() % nodes.size();
        if (isCovered(nodes, index)) continue;
        ++found;
        int& count = m_touchCounts[spotName(*nodes[index])];
        if (best && count >= *bestCount) continue;
        best = nodes[index];
        bestCount = &count;
    }
    if (!best) return centreOf(*nodes.back());
    ++*bestCount;
    return centreOf(*best);
}

void Monkey::note(const std::string& deed) {
    m_digest = m_digest * 31 + std::hash<std::string>()(deed);
    const GuideManage* guide = GuideManage::getManage();
    const bool isLearning = guide && guide->getCurStep() < GuideManage::kGuideDone;
    const std::string lesson = isLearning ? format(" in lesson %u.%u", guide->getCurStep(), guide->getSubStep()) : "";
    log("monkey, frame %lu: %s on %s%s", frameNow(), deed.c_str(), m_watch.top().c_str(), lesson.c_str());
}

// A request that the last frame sent must reach the server before the line does, or whether it is refused, or at what
// time it is served, would depend on which came first.
void Monkey::tellServer(const std::string& line) {
    m_session.awaitServers();
    m_tellServer(line);
}

void Monkey::tap() {
    const Vec2 spot = chooseSpot();
    note(format("tap %.0f,%.0f", spot.x, spot.y));
    m_session.tap(spot);
    m_session.step(roll(1, 20));
}

// The second tap comes before the first has had its answer.
void Monkey::tapTwice() {
    const Vec2 first = chooseSpot();
    const Vec2 second = roll(0, 1) ? first : chooseSpot();
    note(format("tap %.0f,%.0f and %.0f,%.0f", first.x, first.y, second.x, second.y));
    m_session.tap(first);
    Director::getInstance()->getTouchDispatcher()->tap(second);
    m_session.step();
}

// A slow link that is the same in every run: the replies arrive, but the game does not look at them yet.
void Monkey::tapWhileLagging() {
    GameControl* game = GameControl::getControl();
    if (!game || RZSceneControl::getRunning() != game || !game->isListening()) return;
    note("lag");
    game->stopListenModelUpdate();
    for (int taps = roll(2, 5); taps > 0 && RZSceneControl::getRunning() == game; --taps) tap();
    if (GameControl::getControl() == game && game->getScene()) game->listenModelUpdate();
}

void Monkey::tapAnywhere() {
    const Vec2 point = anyPoint();
    note(format("tap %.0f,%.0f", point.x, point.y));
    m_session.tap(point);
    m_session.step();
}

void Monkey::drag() {
    const Vec2 start = roll(0, 1) ? chooseSpot() : anyPoint();
    const Vec2 end = roll(0, 2) ? anyPoint() : chooseSpot();
    note(format("drag %.0f,%.0f to %.0f,%.0f", start.x, start.y, end.x, end.y));
    m_session.press(start);
    m_session.moveTo(end, roll(2, 15));
    m_session.release();
    m_session.step(roll(1, 20));
}

void Monkey::type() {
    TextInput* keyboard = Director::getInstance()->getTextInput();
    if (!keyboard->getClient()) return;
    const std::string& text = oneOf(kTexts);
    note("type");
    keyboard->type(text);
    m_session.step();
}

void Monkey::idle() {
    m_session.step(roll(30, 180));
}

void Monkey::draw() {
    if (!Director::getInstance()->captureFrame()) throw Failure("cannot draw");
}

// Right after a tap, so that a reply is sometimes lost with the link.
void Monkey::dropLink() {
    hangUpAfterTap("drop");
}

// The server dies and comes back, which also loses what it was holding back.
void Monkey::crash() {
    hangUpAfterTap("crash");
}

void Monkey::hangUpAfterTap(const std::string& line) {
    const Vec2 spot = chooseSpot();
    note(format("tap %.0f,%.0f and %s", spot.x, spot.y, line.c_str()));
    m_session.tap(spot);
    tellServer(line);
}

void Monkey::refuseRequest() {
    int code = 0;
    if (LoginControl::getControl()) {
        code = oneOf(kLoginRequests);
    } else if (ResControl::getControl()) {
        code = oneOf(kResourceRequests);
    } else {
        const auto [first, last] = oneOf(kRequestRanges);
        code = roll(first, last);
    }
    const std::string line = format("refuse %d %d", code, roll(0, 1) ? kErrFailed : roll(kErrNoHero, kErrGiftKindUsed));
    note(line);
    tellServer(line);
}

// Long enough for timers to run out and for the day to change.
void Monkey::sleep() {
    constexpr int kSecondsOfADay = 86400;
    const int seconds = roll(1, kSecondsOfADay);
    const std::string line = format("advance %d", seconds);
    note(line);
    Clock::advance(seconds);
    tellServer(line);
}

void Monkey::push() {
    const std::string me = LaunchSettings::current().account;
    const std::string other = roll(0, 1) ? format("friend%d", roll(1, 6)) : format("stranger%d", roll(1, 14));
    const std::string between = other + " " + me;
    const std::string news[] = {"apply " + between,   "accept " + between, "delete " + between, "gift " + between,
                                "invited " + between, "online " + other,   "mail " + me,        "notice 猴子来了"};
    const std::string line = "push " + oneOf(news);
    note(line);
    try {
        tellServer(line);
    } catch (const Refusal&) {
        // Not everything can happen between any two players.
    }
}

}  // namespace drive
