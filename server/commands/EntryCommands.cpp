// Entering and leaving the zone, and creating a player.
#include "config/player/ResCfg.h"
#include "server/commands/Families.h"
#include "server/login/Accounts.h"
#include "server/rules/Configuration.h"
#include "server/rules/Progress.h"
#include "server/rules/Random.h"
#include "server/social/Mail.h"

namespace server {
namespace {

// Ties a connection to a user and creates his player. enter and reEnter look up the token and put
// the user in the session, where user 0 stands for nobody. A new user then passes through
// chooseHero, which notes his hero in the session, and createPlayer, which needs that note and
// adds the player to the world. suggestNames can be asked in between and changes no session.
constexpr size_t kSuggestedNameCount = 10;
constexpr const char* kNameBeginnings[] = {"疾风", "烈焰", "星辰", "苍穹", "银月",
                                           "破晓", "雷霆", "霜雪", "流云", "赤金"};
constexpr const char* kNameEndings[] = {"剑客", "游侠", "骑士", "贤者", "猎手", "旅人", "守卫", "少年", "统帅", "歌者"};

Result enter(EntryRequest& request) {
    auto user = request.accounts.findByToken(request.in.string());
    // The whole session is replaced even when the token is unknown, so a connection does not stay
    // with its earlier user after a failure.
    request.session = {user.value_or(0)};
    if (!user) return kFailed;
    // Sends 1 when the user has no player yet and 0 when he has one.
    request.out.u32(request.world.find(*user) == nullptr);
    return kOk;
}

Result reEnter(EntryRequest& request) {
    auto user = request.accounts.findByToken(request.in.string());
    request.session = {user.value_or(0)};
    return request.world.find(request.session.user) ? kOk : kFailed;
}

Result leave(EntryRequest& request) {
    request.session = {};
    return kOk;
}

Result suggestNames(EntryRequest& request) {
    if (request.session.user == 0) return kFailed;
    Random& random = request.world.random();
    std::vector<std::string> names;
    // Runs until there are ten different names; a repeated one is passed over. Ten beginnings and
    // ten endings give 100 pairs, and a taken name grows by digits until it is free.
    while (names.size() < kSuggestedNameCount) {
        std::string name = kNameBeginnings[random.below(std::size(kNameBeginnings))];
        name += kNameEndings[random.below(std::size(kNameEndings))];
        while (request.world.isNameTaken(name)) name += std::to_string(random.below(10));
        if (!holds(names, name)) names.push_back(name);
    }
    request.out.list(names, [&](const std::string& name) { request.out.string(name); });
    return kOk;
}

// Only noted: after a refused name the client sends its choice again.
Result chooseHero(EntryRequest& request) {
    const HeroRes* hero = ResPool::getHeroPool()->getRes(request.in.u32());
    Session& session = request.session;
    // Cleared before the checks, so that a refused choice leaves no earlier one for createPlayer
    // to use.
    session.chosenHero = 0;
    if (session.user == 0 || request.world.find(session.user)) return kFailed;
    // Has to turn away the null of an unknown kind too, since the hero is dereferenced below.
    if (!holds(startingHeroes(), hero)) return kNoSuchHero;
    session.chosenHero = hero->getResId();
    return kOk;
}

Result createPlayer(EntryRequest& request) {
    const std::string name = request.in.string();
    const Session& session = request.session;
    Transaction& world = request.world;
    // A chosen hero implies a known user, because chooseHero notes none without one. The second
    // test stops a repeated request from making a second player.
    if (session.chosenHero == 0 || world.find(session.user)) return kFailed;
    if (!isLegalName(name)) return kInvalidName;
    if (world.isNameTaken(name)) return kNameTaken;
    sendWelcomeMail(world, world.add(newPlayer(session.user, name, session.chosenHero, world.now())));
    return kOk;
}

// The developer menu asks here too, but records come only from the resource server.
Result tellConfigurationVersion(EntryRequest& request) {
    if (!request.accounts.findByToken(request.in.string())) return kFailed;
    request.out.u32(ResPool::getResCfg()->getResVersion()).u32List({});
    return kOk;
}

constexpr Handler<EntryRequest> kHandlers[] = {
    {kCmdEnterPartServer, enter},
    {kCmdReEnterPartServer, reEnter},
    {kCmdExitPartServer, leave},
    {kCmdGetPickNameExp, suggestNames},
    {kCmdSelectHero, chooseHero},
    {kCmdPickName, createPlayer},
    {kCmdGetResList, tellConfigurationVersion},
};

}  // namespace

std::span<const Handler<EntryRequest>> entryCommands() {
    return kHandlers;
}

}  // namespace server
