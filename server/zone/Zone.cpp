/*
 * Takes a frame through session, handler, commit, reply and pushes, in that order. onFrame() keeps
 * one Session per connection, and dispatch() finds the handler and the player it works on. What
 * the server does by itself goes through act(), which likewise commits before it delivers. Pushes
 * wait in the transaction until then, so clients hear nothing of changes that were refused or
 * could not be saved.
 */
#include "server/zone/Zone.h"

#include "server/commands/Families.h"
#include "server/rules/Progress.h"
#include "server/social/Residents.h"
#include "stage/base/Log.h"

namespace server {
namespace {

// The client drops pushes until it has worked through the replies of its load.
constexpr Time kGreetingDelay = 2;

}  // namespace

Zone::Zone(World& world, const Accounts& accounts, bool answersDeveloperCommands)
    : m_world(world), m_accounts(accounts) {
    std::vector<Handlers> families = {
        playerCommands(), heroCommands(),   lineupCommands(), equipmentCommands(), weaponAndSkillCommands(),
        bagCommands(),    shopCommands(),   summonCommands(), storyCommands(),     missionCommands(),
        mailCommands(),   friendCommands(), inviteCommands(), welfareCommands()};
    if (answersDeveloperCommands) families.push_back(developerCommands());
    for (Handlers family : families) {
        // emplace() keeps the first handler of a code, so a later family cannot replace one from
        // an earlier family.
        for (const auto& handler : family) m_handlers.emplace(handler.code, handler.handle);
    }
}

void Zone::onFrame(const ConnectionPtr& connection, const Frame& frame) {
    WireReader in(frame.body);
    WireWriter out;
    Transaction transaction(m_world);
    // The first frame of a connection creates its session here, with user 0.
    Session& session = m_sessions[connection];
    const UserId before = session.user;
    EntryRequest request{in, out, transaction, session, m_accounts};

    Result result = dispatch(frame.code, request);
    // The reader shows a payload that was too short only after the handler has read from it, so
    // this is tested before commit(), even if the handler returned kOk.
    if (!in.ok() || (result == kOk && !transaction.commit())) result = kFailed;
    if (session.user != 0) {
        session.leftBy = 0;
        connection->admit();
    } else if (before != 0) {
        // He has left, or shown a bad token: the connection waits for an entry again, and still counts as his.
        session.leftBy = before;
        connection->awaitEntry();
    }
    // A newer entry takes the place of the player's older connection, whether he has left that one or not.
    if (session.user != 0 && session.user != before) {
        closeOthers(m_sessions, connection,
                    [&](const Session& other) { return other.user == session.user || other.leftBy == session.user; });
    }

    // The reply goes out ahead of the pushes, so the client has its answer before it hears of the
    // effects.
    connection->send(Frame::reply(frame.code, result, out.bytes()));
    if (result == kOk) {
        deliver(transaction.pushes());
    } else {
        m_refusals.note(stage::format("player %u: command %u refused with %u", session.user, frame.code, result));
    }
}

Result Zone::dispatch(uint32_t code, EntryRequest& request) const {
    // Entry commands come first because they work without a player; the rest fail below unless the
    // session's user has one.
    for (const auto& handler : entryCommands()) {
        if (handler.code == code) return handler.handle(request);
    }
    const auto* handle = entryIn(m_handlers, code);
    Player* player = request.world.edit(request.session.user);
    if (!handle || !player) return kFailed;

    noteVisit(*player, request.world.now());
    // The base part copies references, so the handler reads, writes and edits through the same
    // objects that onFrame() looks at afterwards.
    Request playerRequest{request, *player};
    return (*handle)(playerRequest);
}

Result Zone::act(const std::function<Result(Transaction&)>& action) {
    Transaction transaction(m_world);
    // A refusal returns before commit(), and the edits and pushes go with the transaction.
    if (Result refusal = action(transaction)) return refusal;
    if (!transaction.commit()) return kFailed;
    deliver(transaction.pushes());
    return kOk;
}

void Zone::tick() {
    act([this](Transaction& world) {
        answerForResidents(world);
        for (auto& [connection, session] : m_sessions) {
            const Player* player = world.find(session.user);
            // With a load finished at 100, the ticks at 100 and 101 pass over the session and one
            // at 102 greets it. Setting loadedAt to 0 keeps the next tick from greeting again.
            if (!player || session.loadedAt == 0 || world.now() < session.loadedAt + kGreetingDelay) continue;
            session.loadedAt = 0;
            world.announce("欢迎" + player->name + "来到英雄殿堂！每日签到和幸运转盘都有好礼相送。", player->id);
            approachIfLonely(world, player->id);
        }
        return kOk;
    });
}

void Zone::dismiss(UserId user) {
    closeOthers(m_sessions, nullptr, [&](const Session& session) { return session.user == user; });
    act([user](Transaction& world) {
        const Player* player = world.find(user);
        // Looks with find() first, since edit() would copy the player and catch him up even when
        // there is nothing to forget.
        if (!player || (player->offeredStrangers.empty() && !player->battle.isAssistOffered)) return kOk;
        Player& forgetting = *world.edit(user);
        forgetting.offeredStrangers.clear();
        forgetting.battle.isAssistOffered = false;
        return kOk;
    });
}

void Zone::deliver(const std::vector<Push>& pushes) {
    for (const Push& push : pushes) {
        for (const auto& [connection, session] : m_sessions) {
            bool isAddressed = push.receiver == Push::kEveryone || push.receiver == session.user;
            // A session that nobody has entered has user 0, the same value as kEveryone, so it
            // needs this test of its own to be left out.
            if (session.user != 0 && isAddressed) connection->send(push.frame);
        }
    }
}

}  // namespace server
