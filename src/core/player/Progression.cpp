/*
 * Converts between a fractional level and experience, and between VIP points and VIP levels. The
 * functions keep no state; the level formulas build on getMaxXpForLevel, the VIP ones on the
 * vipLevelPoints table.
 */
#include "core/player/Progression.h"

#include "platform/base/Math.h"

namespace brakmoor {

// Only the whole part counts: 3.5 gives 30 * 30 + 100 = 1000.
int getMaxXpForLevel(float level) {
    const float side = std::floor(level) * 10.f;
    return saturated(side * side + 100.f);
}

int getXpForLevel(float level) {
    return saturated((level - std::floor(level)) * static_cast<float>(getMaxXpForLevel(level)));
}

// Fills one level per pass and carries the rest over. From 1.5 with 150 xp, 100 of level 1's 200
// complete it, and the other 50 of level 2's 500 give 2.1. A negative xp changes nothing.
float levelAfterGaining(float level, int xp) {
    while (true) {
        // Single precision can leave a level a hair short of the next with nothing more to earn.
        if (getXpForLevel(level) == getMaxXpForLevel(level)) level = std::nearbyint(level);
        const int size = getMaxXpForLevel(level);
        const int needed = size - getXpForLevel(level);
        level += static_cast<float>(std::clamp(xp, 0, needed)) / static_cast<float>(size);
        if (xp <= needed) return level;
        xp -= needed;
    }
}

// Reaching a threshold exactly already grants its level: 10 points give 1, 9 give 0.
int vipLevelForPoints(int points) {
    return static_cast<int>(std::ranges::upper_bound(vipLevelPoints, points) - vipLevelPoints.begin());
}

// Adds up how full each band is: 30 points fill the first and half of the second, so 1.5 / 5 =
// 0.3.
float vipProgressForPoints(int points) {
    float levels = 0.f;
    int start = 0;
    for (const int end : vipLevelPoints) {
        levels += inverseLerp(static_cast<float>(start), static_cast<float>(end), static_cast<float>(points));
        start = end;
    }
    return levels / vipLevelPoints.size();
}

// Level 0 gives 10 and level 1 gives 50; from level 4 on it stays at 500.
int getMaxVipPointForVipLevel(float vipLevel) {
    if (vipLevel < 0.f) return 1;
    return vipLevelPoints[std::min<std::size_t>(saturated(vipLevel), vipLevelPoints.size() - 1)];
}

}  // namespace brakmoor
