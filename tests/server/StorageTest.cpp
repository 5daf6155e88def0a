/*
 * Puts the server's storage through kills, damaged files, symbolic links, deleted rows and refused
 * writes, then checks what the next start makes of the same data folder. The usual path is to seed
 * a folder with a short-lived server, change its files once that server is gone, start again, and
 * compare the captured log, the file's bytes or a value read straight from the database. Work that
 * must be killed or run under a limit happens in a forked child, which reports through pipes or a
 * file because its memory is lost to the test. Order matters throughout: a server or connection
 * has to be closed before the file is changed or the process forks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include "server/Server.h"
#include "server/store/Storage.h"
#include "server/zone/World.h"
#include "tests/server/RunSql.h"
#include "tests/server/TestClient.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TempFolders.h"

namespace {

using namespace server;
namespace fs = std::filesystem;

constexpr int kPlayers = 8;

// Large enough that one save of them all spans many pages.
std::vector<Player> playersAtLevel(uint32_t level) {
    std::vector<Player> players;
    // Ids run from 1 to kPlayers inclusive, so the reload can be held against the same constant.
    for (UserId id = 1; id <= kPlayers; ++id) {
        Player player;
        player.id = id;
        player.level = level;
        // The letter follows from the level: 1 gives 'b', 2 gives 'c', 26 gives 'a' again.
        // Neighbouring saves therefore differ in every byte of the names, and eight names of 4000
        // bytes make 32000 bytes to rewrite.
        player.name = std::string(4000, static_cast<char>('a' + level % 26));
        // The lineup names hero 1, so he must be among the heroes: a start refuses a stored player
        // with an empty team or with a lineup hero that he lacks.
        player.heroes[1] = {};
        player.team = {1};
        players.push_back(player);
    }
    return players;
}

// Saves the players again and again, each time one level higher, and tells each level once it is saved, until it is
// killed.
[[noreturn]] void saveForever(const std::string& path, int confirmations) {
    auto storage = Storage::open(path);
    // _exit leaves at once, without the destructors, exit handlers and buffered output that the
    // child inherited from the test process.
    if (!storage) _exit(EXIT_FAILURE);
    World world(*storage, 1);
    // load returns a fault if there is one, so a value here means failure.
    if (world.load()) _exit(EXIT_FAILURE);
    // Every writer begins at 2 again, whatever level the file has reached, so the stored level may
    // fall from one round to the next.
    for (uint32_t level = 2;; ++level) {
        if (!world.save(playersAtLevel(level))) _exit(EXIT_FAILURE);
        // The level goes out after its save has returned, so a number in the pipe vouches for a
        // finished save. Four bytes are written to a pipe in one piece, so a kill leaves no half
        // number behind.
        if (write(confirmations, &level, sizeof level) != sizeof level) _exit(EXIT_FAILURE);
    }
}

// Reads until the pipe ends, which happens once no process holds its write end: the writer must be
// dead and the caller's own copy closed, or this blocks for good. Levels 2, 3, 4 in the pipe give
// 4, and an empty pipe gives 0, which no writer sends.
uint32_t lastConfirmed(int confirmations) {
    uint32_t last = 0;
    for (uint32_t level = 0; read(confirmations, &level, sizeof level) == sizeof level;) last = level;
    return last;
}

Options optionsFor(const std::string& dataFolder) {
    return {dataFolder, stage::Files::packageFolder(), "", {0, 0, 0, 0}, 1, true};
}

// Returns the body alone and drops the status code; a response without a complete header gives an
// empty string. The JSON goes into the request target unescaped, so it must not contain a space,
// which would end the target.
std::string loginReply(uint16_t port, const std::string& operation, const std::string& json) {
    return TestClient::get(port, "/LoginServer//" + operation + "?code=" + json).second;
}

// A file that cannot be read gives the same result as an empty one.
std::string bytesOf(const std::string& path) {
    return stage::Files::read(path).value_or("");
}

// A seeded data folder, with a registered account that has no player yet.
std::string seededFolder(const TempFolders& folders) {
    const std::string data = folders.path("data");
    auto server = Server::start(optionsFor(data));
    // An ASSERT would not compile here, as it returns nothing from a function that must return the
    // folder. The folder is handed back even after a failed start.
    EXPECT_TRUE(server);
    // The request returns after the reply has come, so the account is registered before the server
    // goes out of scope at the end of this function. Callers thus get files that no server of this
    // process has open.
    if (server) loginReply(server->ports().login, "register", R"({"acc":"ann","pwd":"hunter22"})");
    return data;
}

}  // namespace

// Each round lets a forked writer save over the same file, kills it after a random wait, and
// reopens the file. All players must then come from one save, and that save must be one that the
// pipe's last number allows.
TEST(Storage, KeepsEverySaveWholeWhenTheServerIsKilledWhileWriting) {
    const TempFolders folders;
    const std::string path = folders.path("server.db");
    {
        // The block closes this connection before the first fork, since an SQLite connection must
        // not be carried into a child process.
        auto storage = Storage::open(path);
        ASSERT_TRUE(storage && storage->isNew());
        World world(*storage, 1);
        ASSERT_EQ(storage->create([&] { return world.save(playersAtLevel(1)); }), std::nullopt);
    }

    // The fixed seed repeats the same waits in every run, though the point that the writer has
    // reached at the kill still depends on scheduling.
    std::mt19937 random(7);
    uint32_t previous = 1;
    for (int round = 0; round < 30; ++round) {
        int confirmations[2];
        ASSERT_EQ(pipe(confirmations), 0);
        const pid_t writer = fork();
        // The child never comes back from this call, so it cannot run on into the rest of the
        // test.
        if (writer == 0) saveForever(path, confirmations[1]);
        // Were this copy left open, lastConfirmed would never see the end of the pipe.
        close(confirmations[1]);
        // Waits 2000 to 21999 microseconds, so kills can come during the opening and loading as
        // well as during later saves.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 20000));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        // A writer that met an error has left through _exit and counts as exited, not signaled,
        // even though the kill was sent after it. This keeps a failed save from passing as a kill.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << round;
        const uint32_t confirmed = lastConfirmed(confirmations[0]);
        close(confirmations[0]);

        auto storage = Storage::open(path);
        ASSERT_TRUE(storage) << "round " << round;
        World world(*storage, 1);
        ASSERT_EQ(world.load(), std::nullopt) << "round " << round;
        ASSERT_EQ(world.players().size(), static_cast<size_t>(kPlayers));
        // The first player sets the level that the others must match; the size check above makes
        // sure that there is one.
        const uint32_t level = world.players().begin()->second.level;
        for (const auto& [id, player] : world.players()) {
            ASSERT_EQ(player.level, level) << "player " << id << " in round " << round;
            // The name is derived from the level, so this also catches a record whose level and
            // name stem from different saves.
            ASSERT_EQ(player.name, playersAtLevel(level).front().name);
        }
        // The save under way when the kill came may be there too; before the first, the last round's is left.
        const uint32_t kept = confirmed > 0 ? confirmed : previous;
        // With 7 confirmed the file may hold 7 or 8, as the kill may fall between a save and its
        // message. With none confirmed and 40 left by the last round it may hold 40 or 2, the
        // writer's first level.
        const uint32_t underWay = confirmed > 0 ? confirmed + 1 : 2;
        EXPECT_TRUE(level == kept || level == underWay) << level << " after " << kept << " in round " << round;
        previous = level;
    }
}

TEST(DamagedStorage, StopsTheServerWithOneLineThatNamesTheFileAndTheFault) {
    using Damage = std::function<void(const std::string& path)>;
    // The size is captured by value, because the returned function runs long after this call's
    // parameter is gone; the statement below is copied for the same reason.
    const auto cut = [](uintmax_t size) { return [size](const std::string& path) { fs::resize_file(path, size); }; };
    const auto sql = [](std::string statement) {
        return [statement](const std::string& path) { runSql(path, statement); };
    };
    // The third entry is a regular expression, hence the escaped brackets; '.*' stands where the
    // wording of the check's finding is left open.
    const std::tuple<const char*, Damage, std::string> cases[] = {
        {"the players dropped", sql("DROP TABLE player"), "it lacks the server's tables \\(no such table: player\\)"},
        {"the accounts dropped", sql("DROP TABLE account"),
         "it lacks the server's tables \\(no such table: account\\)"},
        {"cut to nothing", cut(0), "it is empty"},
        {"cut short", cut(40000), "it fails a quick check \\(.*\\)"},
        {"a page overwritten",
         [](auto& path) {
             std::string bytes = bytesOf(path);
             // Overwrites bytes 20480 to 24575 and keeps the length and the header, so the file
             // still passes for a database and the fault has to be found inside it. The seeded
             // file must be at least 24576 bytes long for this.
             std::fill_n(bytes.begin() + 5 * 4096, 4096, 'x');
             stage::Files::write(path, bytes);
         },
         "it fails a quick check \\(.*\\)"},
        {"no database", [](auto& path) { stage::Files::write(path, "notes of mine\n"); },
         "it is not a database \\(file is not a database\\)"},
        {"a player's record damaged", sql("UPDATE player SET state = '{\"level\":' WHERE id = 100003"),
         "the stored record of player 100003 is damaged"},
        {"a player's record nested two million deep",
         sql("UPDATE player SET state = replace(hex(zeroblob(2000000)), '00', '[') WHERE id = 100003"),
         "the stored record of player 100003 is damaged"},
        {"a player's captain gone from his heroes",
         sql("UPDATE player SET state = json_set(state, '$.team[0]', 9999) WHERE id = 100003"),
         "the stored record of player 100003 names hero 9999 in its lineup, but not among its heroes"},
        {"a player's team emptied",
         sql("UPDATE player SET state = json_set(state, '$.team', json('[]')) WHERE id = 100003"),
         "the stored record of player 100003 has no team"},
        {"a player's worn piece gone from his equipment",
         sql("UPDATE player SET state = json_set(state, '$.heroes[0][1].worn[0]', 9999) WHERE id = 100003"),
         "the stored record of player 100003 names equipment 9999 on hero 1, but not among its equipment"},
        {"a player stored under another's id",
         sql("UPDATE player SET state = json_set(state, '$.id', 100001) WHERE id = 100003"),
         "the stored record of player 100003 is that of player 100001"},
        {"a friend not stored",
         sql("UPDATE player SET state = json_set(state, '$.friends', json('[999999]')) WHERE id = 100003"),
         "the stored record of player 100003 names player 999999, who is not stored"},
        {"an applicant not stored",
         sql("UPDATE player SET state = json_set(state, '$.applicants', json('[[999999, 1]]')) WHERE id = 100003"),
         "the stored record of player 100003 names player 999999, who is not stored"},
        {"the sender of stamina not stored",
         sql("UPDATE player SET state = json_set(state, '$.staminaMails[0][1].sender', 999999) WHERE id = 100001"),
         "the stored record of player 100001 names player 999999, who is not stored"},
        {"an account's id no number",
         sql("CREATE TABLE loose(id, kind, name, passwordHash, tokenHash); INSERT INTO loose SELECT * FROM account; "
             "DROP TABLE account; ALTER TABLE loose RENAME TO account; UPDATE account SET id = 'x' WHERE name = 'ann'"),
         "it holds an account whose id 'x' is no user id"},
    };
    // Each case gets a freshly seeded folder, so one damage cannot hide or cause the fault of
    // another.
    for (const auto& [what, damage, fault] : cases) {
        const TempFolders folders;
        const std::string data = seededFolder(folders);
        const std::string path = data + "/server.db";
        damage(path);
        // Taken after the damage, so the comparison at the end shows what the refused start itself
        // did to the file.
        const std::string damaged = bytesOf(path);

        const CapturedLog log;
        EXPECT_FALSE(Server::start(optionsFor(data))) << what;
        // MatchesRegex has to match the whole text, so a second line in the log fails the case
        // too.
        EXPECT_THAT(log.text(), testing::MatchesRegex("cannot use " + path + ": " + fault +
                                                      "; restore it from a copy, or choose another folder with "
                                                      "--data-dir\n"))
            << what;
        // Compared as a bool, so a mismatch prints the case and not two whole database files.
        EXPECT_TRUE(bytesOf(path) == damaged) << what << ": the file was changed";
    }
}

// The first number that the query selects, or -1.
int64_t selected(const std::string& path, const char* sql) {
    sqlite3* database = nullptr;
    sqlite3_stmt* statement = nullptr;
    // Opened for reading only, so a missing file is not created. If opening or preparing fails,
    // the statement stays null, stepping it yields no row, and the result is -1.
    sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    const int64_t number = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    // The statement goes first, as sqlite3_close refuses to close a connection that still has one.
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return number;
}

// The join leaves out accounts without a player, such as ann, and players without an account. A
// failed query gives -1, which no expected count equals.
int seededPlayersIn(const std::string& data) {
    return static_cast<int>(selected(data + "/server.db", "SELECT count(*) FROM player JOIN account USING(id)"));
}

TEST(DamagedStorage, SeedsAFolderThatHoldsNobody) {
    const TempFolders folders;
    const std::string data = folders.path("data");
    Options noPackage = optionsFor(data);
    // A package folder that was never created makes the first start fail, while the data folder is
    // the one that the next start uses.
    noPackage.packageFolder = folders.path("none");
    {
        const CapturedLog log;
        ASSERT_FALSE(Server::start(noPackage));
    }
    // The server is a temporary that is destroyed within this statement, so it is gone when the
    // rows are counted.
    ASSERT_TRUE(Server::start(optionsFor(data)));
    EXPECT_EQ(seededPlayersIn(data), 25) << "after a first start that stopped";

    // As a server before this one left the file when its first start stopped.
    runSql(data + "/server.db", "DELETE FROM player; DELETE FROM account");
    ASSERT_TRUE(Server::start(optionsFor(data)));
    EXPECT_EQ(seededPlayersIn(data), 25) << "in a file without rows";
}

// Kills a first start at different moments; whatever it left behind, the second start must succeed
// and end up with the full 25 players.
TEST(DamagedStorage, IsNeverLeftByAFirstStartKilledEarly) {
    std::mt19937 random(11);
    for (int round = 0; round < 12; ++round) {
        const TempFolders folders;
        const std::string data = folders.path("data");
        const pid_t starter = fork();
        if (starter == 0) {
            const CapturedLog log;
            // _exit runs before the temporary server would be destroyed, so even a start that
            // finished in time ends without an orderly shutdown.
            _exit(Server::start(optionsFor(data)) ? EXIT_SUCCESS : EXIT_FAILURE);
        }
        // The first two rounds kill without a wait, the others after 0 to 79 milliseconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(round < 2 ? 0 : random() % 80));
        kill(starter, SIGKILL);
        // The status is ignored, since the child may have finished before the kill. The wait
        // itself is needed: it makes sure that the child is gone before the next start opens the
        // folder.
        waitpid(starter, nullptr, 0);

        const CapturedLog log;
        EXPECT_TRUE(Server::start(optionsFor(data))) << "round " << round << ": " << log.text();
        EXPECT_EQ(seededPlayersIn(data), 25) << "round " << round;
    }
}

TEST(DamagedStorage, StopsAtAWalWithoutItsDatabase) {
    const TempFolders folders;
    const std::string data = seededFolder(folders);
    const std::string path = data + "/server.db";
    fs::remove(path);
    stage::Files::write(path + "-wal", "the latest changes");

    const CapturedLog log;
    EXPECT_FALSE(Server::start(optionsFor(data)));
    EXPECT_EQ(log.text(), "cannot use " + path +
                              ": it is missing beside its -wal file; restore both from a copy, or choose another "
                              "folder with --data-dir\n");
    // The refusal must leave the -wal file as it was and put no new database beside it.
    EXPECT_EQ(bytesOf(path + "-wal"), "the latest changes");
    EXPECT_FALSE(fs::exists(path));
}

TEST(DamagedStorage, FollowsNoLinkPutInThePlaceOfAJournal) {
    // Whether the server may start beside it: it writes a journal, but never opens the index of shared memory.
    const std::pair<const char*, bool> cases[] = {{"-wal", false}, {"-journal", false}, {"-shm", true}};
    for (const auto& [suffix, starts] : cases) {
        const TempFolders folders;
        const std::string data = seededFolder(folders);
        const std::string path = data + "/server.db";
        const std::string elsewhere = folders.path("elsewhere");
        stage::Files::write(elsewhere, "another's file");
        // Sets the mode outright, whatever the umask gave, so that a change made through the link
        // would show.
        fs::permissions(elsewhere, fs::perms(0644));
        // create_symlink throws if the name is taken, so the seeding server must have left no file
        // with this suffix.
        fs::create_symlink(elsewhere, path + suffix);

        const CapturedLog log;
        EXPECT_EQ(bool(Server::start(optionsFor(data))), starts) << suffix;
        if (!starts) {
            EXPECT_EQ(log.text(), "cannot use " + path + ": its " + suffix +
                                      " file is a symbolic link; put the file itself in its place, or choose another "
                                      "folder with --data-dir\n");
        }
        EXPECT_EQ(fs::status(elsewhere).permissions(), fs::perms(0644)) << suffix;
        EXPECT_EQ(bytesOf(elsewhere), "another's file") << suffix;
    }
}

TEST(DamagedStorage, CreatesNothingThroughALinkPutInThePlaceOfTheFileThatItFills) {
    // A link to another's file, whose mode would be narrowed, and to none, where the players would be stored.
    for (const bool isThere : {true, false}) {
        const TempFolders folders;
        const std::string data = folders.path("data");
        // The server has not run here yet, so the test makes the folder that is to hold the link.
        fs::create_directories(data);
        const std::string path = data + "/server.db";
        const std::string elsewhere = folders.path("elsewhere");
        if (isThere) {
            stage::Files::write(elsewhere, "another's file");
            fs::permissions(elsewhere, fs::perms(0644));
        }
        fs::create_symlink(elsewhere, path + "-new");

        const CapturedLog log;
        EXPECT_FALSE(Server::start(optionsFor(data))) << isThere;
        EXPECT_EQ(log.text(), "cannot use " + path +
                                  ": its -new file is a symbolic link; remove it, or choose another folder with "
                                  "--data-dir\n");
        // symlink_status looks at the name itself, so even a link to nothing in the database's
        // place would count as existing.
        EXPECT_FALSE(fs::exists(fs::symlink_status(path))) << isThere;
        if (isThere) {
            EXPECT_EQ(fs::status(elsewhere).permissions(), fs::perms(0644));
            EXPECT_EQ(bytesOf(elsewhere), "another's file");
        } else {
            // Creating a file through a link to nothing would make its target appear here.
            EXPECT_FALSE(fs::exists(elsewhere));
        }
    }
}

// Seeding gives the ids up to 100025 to players and 100026 to ann. With the two accounts deleted,
// counting on from the highest account would give 100025 again, and from the highest player
// 100026; the newcomer must get 100027.
TEST(Ids, AreNeverGivenAgainThoughTheirRowsAreGone) {
    const TempFolders folders;
    const std::string data = seededFolder(folders);
    const std::string path = data + "/server.db";
    // The last seeded player keeps his row; the last account, which has no player, leaves nothing.
    runSql(path, "DELETE FROM account WHERE name IN ('popular', 'ann')");

    const CapturedLog log;
    auto server = Server::start(optionsFor(data));
    ASSERT_TRUE(server);
    const std::string reply = loginReply(server->ports().login, "login", R"({"uType":2,"acc":"newcomer"})");
    const std::string key = R"("token":")";
    ASSERT_NE(reply.find(key), std::string::npos) << reply;
    // The token is what stands between this point and the next quotation mark.
    const size_t start = reply.find(key) + key.size();
    TestClient client(server->ports().game);
    EXPECT_THAT(client.ask(3000, Body().string(reply.substr(start, reply.find('"', start) - start))).words(),
                testing::ElementsAre(1u))
        << "a newcomer entered another's player";
    // The server is stopped before the file is read, and the same is done after the latecomer's
    // login.
    server.reset();
    EXPECT_EQ(selected(path, "SELECT id FROM account WHERE name = 'newcomer'"), 100027);

    // A file from before the mark was kept gets one.
    runSql(path, "DROP TABLE issuedId");
    server = Server::start(optionsFor(data));
    ASSERT_TRUE(server) << log.text();
    loginReply(server->ports().login, "login", R"({"uType":2,"acc":"latecomer"})");
    server.reset();
    EXPECT_EQ(selected(path, "SELECT id FROM account WHERE name = 'latecomer'"), 100028);
    // The table holds the last id given, not the next one. Rebuilt from the stored rows it
    // continued from 100027, so the latecomer's 100028 is now the mark.
    EXPECT_EQ(selected(path, "SELECT id FROM issuedId"), 100028);
}

// Writes fail as on a full disk: any file that grows past a few blocks is refused.
TEST(FullDisk, AnswersALoginThatCannotBeStoredWithTheFailureResult) {
    constexpr rlim_t kRoomLeft = 1024;
    // Refused writes as fast as one client asks, many more than a summary of the log stands for.
    constexpr int kFlood = 1000;
    const TempFolders folders;
    const std::string data = seededFolder(folders);
    const std::string logPath = folders.path("log");

    // The child sends its login port through the first pipe; the second carries no data, and its
    // closing tells the child to stop.
    int ports[2], stop[2];
    ASSERT_EQ(pipe(ports), 0);
    ASSERT_EQ(pipe(stop), 0);
    const pid_t full = fork();
    if (full == 0) {
        // By default this signal ends a process that exceeds the file size limit. Ignored, it lets
        // the write fail with an error that the server can answer.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        if (getrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(EXIT_FAILURE);
        const rlim_t noLimit = limit.rlim_cur;
        // Lowers the soft limit alone; the hard one stays, so the child may raise the limit again
        // later without privileges.
        limit.rlim_cur = kRoomLeft;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(EXIT_FAILURE);
        const CapturedLog log;
        auto server = Server::start(optionsFor(data));
        if (!server) _exit(EXIT_FAILURE);
        const uint16_t port = server->ports().login;
        char end = 0;
        // The child must drop its own copy of the write end, or its read below would never see the
        // pipe end.
        close(stop[1]);
        if (write(ports[1], &port, sizeof port) != sizeof port || read(stop[0], &end, 1) < 0) _exit(EXIT_FAILURE);
        // The server stops while the limit still holds, so nothing that it writes on its way out
        // gets through either.
        server.reset();
        // The log is the test's, however long the flood made it.
        limit.rlim_cur = noLimit;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(EXIT_FAILURE);
        // The child's memory ends with it, so the captured log reaches the test through a file.
        stage::Files::write(logPath, log.text());
        _exit(EXIT_SUCCESS);
    }
    // With this copy closed, the read below returns 0 instead of blocking if the child dies before
    // sending a port.
    close(ports[1]);
    close(stop[0]);
    uint16_t port = 0;
    // Without a server the child has ended already; with one, it waits for the end of `stop`.
    const bool isServing = read(ports[0], &port, sizeof port) == sizeof port;
    EXPECT_TRUE(isServing) << "the server did not start on a full disk";

    const std::pair<const char*, const char*> attempts[] = {
        {"login", R"({"uType":1,"acc":"newdevice"})"},
        {"login", R"({"uType":2,"acc":"newcomer"})"},
        {"login", R"({"uType":0,"acc":"ann","pwd":"hunter22"})"},
        {"register", R"({"acc":"bob","pwd":"hunter22"})"},
    };
    for (const auto& [operation, code] : attempts) {
        if (!isServing) break;
        // Ann's account exists and her password is right, yet her login gets the same failure as
        // the new names while writes are refused.
        EXPECT_EQ(loginReply(port, operation, code), R"({"reV":1})") << code;
    }
    for (int i = 0; isServing && i < kFlood; ++i) loginReply(port, "login", R"({"uType":2,"acc":"newcomer"})");

    // This was the last open write end, so the child's read returns 0 and it goes on to stop its
    // server and write the log.
    close(stop[1]);
    int status = 0;
    waitpid(full, &status, 0);
    EXPECT_TRUE(isServing && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS);
    close(ports[0]);
    // Each kind of refusal is written once, and its repeats are summed up once a second.
    const std::string written = bytesOf(logPath);
    // A refused write may surface under either of these two SQLite messages, so both are counted.
    const Summed refusals = summed(written, "database: (disk I/O error|database or disk is full)");
    EXPECT_GE(refusals.repeats, kFlood) << written;
    // Each second, of each kind, a line and its summary, so a line stands for many.
    EXPECT_LE(refusals.lines * kRefusalsPerLine, refusals.repeats) << written;

    // Nothing was lost, and nothing half kept.
    const CapturedLog log;
    auto server = Server::start(optionsFor(data));
    ASSERT_TRUE(server);
    EXPECT_THAT(loginReply(server->ports().login, "login", R"({"uType":0,"acc":"ann","pwd":"hunter22"})"),
                testing::StartsWith(R"({"reV":0,)"));
    // Bob's refused registration must have left no account, so his login is turned down, while
    // ann's works again.
    EXPECT_EQ(loginReply(server->ports().login, "login", R"({"uType":0,"acc":"bob","pwd":"hunter22"})"),
              R"({"reV":2})");
}
