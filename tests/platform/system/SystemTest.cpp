/*
 * Checks time, memory, dates and the opening of addresses through what can be observed from
 * outside. The clock tests either move the fixture's clock by hand or rewrite the note that a real
 * SystemClock left in the data folder. The memory tests free many small blocks under one that
 * stays, then compare two readings of the resident size with the release between them. Without
 * glibc their bodies are empty and they pass.
 */
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include <unistd.h>

#include "platform/system/Browser.h"
#include "platform/system/Memory.h"
#include "platform/system/SystemClock.h"
#include "support/EngineTest.h"

namespace brakmoor {
namespace {

using namespace std::chrono_literals;
using SystemTest = EngineTest;

TEST_F(SystemTest, LocalTimeFollowsTheZoneAndTrustedTimeIgnoresATurnedClock) {
    clock->zone = 13h;
    clock->advance(5.25);
    EXPECT_EQ(formatUtc(utcNow()), "2024-03-06T12:00:05.25Z");
    EXPECT_EQ(localTimestamp() - utcTimestamp(), 13 * 3600);
    clock->advance(4.75);
    // Turning moves the device's time alone. Ten seconds were advanced in all, so trusted time is
    // still 12:00:10 on the 6th, and the zone's 13 hours make that 01:00:10 on the 7th.
    clock->turn(24h);
    EXPECT_EQ(formatUtc(utcNow()), "2024-03-07T12:00:10Z");
    EXPECT_EQ(formatDateTime(trustedLocalNow()), "2024-03-07T01:00:10");
}

TEST_F(SystemTest, TheDevicesTrustedTimeGoesByTheBootTimeNotedEarlier) {
    SystemClock first(dataFolder());
    EXPECT_LT(abs(first.trustedTime() - first.deviceTime()), 2s);

    // As if the device's clock had been turned a day ahead since the note was written.
    const auto note = dataDirectory.path() / "boot-time";
    // The note is only there once the first clock has been made. Everything up to its first blank
    // is kept, and the number behind it is lowered by a day's 86400 seconds.
    const std::string written = readFile(note).value();
    const std::size_t gap = written.find(' ') + 1;
    ASSERT_TRUE(
        writeFile(note, written.substr(0, gap) + std::to_string(std::stoi(written.substr(gap)) - 86400)));
    // Made after the note was rewritten and over the same folder, so it starts from the altered
    // number and its trusted time lies a day behind the device's.
    SystemClock second(dataFolder());
    EXPECT_LT(abs(second.trustedTime() + 24h - second.deviceTime()), 2s);
}

/// Of this process, in bytes.
std::size_t residentMemory() {
    std::size_t pages = 0;
    std::size_t resident = 0;
    // The first two fields of statm are the total and the resident size, both counted in pages.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// 4096 blocks of 8 KiB make 32 MiB, and the tests ask for more than half of it back, which leaves
// room for other changes in the process.
constexpr std::size_t kBlock = 8 << 10;
constexpr std::size_t kBlocks = 4096;

/// Frees blocks too small for pages of their own, below the one that it gives, which keeps the heap from
/// shrinking at its end.
std::unique_ptr<char[]> freeInTheMiddleOfTheHeap() {
    std::vector<std::unique_ptr<char[]>> blocks(kBlocks);
    for (auto& block : blocks) {
        block = std::make_unique<char[]>(kBlock);
        std::memset(block.get(), 1, kBlock);
    }
    // Allocated while the blocks still live. They are freed only as the function returns, so the
    // caller must hold on to this one until it has measured.
    return std::make_unique<char[]>(kBlock);
}

TEST(Memory, WhatIsFreedInTheMiddleOfTheHeapGoesBackToTheMachine) {
#if defined(__GLIBC__)
    const auto after = freeInTheMiddleOfTheHeap();
    const std::size_t before = residentMemory();
    giveBackFreedMemory();
    EXPECT_GT(before, residentMemory() + kBlocks * kBlock / 2);
#endif
}

TEST_F(SystemTest, AChangeOfSceneGivesBackToTheMachineWhatTheSceneFreed) {
#if defined(__GLIBC__)
    loadSceneXml("");
    const auto after = freeInTheMiddleOfTheHeap();
    const std::size_t before = residentMemory();
    loadSceneXml("", "next");
    EXPECT_GT(before, residentMemory() + kBlocks * kBlock / 2);
#endif
}

TEST(Dates, OnlyWellFormedDatesAreRead) {
    EXPECT_EQ(formatDateTime(parseDate("2024-02-29T23:59:08").value()), "2024-02-29T23:59:08");
    EXPECT_EQ(formatDateTime(parseDate("2024-02-29").value()), "2024-02-29T00:00:00");
    // 2023 is no leap year, so its 29 February is refused where that of 2024 is read. An hour of
    // 24 and anything after the date are refused too.
    for (const char* text : {"", "-", "2023-02-29", "29.02.2024", "2024-02-29T24:00:00", "2024-02-29 x"}) {
        EXPECT_FALSE(parseDate(text)) << text;
    }
}

TEST_F(SystemTest, OnlyWebAndStoreAddressesAreOpened) {
    for (const char* url : {"https://example.com/a?b=c", "file:///etc/passwd", "--help", "https://a b",
                            "market://details?id=a"}) {
        openUrl(url);
    }
    EXPECT_THAT(state<RecordingBrowser>().opened,
                testing::ElementsAre("https://example.com/a?b=c", "market://details?id=a"));
}

}  // namespace
}  // namespace brakmoor
