/*
 * Standings are worked out from plain lists of riders, and race times are turned into text, with
 * no scene involved.
 */
#include <gtest/gtest.h>

#include "race_ui/standings/RaceOrder.h"

namespace brakmoor {
namespace {

TEST(RaceOrder, LevelRidersShareAPositionAndAFinishedOneKeepsHis) {
    RaceOrder order{{{1.f}, {1.f}, {2.f}}};
    // Both level riders are behind the one at 2 km, so both are second and nobody is first among
    // equals.
    EXPECT_EQ(order.getRacePosition(0), 2);
    EXPECT_EQ(order.getRacePosition(1), 2);

    order.end(2, 30.f);
    order.riders[0].kilometres = 3.f;
    EXPECT_EQ(order.getRacePosition(0), 2) << "passing the winner after the line gains nothing";
    EXPECT_EQ(order.getActiveRacerCount(), 2);
}

TEST(RaceOrder, TheLastRiderIsNeverOneAlreadyEliminated) {
    RaceOrder order{{{2.f}, {.kilometres = 0.5f, .finalPos = 4, .eliminated = true}, {1.f}, {1.f}}};
    // Rider 1 has covered the least but is out. Of the two level at 1 km, the earlier is returned.
    EXPECT_EQ(order.lastRacer(), 2u);
}

TEST(RaceOrder, TimesRoundToMillisecondsAndThenDropToHundredths) {
    EXPECT_EQ(raceTimeText(95.5f), "01:35:50");
    // Rounds to 60.000 s first, so the minute carries over.
    EXPECT_EQ(raceTimeText(59.9996f), "01:00:00");
    EXPECT_EQ(raceTimeText(0.019f), "00:00:01");
    EXPECT_EQ(raceTimeText(-0.01f), "00:00:00");
}

}  // namespace
}  // namespace brakmoor
