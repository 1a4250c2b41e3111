// The arithmetic of experience levels and VIP levels.
#pragma once

#include <array>

namespace brakmoor {

/// The points at which VIP levels 1 to 5 begin.
inline constexpr std::array vipLevelPoints{10, 50, 100, 250, 500};

// A level is one number: its whole part is the level, its fraction the progress through it.

/// The experience that the level takes in all.
int getMaxXpForLevel(float level);
/// The experience already earned within the level.
int getXpForLevel(float level);
float levelAfterGaining(float level, int xp);

int vipLevelForPoints(int points);
/// From 0 to 1, a fifth for each VIP level.
float vipProgressForPoints(int points);
/// The points needed for the VIP level after this one.
int getMaxVipPointForVipLevel(float vipLevel);

}  // namespace brakmoor
