/*
 * Puts the server together and runs it: start checks the folders, opens the storage, loads the
 * configuration and the world, binds four ports, and then starts the loop and the two HTTP hosts.
 * Parts owns all of these and hands its members to one another, so their order of declaration
 * matters. The event loop serves the game and resource ports; the login and package ports have
 * hosts of their own, and the login accounts reach back into the loop through loop.call. A step
 * that fails yields a null Server.
 */
#include "server/Server.h"

#include <sodium.h>

#include <algorithm>
#include <filesystem>

#include "server/control/Console.h"
#include "server/control/FaultInjector.h"
#include "server/login/Accounts.h"
#include "server/net/EventLoop.h"
#include "server/net/HttpHost.h"
#include "server/resource/ConfigurationFile.h"
#include "server/resource/Downloads.h"
#include "server/resource/ResourceService.h"
#include "server/rules/Configuration.h"
#include "server/seed/Seed.h"
#include "server/store/Storage.h"
#include "server/zone/Transaction.h"
#include "server/zone/World.h"
#include "server/zone/Zone.h"
#include "stage/base/Log.h"

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr char kShippedFolder[] = "InitFile";
constexpr char kStorageFile[] = "server.db";
constexpr std::chrono::seconds kTickInterval{2};
constexpr std::chrono::seconds kLogSummaryInterval{1};

bool hasNewerConfiguration(const Options& options) {
    std::error_code ignored;
    // An error reads as no such file, and the shipped configuration is then used.
    return !options.updateFolder.empty() && fs::exists(fs::path(options.updateFolder) / kConfigurationFile, ignored);
}

std::string configurationPath(const Options& options) {
    std::error_code ignored;
    const fs::path folder = hasNewerConfiguration(options) ? fs::path(options.updateFolder)
                                                           : fs::path(options.packageFolder) / kShippedFolder;
    return fs::absolute(folder / kConfigurationFile, ignored);
}

// One line, that names the folder to mend.
std::string unusableConfiguration(const Options& options, const std::string& fault) {
    if (hasNewerConfiguration(options)) {
        return "cannot use the update folder " + options.updateFolder + ": its " + kConfigurationFile + " " + fault +
               "; put the game's configuration there, or give another --update-dir";
    }
    return "cannot use " + configurationPath(options) + ": it " + fault +
           "; build the package with ./run.sh, or give --package-dir";
}

// The update folder's files are offered to every client, so the players' file must lie outside it.
std::optional<std::string> misplacedData(const Options& options) {
    if (options.updateFolder.empty()) return std::nullopt;
    std::error_code ignored;
    // weakly_canonical resolves links and dots as far as the path exists, so a data folder that is
    // still to be made can be compared too.
    const fs::path data = fs::weakly_canonical(fs::absolute(options.dataFolder, ignored), ignored);
    const fs::path update = fs::weakly_canonical(fs::absolute(options.updateFolder, ignored), ignored);
    // Whole path components are compared: for the update folder /srv/up, both /srv/up/players and
    // /srv/up itself are inside, while /srv/upper differs in its last component and is outside.
    const bool isInside = std::mismatch(update.begin(), update.end(), data.begin(), data.end()).first == update.end();
    if (!isInside) return std::nullopt;
    return "cannot keep the players in " + options.dataFolder + ": the update folder " + options.updateFolder +
           " is offered for download; choose a --data-dir outside it";
}

std::unique_ptr<Storage> openStorage(const Options& options) {
    std::error_code ignored;
    // A folder that cannot be made is not reported here; a null from Storage::open is what ends
    // the start.
    fs::create_directories(options.dataFolder, ignored);
    return Storage::open(fs::path(options.dataFolder) / kStorageFile);
}

std::nullptr_t fail(const std::string& reason) {
    stage::log("%s", reason.c_str());
    return nullptr;
}

}  // namespace

// Members that hold connections come after the loop, whose sockets those are.
struct Server::Parts {
    // randombytes_random belongs to libsodium, so sodium_init has to come before a Parts is made.
    Parts(const Options& options, std::unique_ptr<Storage> openStorage)
        : limits(options.connections),
          ports(options.ports),
          sockets(options.sockets),
          loop(limits),
          storage(std::move(openStorage)),
          world(*storage, options.seed.value_or(randombytes_random())),
          zone(world, accounts, options.isControlled),
          resources(accounts, downloads, configurationPath(options)) {
        // A new login or a logout ends what entered with the older token, which a thief may have shown.
        loginAccounts.onTokenChange([this](UserId user) {
            zone.dismiss(user);
            resources.dismiss(user);
        });
    }

    // The login threads wait for the loop, so they end first.
    ~Parts() {
        // This runs also when start gives up halfway, so both stops have to cope with a host and a
        // loop that never started.
        loginHost.stop();
        loop.stop();
        ResPool::destroy();
    }

    // Only a file that holds nobody is seeded: one that lacks some of its players is damaged, and seeding it would hide
    // that. A new file is made only once it holds them all.
    std::optional<std::string> loadOrSeed() {
        auto seed = [this] {
            return zone.act([this](Transaction& transaction) {
                return seedWorld(transaction, accounts) ? kOk : kFailed;
            }) == kOk;
        };
        if (storage->isNew()) return storage->create(seed);
        if (auto fault = world.load()) return storage->refusal(*fault);
        std::vector<Storage::Row> anyone;
        // The order of the operands matters: seeding comes last and runs only if no player was
        // loaded and the query succeeded and found no account. The whole is false only when that
        // seeding failed, which leads to the message below.
        if (!world.players().empty() || !storage->run("SELECT id FROM account LIMIT 1", {}, &anyone) ||
            !anyone.empty() || storage->transaction(seed)) {
            return std::nullopt;
        }
        return "cannot store the first players; free some space, or choose another folder with --data-dir";
    }

    bool listen() {
        auto take = [](const char* name, uint16_t& port, int inherited, std::optional<uint16_t> bound) {
            if (!bound && inherited >= 0) {
                stage::log("cannot listen on descriptor %d; give --%s-fd a listening socket", inherited, name);
            } else if (!bound) {
                stage::log("cannot listen on port %u; stop what uses it, or choose another with --%s-port", port, name);
            }
            // The message above names the requested port, so it is replaced only now by the bound
            // one, which Server::ports reports; a failure leaves 0.
            port = bound.value_or(0);
            return bound.has_value();
        };
        // The chain stops at the first port that cannot be bound, so only that one is logged and
        // the later ones are not tried.
        return take("game", ports.game, sockets.game, loop.listen(ports.game, gameFaults, sockets.game)) &&
               take("resource", ports.resource, sockets.resource,
                    loop.listen(ports.resource, resourceFaults, sockets.resource)) &&
               take("login", ports.login, sockets.login, loginHost.bind(ports.login, sockets.login)) &&
               take("package", ports.package, sockets.package, packageHost.bind(ports.package, sockets.package));
    }

    // Arms the next timer only after the tick, so ticks cannot pile up: one that takes 1 second
    // puts the next about 3 seconds after its own start.
    void keepTicking() {
        loop.after(kTickInterval, [this] {
            zone.tick();
            keepTicking();
        });
    }

    void keepSummarizing() {
        loop.after(kLogSummaryInterval, [this] {
            zone.summarizeRefusals();
            storage->summarizeErrors();
            keepSummarizing();
        });
    }

    // Members are built in this order, whatever the initializer list says, and destroyed in
    // reverse. The limits have to precede the loop, the storage the accounts and the world, and
    // the zone the fault injectors and the console, since each of these is built from the earlier
    // ones.
    ConnectionLimits limits;
    Ports ports;
    InheritedSockets sockets;
    EventLoop loop;
    std::unique_ptr<Storage> storage;
    Accounts accounts{*storage};
    // The login threads' own: they hash passwords themselves, so that the loop never waits for a hash.
    Accounts loginAccounts{*storage, [this](const std::function<void()>& work) { loop.call(work); }};
    World world;
    Downloads downloads;
    LoginService login{loginAccounts, ports};
    Zone zone;
    ResourceService resources;
    FaultInjector gameFaults{loop, zone};
    FaultInjector resourceFaults{loop, resources};
    Console console{{loop, accounts, login, zone, gameFaults, resourceFaults}};
    HttpHost loginHost{
        "application/json; charset=utf-8", HttpHost::Handler([this](const std::string& path, const std::string& query) {
            // A path without a reply becomes an empty Answer. The part in now is ready at once,
            // while hashing, if there is any, is passed along unrun for the host to call.
            auto reply = login.respond(path, query);
            if (!reply) return HttpHost::Answer{};
            std::function<HttpHost::Body()> slowly;
            if (reply->hashing) {
                slowly = [hashing = std::move(reply->hashing)] {
                    return std::make_shared<const std::string>(hashing());
                };
            }
            return HttpHost::Answer{std::make_shared<const std::string>(std::move(reply->now)), std::move(slowly)};
        }),
        limits.writeTimeout};
    HttpHost packageHost{"application/octet-stream",
                         HttpHost::Handler([this](const std::string& path, const std::string&) {
                             return HttpHost::Answer{downloads.respond(path), nullptr};
                         }),
                         limits.writeTimeout};
};

std::unique_ptr<Server> Server::start(const Options& options) {
    if (sodium_init() < 0) return fail("cannot start libsodium");
    // Comes before openStorage, so that no folder or database is made inside the update folder.
    if (auto fault = misplacedData(options)) return fail(*fault);
    auto storage = openStorage(options);
    if (!storage) return nullptr;
    auto parts = std::make_unique<Parts>(options, std::move(storage));

    if (auto fault = configurationFault(configurationPath(options)))
        return fail(unusableConfiguration(options, *fault));
    if (!loadConfiguration(configurationPath(options)))
        return fail(unusableConfiguration(options, "lacks rows that the game needs"));
    if (!options.updateFolder.empty() && !parts->downloads.load(options.updateFolder)) {
        return fail("cannot read the update folder " + options.updateFolder + "; check --update-dir");
    }
    if (auto fault = parts->loadOrSeed()) return fail(*fault);
    // The ports are bound before the loop and the hosts start, so a port in use ends the start
    // while nothing is being served. listen has logged the reason by then.
    if (!parts->listen()) return nullptr;

    // A controlled server gets no ticks from here, but its summaries still run.
    if (!options.isControlled) parts->keepTicking();
    parts->keepSummarizing();
    parts->loop.start();
    parts->loginHost.start();
    parts->packageHost.start();
    return std::unique_ptr<Server>(new Server(std::move(parts)));
}

Server::Server(std::unique_ptr<Parts> parts) : m_parts(std::move(parts)) {}

// Defined here, where Parts is a complete type, as deleting it requires.
Server::~Server() = default;

const Ports& Server::ports() const {
    return m_parts->ports;
}

std::string Server::control(const std::string& line) {
    std::string answer;
    // The answer is written through a reference to a local, so this relies on call returning only
    // after the command has run.
    m_parts->loop.call([&] { answer = m_parts->console.execute(line); });
    // A push behind a write under way leaves once the end of that write is handled, which waits on the loop ahead of
    // this unless the reader has stopped taking replies: so the answer comes once what the command sent, or its
    // hang-up, has been handed to the sockets.
    m_parts->loop.call([] {});
    return answer;
}

}  // namespace server
