#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "server/wire/Commands.h"
#include "tests/server/ServerFixture.h"
#include "tests/support/HeldBack.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

using PasswordGuesses = ServerFixture;

TEST_F(PasswordGuesses, LeaveAConnectedPlayerAnsweredPromptly) {
    constexpr size_t kGuessers = 16;
    constexpr size_t kSamples = 60;
    constexpr auto kBetweenSamples = 20ms;
    // Enough to show a stalled loop without waiting out every stall.
    constexpr auto kSampling = 5s;
    ASSERT_THAT(loginReply("register", R"({"acc":"keeper","pwd":"right"})"), testing::HasSubstr(R"("reV":0)"));
    TestClient& player = enter("veteran");
    // The 95th percentile of the player's answers, as they come.
    const auto slowAnswer = [&] {
        std::vector<std::chrono::microseconds> took;
        for (const auto end = Clock::now() + kSampling; took.size() < kSamples && Clock::now() < end;) {
            took.push_back(timed([&] { EXPECT_EQ(player.ask(server::kCmdGetPropsInfo).result, 0u); }));
            std::this_thread::sleep_for(kBetweenSamples);
        }
        std::ranges::sort(took);
        return took[took.size() * 95 / 100];
    };
    const auto alone = slowAnswer();

    std::atomic<bool> isDone = false;
    std::atomic<size_t> refused = 0;
    std::vector<std::thread> guessers;
    for (size_t i = 0; i < kGuessers; ++i) {
        guessers.emplace_back([&] {
            while (!isDone) {
                const std::string reply = loginReply("login", R"({"uType":0,"acc":"keeper","pwd":"wrong","swV":1})");
                if (reply.find(R"("reV":3)") != std::string::npos) ++refused;
            }
        });
    }
    // Until every guesser has a login waiting.
    std::this_thread::sleep_for(300ms);

    const auto beside = slowAnswer();
    const std::string rightOne = loginReply("login", R"({"uType":0,"acc":"keeper","pwd":"right","swV":1})");
    isDone = true;
    for (std::thread& guesser : guessers) guesser.join();

    EXPECT_LT(beside, heldBackLimit(alone, 100ms)) << "microseconds for the 95th percentile, alone " << alone.count();
    EXPECT_GT(refused.load(), kGuessers);
    EXPECT_FALSE(tokenIn(rightOne).empty()) << rightOne;
}

TEST_F(PasswordGuesses, LeaveEveryRightPasswordLoginAnsweredInItsTurn) {
    // More than there were places for them to wait.
    constexpr size_t kGuessers = 40;
    constexpr size_t kHonest = 8;
    constexpr size_t kLoginsEach = 2;
    ASSERT_THAT(loginReply("register", R"({"acc":"keeper","pwd":"right"})"), testing::HasSubstr(R"("reV":0)"));

    std::atomic<bool> isDone = false;
    std::vector<std::thread> guessers;
    for (size_t i = 0; i < kGuessers; ++i) {
        guessers.emplace_back([&] {
            while (!isDone) loginReply("login", R"({"uType":0,"acc":"keeper","pwd":"wrong","swV":1})");
        });
    }
    std::this_thread::sleep_for(300ms);

    std::vector<std::string> failures;
    std::mutex failuresLock;
    std::vector<std::thread> honest;
    for (size_t i = 0; i < kHonest; ++i) {
        honest.emplace_back([&] {
            for (size_t login = 0; login < kLoginsEach; ++login) {
                const std::string reply = loginReply("login", R"({"uType":0,"acc":"keeper","pwd":"right","swV":1})");
                std::lock_guard lock(failuresLock);
                if (tokenIn(reply).empty()) failures.push_back(reply);
            }
        });
    }
    for (std::thread& one : honest) one.join();
    isDone = true;
    for (std::thread& guesser : guessers) guesser.join();
    EXPECT_THAT(failures, IsEmpty());
}
