/*
 * Turns one stored random draw into test membership and a group number.
 */
#include "analytics/ABTest.h"

#include "platform/Process.h"
#include "platform/storage/Preferences.h"

namespace brakmoor {

float ABTest::RandomNumber() const {
    const std::string key = "abr_" + Name;
    if (prefs().get(key, -1.f) < 0.f) prefs().set(key, rng().value());
    return prefs().get(key, 0.f);
}

int ABTest::GroupID() const {
    if (!IsInTest()) return 0;
    // With Percent 0.5 and GroupCount 4, a draw of 0.3 gives ceil(2.4), group 3; a draw of 0 needs
    // the max.
    return std::max(1, saturated(std::ceil(RandomNumber() / Percent * static_cast<float>(GroupCount))));
}

}  // namespace brakmoor
