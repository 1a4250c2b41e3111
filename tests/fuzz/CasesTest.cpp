#include <gtest/gtest.h>

#include "FuzzedGame.h"

namespace brakmoor {
namespace {

TEST(FuzzCasesTest, TheSeedsAndEverythingFoundSoFarDoNoHarm) {
    FuzzedGame game;
    int cases = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(BRAKMOOR_FUZZ_CASES)) {
        if (!entry.is_regular_file()) continue;
        ++cases;
        EXPECT_NO_THROW(
            game.feed(entry.path().parent_path().filename().string(), readFile(entry.path()).value_or("")))
            << entry.path();
    }
    EXPECT_GT(cases, 0);
}

}  // namespace
}  // namespace brakmoor
