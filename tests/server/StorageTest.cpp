#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "server/store/Storage.h"
#include "server/zone/World.h"
#include "tests/support/TempFolders.h"

namespace {

using namespace server;

constexpr int kPlayers = 8;

// Large enough that one save of them all spans many pages.
std::vector<Player> playersAtLevel(uint32_t level) {
    std::vector<Player> players;
    for (UserId id = 1; id <= kPlayers; ++id) {
        Player player;
        player.id = id;
        player.level = level;
        player.name = std::string(4000, static_cast<char>('a' + level % 26));
        players.push_back(player);
    }
    return players;
}

// Saves the players again and again, each time one level higher, and tells each level once it is saved, until it is
// killed.
[[noreturn]] void saveForever(const std::string& path, int confirmations) {
    auto storage = Storage::open(path);
    if (!storage) _exit(EXIT_FAILURE);
    World world(*storage, 1);
    if (!world.load()) _exit(EXIT_FAILURE);
    for (uint32_t level = 2;; ++level) {
        if (!world.save(playersAtLevel(level))) _exit(EXIT_FAILURE);
        if (write(confirmations, &level, sizeof level) != sizeof level) _exit(EXIT_FAILURE);
    }
}

uint32_t lastConfirmed(int confirmations) {
    uint32_t last = 0;
    for (uint32_t level = 0; read(confirmations, &level, sizeof level) == sizeof level;) last = level;
    return last;
}

}  // namespace

TEST(Storage, KeepsEverySaveWholeWhenTheServerIsKilledWhileWriting) {
    const TempFolders folders;
    const std::string path = folders.path("server.db");
    {
        auto storage = Storage::open(path);
        World world(*storage, 1);
        ASSERT_TRUE(world.save(playersAtLevel(1)));
    }

    std::mt19937 random(7);
    uint32_t previous = 1;
    for (int round = 0; round < 30; ++round) {
        int confirmations[2];
        ASSERT_EQ(pipe(confirmations), 0);
        const pid_t writer = fork();
        if (writer == 0) saveForever(path, confirmations[1]);
        close(confirmations[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 20000));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << round;
        const uint32_t confirmed = lastConfirmed(confirmations[0]);
        close(confirmations[0]);

        auto storage = Storage::open(path);
        ASSERT_TRUE(storage) << "round " << round;
        World world(*storage, 1);
        ASSERT_TRUE(world.load()) << "round " << round;
        ASSERT_EQ(world.players().size(), static_cast<size_t>(kPlayers));
        const uint32_t level = world.players().begin()->second.level;
        for (const auto& [id, player] : world.players()) {
            ASSERT_EQ(player.level, level) << "player " << id << " in round " << round;
            ASSERT_EQ(player.name, playersAtLevel(level).front().name);
        }
        // The save under way when the kill came may be there too; before the first, the last round's is left.
        const uint32_t kept = confirmed > 0 ? confirmed : previous;
        const uint32_t underWay = confirmed > 0 ? confirmed + 1 : 2;
        EXPECT_TRUE(level == kept || level == underWay) << level << " after " << kept << " in round " << round;
        previous = level;
    }
}
