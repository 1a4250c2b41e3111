/*
 * Sends notifications through short-lived services, so what a later service lists must come from
 * the data folder.
 */
#include "platform/system/Clock.h"
#include "standins/notifications/LocalNotificationService.h"
#include "support/EngineTest.h"

namespace brakmoor {
namespace {

using NotificationsTest = EngineTest;

TEST_F(NotificationsTest, TheyAreKeptAcrossStartsUntilDueOrCancelled) {
    const LocalTime tomorrow = localNow() + std::chrono::days(1);
    const int firstId = LocalNotificationService().send({"Soon", "", tomorrow, "push1"}, "channel");
    // This one was due yesterday: it still gets a higher id, but the next service does not list
    // it.
    EXPECT_GT(LocalNotificationService().send({"Past", "", tomorrow - std::chrono::days(2)}, "channel"),
              firstId);

    LocalNotificationService later;
    ASSERT_EQ(later.scheduled.size(), 1);
    EXPECT_EQ(later.scheduled[0].intentData, "push1");
    later.cancelAll();
    EXPECT_TRUE(LocalNotificationService().scheduled.empty());
}

}  // namespace
}  // namespace brakmoor
