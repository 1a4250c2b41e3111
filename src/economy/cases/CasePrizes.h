// What a case can hold, and the draw.
#pragma once

#include <vector>

#include "platform/base/Random.h"
#include "widgets/sound/AudioPool.h"

namespace brakmoor {

enum class MiniGamePieceType { COIN, TICKET, CAR };
enum class WinEffect { None, Confetti, ShortCoinRain, LongCoinRain };

struct MiniGamePieceData {
    MiniGamePieceType type = MiniGamePieceType::COIN;
    int amount = 1;
    /// Also says how grandly it is shown.
    AudioType audioType = AudioType::UI_SMALL_WIN;
    /// Its weight in the draw.
    int realCount = 0;

    void bind(Bindings& scene);
    WinEffect effect() const;
    /// Seconds for which it is shown.
    float waitDuration() const;
};

struct CaseContents {
    std::vector<MiniGamePieceData> prizes;
    /// The prize on each piece of the strip, by its place among `prizes`.
    std::vector<int> strip;

    /// Fails unless something can be drawn and all that can be drawn is on the strip.
    void bind(Bindings& scene);
    /// The place on the strip of a piece that shows a prize drawn by weight.
    int chooseWinningPiece(Random& random) const;
    const MiniGamePieceData& prizeAt(int piece) const { return prizes[strip[piece]]; }
};

}  // namespace brakmoor
