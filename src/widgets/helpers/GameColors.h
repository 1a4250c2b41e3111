// The colours that code gives to parts of the interface.
#pragma once

#include "platform/base/Math.h"

namespace brakmoor::GameColors {

// Names the interface's colours as compile-time constants, with red, green and blue from 0 to 1,
// so that 0.706 is about 180 of 255. Several names share the same values but are independent: a
// change to one leaves its twin as it was.
inline constexpr Color avatarSelectedColor{1.f, 0.77f, 0.f};
// Equal to avatarSelectedColor, yet set separately.
inline constexpr Color coinColor{1.f, 0.77f, 0.f};
inline constexpr Color ticketColor{0.224f, 0.706f, 0.29f};
inline constexpr Color levelColor{0.f, 0.729f, 1.f};
inline constexpr Color valueIncreaseColor{0.21f, 0.7f, 0.15f};
inline constexpr Color valueDecreaseColor{0.76f, 0.03f, 0.f};
inline constexpr Color racePointCurrent{1.f, 0.5f, 0.13f};
inline constexpr Color racePointActive{0.92f, 0.6f, 0.13f};
// A dark brown, well below the two oranges above in brightness.
inline constexpr Color racePointDone{0.5f, 0.3f, 0.f};
inline constexpr Color racePointLocked{0.5f, 0.5f, 0.5f};
// The grey of racePointLocked at half opacity, given by the fourth component.
inline constexpr Color racePointLine{0.5f, 0.5f, 0.5f, 0.5f};
inline constexpr Color onlinePointActive{0.431f, 0.706f, 0.165f};
// Keeps the red of onlinePointActive but brings green and blue closer to it, which makes it
// duller.
inline constexpr Color onlinePointLocked{0.431f, 0.549f, 0.314f};
inline constexpr Color onlinePointLine{0.5f, 0.5f, 0.5f, 0.5f};
inline constexpr Color racerBgEmpty{0.215f, 0.24f, 0.259f};
inline constexpr Color racePlayerColor{1.f, 0.7f, 0.f};
inline constexpr Color raceEliminatedColor{1.f, 0.f, 0.f};
// Same values as racePlayerColor; change both if they are to stay alike.
inline constexpr Color racerWinnerColors{1.f, 0.7f, 0.f};
inline constexpr Color racerLoserColors{0.8f, 0.8f, 0.8f};
inline constexpr Color grayColor{0.65f, 0.65f, 0.65f};
/// These two are the colours of the labels, not of the buttons.
inline constexpr Color popupButtonYellow{0.26f, 0.19f, 0.f};
// White, since it is the text that is coloured here.
inline constexpr Color popupButtonGray{1.f, 1.f, 1.f};
inline constexpr Color vipColor{0.643f, 0.329f, 1.f};
// A paler tint of vipColor: blue stays at 1 while red and green rise.
inline constexpr Color vipBgColor{0.847f, 0.714f, 1.f};

}  // namespace brakmoor::GameColors
