// tools/soak repeats this test; each repetition kills at other moments.
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/Game.h"
#include "core/player/DataController.h"
#include "platform/base/Files.h"

namespace brakmoor {
namespace {

constexpr int kPrice = 7;
constexpr int kFortune = 1'000'000'000;
constexpr float kStep = 1.f / 60.f;

/// Buys a ticket in every frame, and tells `report` how many it holds once the frame is over.
[[noreturn]] void shopUntilKilled(const std::filesystem::path& folder, int report) {
    Game game({.dataFolder = folder}, {});
    for (;;) {
        DataController::removeCoins(kPrice, CoinTransactionType::PURCHASE);
        DataController::tickets.add(1);
        game.runtime().frame(kStep);
        const int tickets = DataController::tickets();
        if (write(report, &tickets, sizeof tickets) < 0) _exit(EXIT_FAILURE);
    }
}

/// The last number of tickets that the shopper reported.
int killShopperAfter(const std::filesystem::path& folder, std::chrono::microseconds time) {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    const pid_t shopper = fork();
    if (shopper == 0) shopUntilKilled(folder, ends[1]);
    close(ends[1]);

    int tickets = 0;
    const auto readReport = [&] { return read(ends[0], &tickets, sizeof tickets) > 0; };
    EXPECT_TRUE(readReport()) << "the game did not start";
    std::this_thread::sleep_for(time);
    kill(shopper, SIGKILL);
    waitpid(shopper, nullptr, 0);
    while (readReport()) {
    }
    close(ends[0]);
    return tickets;
}

TEST(KillTest, LosesNoFinishedFrameAndSplitsNoPurchase) {
    const TemporaryFolder folder;
    {
        Game game({.dataFolder = folder.path()}, {});
        DataController::tickets.set(0);
        // A shopper that lives to reach the menu would be paid for its silent sign-in.
        DataController::offerSigninCompleted.set(true);
        DataController::addCoins(kFortune - DataController::coins(), CoinTransactionType::PUSH);
        game.runtime().frame(kStep);
    }

    std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
    for (int round = 0; round < 10; ++round) {
        const int reported = killShopperAfter(folder.path(), std::chrono::microseconds(random() % 200'000));
        const Game game({.dataFolder = folder.path()}, {});
        ASSERT_GE(DataController::tickets(), reported);
        ASSERT_EQ(DataController::coins(), kFortune - kPrice * DataController::tickets());
    }
}

}  // namespace
}  // namespace brakmoor
