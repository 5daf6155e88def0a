#include <atomic>
#include <mutex>
#include <thread>

#include "server/wire/Commands.h"
#include "tests/server/ServerFixture.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

using PasswordGuesses = ServerFixture;

TEST_F(PasswordGuesses, LeaveAConnectedPlayerAnsweredPromptly) {
    constexpr size_t kGuessers = 16;
    // Guesses answered while the player asks; each is a hash, which a stalled loop would make him wait for.
    constexpr size_t kGuessesWatched = 24;
    // A request takes far less than a hash, so many are answered for each guess; a loop that waited for the hashes
    // would answer about one.
    constexpr size_t kAnswersForEachGuess = 4;
    ASSERT_THAT(loginReply("register", R"({"acc":"keeper","pwd":"right"})"), testing::HasSubstr(R"("reV":0)"));
    TestClient& player = enter("veteran");

    std::atomic<bool> isDone = false;
    std::atomic<size_t> guessed = 0;
    std::atomic<size_t> refused = 0;
    std::vector<std::thread> guessers;
    for (size_t i = 0; i < kGuessers; ++i) {
        guessers.emplace_back([&] {
            while (!isDone) {
                const std::string reply = loginReply("login", R"({"uType":0,"acc":"keeper","pwd":"wrong","swV":1})");
                if (reply.find(R"("reV":3)") != std::string::npos) ++refused;
                ++guessed;
            }
        });
    }
    // Until every guesser has a login waiting.
    std::this_thread::sleep_for(300ms);

    size_t answers = 0;
    const size_t first = guessed;
    // The deadline only ends a test whose guesses would never be answered.
    for (const auto end = Clock::now() + 60s; guessed < first + kGuessesWatched && Clock::now() < end;) {
        const bool isAnswered = player.ask(server::kCmdGetPropsInfo).result == 0u;
        EXPECT_TRUE(isAnswered) << "after " << answers << " answers";
        if (!isAnswered) break;
        ++answers;
    }
    const size_t watched = guessed - first;
    const std::string rightOne = loginReply("login", R"({"uType":0,"acc":"keeper","pwd":"right","swV":1})");
    isDone = true;
    for (std::thread& guesser : guessers) guesser.join();

    EXPECT_GT(answers, kAnswersForEachGuess * watched) << "answers to the player, beside " << watched << " guesses";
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
