#include <gtest/gtest.h>

#include "FuzzedGame.h"
#include "platform/base/Random.h"
#include "platform/data/Encoding.h"
#include "platform/data/Json.h"

namespace brakmoor {
namespace {

std::vector<std::string> casesOf(std::string_view kind) {
    std::vector<std::string> cases;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(BRAKMOOR_FUZZ_CASES) / kind)) {
        if (entry.is_regular_file()) cases.push_back(readFile(entry.path()).value_or(""));
    }
    return cases;
}

/// A few edits of the kinds that trip a reader up: a bit flipped, a span dropped or doubled, a token put in.
std::string mutated(std::string bytes, Random& random) {
    static const std::string_view kTokens[] = {
        "null", "-1", "1e309",      "\"",   "{",    "}",    "[",           "]",           ",",      ":",
        "[]",   "{}", "2147483648", "-0.0", "true", "\"\"", "\"\\u0000\"", "\"\\ud800\"", "\"#zz\""};
    const int edits = random.range(1, 5);
    for (int edit = 0; edit < edits; ++edit) {
        const auto at = static_cast<std::size_t>(random.range(0, static_cast<int>(bytes.size())));
        switch (random.range(0, 4)) {
            case 0:
                if (at < bytes.size()) bytes[at] = static_cast<char>(bytes[at] ^ (1 << random.range(0, 8)));
                break;
            case 1:
                bytes.erase(at, static_cast<std::size_t>(random.range(1, 16)));
                break;
            case 2:
                bytes.insert(at, bytes.substr(at, static_cast<std::size_t>(random.range(1, 32))));
                break;
            default:
                bytes.insert(at, random.pick(kTokens));
                break;
        }
    }
    return bytes;
}

/// A configuration reply carries the race data packed; most of its interest is inside the packing.
std::string packedConfiguration(std::string_view races) {
    return jsonText(Json{{"params", {{"ver", 1}, {"config_file", encodeBase64(gzip(races))}}}});
}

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

// A short, seeded run of the two replies that every player's game reads at each start; tools/fuzz runs
// libFuzzer over every kind for as long as it is given.
TEST(FuzzCasesTest, AShortRunOfChangedSyncAndConfigurationRepliesDoesNoHarm) {
    constexpr int kChangesOfEachKind = 1000;
    FuzzedGame game;
    Random random(20261229);
    const std::vector<std::string> syncCases = casesOf("sync");
    const std::string races = assets().read("data/races.json");
    ASSERT_FALSE(syncCases.empty());
    ASSERT_FALSE(races.empty());
    for (int change = 0; change < kChangesOfEachKind; ++change) {
        const std::string sync = mutated(random.pick(syncCases), random);
        ASSERT_NO_THROW(game.feed("sync", sync)) << "sync reply " << change << ": " << sync;
        const std::string configuration = change % 2 == 0 ? packedConfiguration(mutated(races, random))
                                                          : mutated(packedConfiguration(races), random);
        ASSERT_NO_THROW(game.feed("config", configuration)) << "configuration reply " << change;
    }
}

}  // namespace
}  // namespace brakmoor
