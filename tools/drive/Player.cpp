#include "tools/drive/Player.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <set>
#include <sstream>
#include <thread>

#include "io/RZConnectManager.h"
#include "io/RZConnection.h"
#include "model/player/GMPlayer.h"
#include "stage/app/Director.h"
#include "stage/base/Clock.h"
#include "stage/base/Files.h"
#include "stage/base/Log.h"
#include "stage/input/TextInput.h"
#include "stage/service/Audio.h"
#include "tools/drive/Failure.h"
#include "tools/drive/LocalServer.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Openers.h"
#include "tools/drive/Probes.h"
#include "tools/drive/Session.h"
#include "tools/drive/Target.h"

namespace drive {

using namespace stage;

namespace {

constexpr float kPatienceSeconds = 15;
constexpr int kSteadyingFrames = 60;
constexpr int kDragFrames = 15;
constexpr int kFlingFrames = 5;
// A finger that rests this long before it lifts leaves no momentum.
constexpr int kRestFrames = 10;
const std::string kBelongings = "belongings";
// Stamina is kept beside the belongings, with the game time when it was shown, since it grows until the check.
const std::string kBelongingStamina = "belongings-stamina";
const std::string kBelongingClock = "belongings-clock-ms";

int framesOf(float seconds) {
    return static_cast<int>(std::lround(seconds / Director::kFrameTime));
}

// "[no] TARGET [within SECONDS]"
struct Sight {
    explicit Sight(Arguments& arguments)
        : absent(arguments.accept("no")),
          target(arguments),
          seconds(arguments.accept("within") ? arguments.takeNumber() : kPatienceSeconds) {}

    bool holds() const { return target.locate().has_value() != absent; }
    Failure failure() const { return Failure(target.name() + (absent ? " is on show" : " is not on show")); }

    bool absent;
    Target target;
    float seconds;
};

bool compare(int64_t left, const std::string& relation, int64_t right) {
    if (relation == "==") return left == right;
    if (relation == "!=") return left != right;
    if (relation == "<") return left < right;
    if (relation == "<=") return left <= right;
    if (relation == ">") return left > right;
    if (relation == ">=") return left >= right;
    throw Failure(relation + " is no comparison");
}

// The codes of the requests that the game has queued behind one still unanswered.
std::set<uint32_t> codesOfUnsentRequests() {
    std::set<uint32_t> codes;
    rzio::RZConnectManager::getManager()->countUnsent([&codes](const rzio::RZDataBuff& frame) {
        if (const auto code = rzio::RZConnection::codeOf(frame)) codes.insert(*code);
        return false;
    });
    return codes;
}

std::string linesMissingFrom(const std::string& other, const std::string& text, const std::string& mark) {
    std::string missing;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (other.find(line + '\n') == std::string::npos) missing += "\n  " + mark + line;
    }
    return missing;
}

}  // namespace

Player::Player(Session& session, LocalServer& server, std::string shotFolder, std::string memoryFolder)
    : m_session(session),
      m_server(server),
      m_shotFolder(std::move(shotFolder)),
      m_memoryFolder(std::move(memoryFolder)) {}

void Player::play(const Step& step) {
    static const std::map<std::string, void (Player::*)(Arguments&)> verbs = {
        {"tap", &Player::tap},       {"drag", &Player::drag},     {"fling", &Player::fling},
        {"press", &Player::press},   {"move", &Player::move},     {"release", &Player::release},
        {"type", &Player::type},     {"wait", &Player::wait},     {"expect", &Player::expect},
        {"shot", &Player::shot},     {"dump", &Player::dump},     {"remember", &Player::remember},
        {"server", &Player::server}, {"drop", &Player::drop},     {"advance", &Player::advance},
        {"open", &Player::open},     {"monkey", &Player::monkey},
    };
    if (!std::exchange(m_hasAskedForFaults, true)) {
        // The last life's link has closed, though the server may not have seen it go yet: what it withholds there is
        // owed to no one now.
        while (m_server.withholdsReply()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        followFaults();
    }
    const auto verb = verbs.find(step.verb());
    if (verb == verbs.end()) throw Failure("there is no step called " + step.verb());
    Arguments arguments(step);
    (this->*verb->second)(arguments);
    if (!arguments.atEnd()) throw Failure("cannot make sense of: " + arguments.takeRest());
}

Vec2 Player::find(const Target& target) {
    std::optional<Vec2> place;
    if (!m_session.stepUntil([&] { return (place = target.locate()).has_value(); }, kPatienceSeconds)) {
        throw Failure(target.name() + " is not on show");
    }
    for (int frame = 0; frame < kSteadyingFrames; ++frame) {
        m_session.step();
        const auto now = target.locate();
        if (!now) return find(target);
        if (*now == std::exchange(*place, *now)) break;
    }
    return *place;
}

void Player::repeat(Arguments& arguments, const std::function<void()>& gesture) {
    if (!arguments.accept("until")) return gesture();
    const Sight goal(arguments);
    const uint64_t lastFrame = Director::getInstance()->getTotalFrames() + framesOf(goal.seconds);
    while (!goal.holds()) {
        if (Director::getInstance()->getTotalFrames() > lastFrame) throw goal.failure();
        gesture();
        m_session.stepUntil([&] { return goal.holds(); }, 0.25f);
    }
}

void Player::tap(Arguments& arguments) {
    const Target target(arguments);
    const bool repeats = !arguments.atEnd();
    repeat(arguments, [&] {
        // While it waits for something else, a target that is away just now is no failure.
        if (repeats && !target.locate()) return;
        m_session.tap(repeats ? *target.locate() : find(target));
        m_session.settle();
    });
}

Vec2 Player::takeWay(Arguments& arguments, Vec2 start) {
    if (arguments.accept("to")) return find(Target(arguments)) - start;
    const auto way = arguments.accept("by") ? parsePoint(arguments.take()) : std::nullopt;
    if (!way) throw Failure("say where: to TARGET, or by DX,DY");
    return *way;
}

void Player::stroke(Arguments& arguments, int frames, int restFrames) {
    const Vec2 start = find(Target(arguments));
    const Vec2 end = start + takeWay(arguments, start);
    repeat(arguments, [&] {
        m_session.press(start);
        m_session.moveTo(end, frames);
        m_session.step(restFrames);
        m_session.release();
        m_session.settle();
    });
}

void Player::drag(Arguments& arguments) {
    stroke(arguments, kDragFrames, kRestFrames);
}

void Player::fling(Arguments& arguments) {
    stroke(arguments, kFlingFrames, 0);
}

void Player::press(Arguments& arguments) {
    m_finger = find(Target(arguments));
    m_session.press(m_finger);
}

void Player::move(Arguments& arguments) {
    m_finger = m_finger + takeWay(arguments, m_finger);
    m_session.moveTo(m_finger, kDragFrames);
}

void Player::release(Arguments&) {
    m_session.release();
    m_session.step();
}

void Player::type(Arguments& arguments) {
    TextInput* keyboard = Director::getInstance()->getTextInput();
    if (!keyboard->getClient()) throw Failure("no field has the keyboard");
    constexpr int kLongestField = 200;
    while (!arguments.atEnd()) {
        if (arguments.accept("clear")) {
            keyboard->type(std::string(kLongestField, '\b'));
        } else if (arguments.accept("return")) {
            keyboard->pressReturn();
        } else {
            keyboard->type(arguments.take().text);
        }
    }
    m_session.step();
}

void Player::wait(Arguments& arguments) {
    if (arguments.nextIsNumber()) return m_session.step(framesOf(arguments.takeNumber()));
    const Sight sight(arguments);
    if (!m_session.stepUntil([&] { return sight.holds(); }, sight.seconds)) throw sight.failure();
    m_session.settle();
}

void Player::expect(Arguments& arguments) {
    if (arguments.accept(kBelongings)) return expectSameBelongings();
    if (arguments.accept("log")) {
        const bool absent = arguments.accept("no");
        const std::string text = arguments.take().text;
        const auto says = [&](const std::string& line) { return line.find(text) != std::string::npos; };
        if (std::ranges::any_of(m_session.log(), says) == absent) {
            throw Failure((absent ? "the log says " : "the log does not say ") + text);
        }
    } else if (arguments.accept("music")) {
        const std::string playing = Audio::getInstance()->getBackgroundMusicFile();
        if (!playing.ends_with(arguments.take().text)) throw Failure("the music is '" + playing + "'");
    } else if (const Word& next = arguments.peek();
               !next.quoted && next.text != "no" && next.text.find_first_of("@.*,") == std::string::npos) {
        expectFigure(arguments);
    } else if (const Sight sight(arguments); !sight.holds()) {
        throw sight.failure();
    }
}

void Player::expectFigure(Arguments& arguments) {
    const std::string name = arguments.take().text;
    const int64_t actual = name == "count" ? std::ssize(Target(arguments).matches()) : probe(name);
    const std::string relation = arguments.take().text;
    const int64_t expected = takeSum(arguments);
    if (!compare(actual, relation, expected)) {
        throw Failure(format("%s is %ld, not %s %ld", name.c_str(), actual, relation.c_str(), expected));
    }
}

int64_t Player::takeSum(Arguments& arguments) const {
    const auto takeTerm = [&] {
        const std::string term = arguments.take().text;
        return std::atoll((term.starts_with('$') ? recall(term.substr(1)) : term).c_str());
    };
    int64_t sum = takeTerm();
    while (true) {
        if (arguments.accept("+")) {
            sum += takeTerm();
        } else if (arguments.accept("-")) {
            sum -= takeTerm();
        } else {
            return sum;
        }
    }
}

void Player::expectSameBelongings() const {
    const std::string before = recall(kBelongings);
    const std::string now = describeBelongings();
    if (now != before) {
        throw Failure("the belongings differ:" + linesMissingFrom(now, before, "was ") +
                      linesMissingFrom(before, now, "now "));
    }
    expectStaminaGrown();
}

// Below the maximum a point comes each 300 s, a unit a second, on the game's clock and on the server's, which need not
// share the phase of the point under way; at or above it none comes.
void Player::expectStaminaGrown() const {
    const int64_t before = std::atoll(recall(kBelongingStamina).c_str());
    const int64_t elapsedMs = probe("clock-ms") - std::atoll(recall(kBelongingClock).c_str());
    const int64_t seconds = elapsedMs / Clock::kMillisecondsPerSecond;
    const int64_t maximum = probe("stamina-max");
    const int64_t most =
        before < maximum ? std::min(maximum, before + seconds / GMPlayer::kStrengthUnitsPerPoint + 1) : before;
    const int64_t now = probe("stamina");
    if (now >= before && now <= most) return;
    throw Failure(
        format("the stamina is %ld, not %ld to %ld, %ld s after it showed %ld", now, before, most, seconds, before));
}

void Player::remember(Arguments& arguments) {
    while (!arguments.atEnd()) {
        const std::string name = arguments.take().text;
        Files::write(m_memoryFolder + name, name == kBelongings ? describeBelongings() : std::to_string(probe(name)));
        if (name == kBelongings) {
            Files::write(m_memoryFolder + kBelongingStamina, std::to_string(probe("stamina")));
            Files::write(m_memoryFolder + kBelongingClock, std::to_string(probe("clock-ms")));
        }
    }
}

std::string Player::recall(const std::string& name) const {
    const auto remembered = Files::read(m_memoryFolder + name);
    if (!remembered) throw Failure(name + " has not been remembered");
    return *remembered;
}

void Player::saveShot(const std::string& name) const {
    if (!Director::getInstance()->saveScreenshot(m_shotFolder + name + ".png"))
        throw Failure("cannot take a screenshot");
}

void Player::shot(Arguments& arguments) {
    const std::string name = arguments.take().text;
    if (!arguments.nextIsNumber()) return saveShot(name);
    const int count = static_cast<int>(arguments.takeNumber());
    const int gap = arguments.accept("every") ? framesOf(arguments.takeNumber()) : 1;
    for (int i = 1; i <= count; ++i) {
        saveShot(format("%s-%02d", name.c_str(), i));
        m_session.step(gap);
    }
}

void Player::dump(Arguments& arguments) {
    if (arguments.atEnd()) {
        std::fputs(describeScene().c_str(), stdout);
    } else {
        Files::write(m_shotFolder + arguments.take().text + ".txt", describeScene());
    }
}

void Player::saveEvidence() const {
    Files::write(m_shotFolder + "failure.txt", describeScene());
    Director::getInstance()->saveScreenshot(m_shotFolder + "failure.png");
}

void Player::tellServer(const std::string& command) {
    // What the last frame sent must reach the server before the line does, or whether it meets a fault, or is
    // answered before the link goes, would depend on which came first.
    m_session.awaitServers();
    const std::string verb = command.substr(0, command.find(' '));
    // Game time must not run ahead of the request that is to be held or ignored, nor of the replies before it, nor may
    // the link go before the server has met the ignore, which would then take the request sent again after the retry.
    // A request behind a withheld reply cannot reach the server before the drop, so a drop is refused while one that
    // would meet an ignore waits there.
    if (verb == "drop") {
        for (const uint32_t code : codesOfUnsentRequests()) {
            if (!m_server.hasUnmet("ignore", code)) continue;
            throw Failure(
                format("an ignore that no request has met waits for the %u behind a reply held or ignored, "
                       "and would take the one sent again after the drop; release first, or crash the server",
                       code));
        }
    }
    m_server.command(command);
    static const std::set<std::string> kFaultVerbs = {"hold", "ignore", "release", "drop", "crash"};
    if (kFaultVerbs.contains(verb)) followFaults();
    // The server answers once what it sent, or its hang-up, is on the game's sockets, and a crash once the new server
    // listens; settling then takes it in.
    m_session.settle();
}

void Player::followFaults() {
    m_session.setWaitsForReplies(true);
    // Asking costs a round trip each time the driver waits, so it asks only while a fault may be met or in force.
    if (m_server.hasUnmet("hold") || m_server.hasUnmet("ignore") || m_server.withholdsReply()) {
        m_session.waitForRepliesUntil([&server = m_server] { return server.withholdsReply(); });
    }
}

void Player::server(Arguments& arguments) {
    tellServer(arguments.takeRest());
}

void Player::drop(Arguments&) {
    tellServer("drop");
}

// `advance S` lets time pass with no frame drawn, as in the background; `advance device S` sets the device's clock
// alone, as a player would, and leaves the time since boot.
void Player::advance(Arguments& arguments) {
    const bool deviceOnly = arguments.accept("device");
    const auto seconds = static_cast<int64_t>(arguments.takeNumber());
    if (deviceOnly) {
        Clock::shift(seconds);
    } else {
        Clock::advance(seconds);
        tellServer("advance " + std::to_string(seconds));
    }
}

void Player::open(Arguments& arguments) {
    openByName(arguments);
    m_session.settle();
}

void Player::monkey(Arguments& arguments) {
    const uint64_t frames = arguments.takeWhole();
    const uint64_t seed = arguments.takeWhole();
    if (seed > std::numeric_limits<uint32_t>::max()) throw Failure("a seed is at most 4294967295");
    Monkey(
        m_session, [this](const std::string& line) { tellServer(line); }, static_cast<uint32_t>(seed))
        .play(frames);
}

}  // namespace drive
