/*
 * Turns a line of text into a change to the running server or a question about it. The first word
 * picks the action, through the tables or by plain comparison, and the action then takes its own
 * words from the same line in order. Whether the line was right is known only after the last of
 * them has been read, so that check comes late. An empty text means success all the way up, until
 * execute turns it into the final answer.
 */
#include "server/control/Console.h"

#include "server/control/FaultInjector.h"
#include "server/control/Words.h"
#include "server/control/WorldEdits.h"
#include "server/login/LoginService.h"
#include "server/net/EventLoop.h"
#include "server/zone/Zone.h"
#include "stage/base/Clock.h"

namespace server {
namespace {

// Names the faults both for adding one and for asking with "unmet" whether one still waits.
const std::map<std::string, Fault::Kind> kFaults = {
    {"refuse", Fault::kRefuse}, {"delay", Fault::kDelay}, {"hold", Fault::kHold}, {"ignore", Fault::kIgnore}};

// What a test asks of the faults, and the answer when nothing fits.
struct Query {
    bool (FaultInjector::*fits)() const;
    std::string otherwise;
};
const std::map<std::string, Query> kQueries = {{"holding", {&FaultInjector::isHolding, "no reply is held"}},
                                               {"ignoring", {&FaultInjector::isIgnoring, "no request is ignored"}}};

const std::map<std::string, std::string (WorldEdits::*)()> kEdits = {
    {"set", &WorldEdits::set}, {"give", &WorldEdits::give}, {"push", &WorldEdits::push}};

const std::map<std::string, SoftwareUpdate> kUpdates = {
    {"none", SoftwareUpdate::None}, {"optional", SoftwareUpdate::Optional}, {"forced", SoftwareUpdate::Forced}};

// Acts only on a line that has been read whole.
std::string ifComplete(const Words& words, const std::function<void()>& action) {
    if (!words.isComplete()) return kWrongArguments;
    action();
    return "";
}

}  // namespace

std::string Console::execute(const std::string& line) {
    Words words(line);
    // The verb is taken off the line before run begins, so run finds the arguments at the front of
    // the same words.
    const std::string problem = run(words.word(), words);
    return problem.empty() ? "ok" : "error: " + problem;
}

std::string Console::run(const std::string& verb, Words& words) {
    if (const auto* kind = entryIn(kFaults, verb)) return addFault(words, {*kind});
    if (const auto* edit = entryIn(kEdits, verb)) {
        std::string problem;
        Result result = m_parts.zone.act([&](Transaction& world) {
            problem = (WorldEdits(world, m_parts.accounts, words).**edit)();
            // The edit reads its words as it works, so left-over or bad ones show only now. The
            // zone is then told of a failure although the edit itself found nothing wrong.
            if (problem.empty() && !words.isComplete()) problem = kWrongArguments;
            return problem.empty() ? kOk : kFailed;
        });
        // A failure without a reason did not come from the edit, so it is the zone that could not
        // finish.
        return result != kOk && problem.empty() ? "cannot save" : problem;
    }
    if (verb == "time" || verb == "advance") {
        // "time" sets the given second, and "advance 60" goes to 60 seconds after the clock's
        // present reading.
        const int64_t time = words.number() + (verb == "advance" ? stage::Clock::nowSeconds() : 0);
        return ifComplete(words, [&] { stage::Clock::set(time); });
    }
    if (const auto* query = entryIn(kQueries, verb)) {
        if (!words.isComplete()) return kWrongArguments;
        return eitherFaults([&](const FaultInjector& faults) { return (faults.*query->fits)(); }) ? ""
                                                                                                  : query->otherwise;
    }
    if (verb == "unmet") {
        const std::string kindName = words.word();
        const auto* kind = entryIn(kFaults, kindName);
        // Here a complete line means that no code follows the kind, and then any code will do. If
        // the kind itself was missing, the line can no longer become complete, and the next check
        // refuses it.
        const auto code = words.isComplete() ? std::nullopt : std::optional(words.number());
        if (!kind || !words.isComplete()) return kWrongArguments;
        return eitherFaults([&](const FaultInjector& faults) { return faults.hasUnmet(*kind, code); })
                   ? ""
                   : "no " + kindName + " waits for its request";
    }
    if (verb == "release") {
        return ifComplete(words, [&] {
            m_parts.gameFaults.release();
            m_parts.resourceFaults.release();
        });
    }
    if (verb == "drop") {
        // Closes the connections of both services, as "release" also reaches both.
        return ifComplete(words, [&] {
            m_parts.loop.closeConnections(m_parts.gameFaults);
            m_parts.loop.closeConnections(m_parts.resourceFaults);
        });
    }
    if (verb == "tick") return ifComplete(words, [&] { m_parts.zone.tick(); });
    if (verb == "update") return offerUpdate(words);
    return "unknown command";
}

bool Console::eitherFaults(const std::function<bool(const FaultInjector&)>& fits) const {
    return fits(m_parts.gameFaults) || fits(m_parts.resourceFaults);
}

std::string Console::addFault(Words& words, Fault fault) {
    const uint32_t code = words.number();
    // Only these two kinds carry a value. A second number after "hold" or "ignore" stays unread
    // and makes the line wrong.
    if (fault.kind == Fault::kRefuse || fault.kind == Fault::kDelay) fault.value = words.number();
    // The code decides which service is spoilt: kCmdGetResList and everything above it belong to
    // the resource server. A bad number picks one as well, but ifComplete then adds nothing.
    FaultInjector& faults = code >= kCmdGetResList ? m_parts.resourceFaults : m_parts.gameFaults;
    return ifComplete(words, [&] { faults.add(code, fault); });
}

std::string Console::offerUpdate(Words& words) {
    const SoftwareUpdate* update = entryIn(kUpdates, words.word());
    return update ? ifComplete(words, [&] { m_parts.login.offerUpdate(*update); }) : kWrongArguments;
}

}  // namespace server
