/*
 * Reads a case's prizes and strip from the scene and draws the winning piece. A prize's type and
 * sound decide its effect, and type and effect decide how long it is shown. The draw and prizeAt()
 * index without testing, so they rely on the checks made at binding.
 */
#include "economy/cases/CasePrizes.h"

#include "platform/scene/Bindings.h"

namespace brakmoor {

void MiniGamePieceData::bind(Bindings& scene) {
    scene.required("type", type);
    scene.value("amount", amount);
    scene.value("audioType", audioType);
    scene.required("realCount", realCount);
    // Overrides the scene's sound. As this is neither the big nor the medium one, effect() gives a
    // bike no effect.
    if (type == MiniGamePieceType::CAR) audioType = AudioType::UI_CAR_WIN;
}

WinEffect MiniGamePieceData::effect() const {
    const bool big = audioType == AudioType::UI_BIG_WIN;
    if (type == MiniGamePieceType::TICKET) return big ? WinEffect::Confetti : WinEffect::None;
    if (big) return WinEffect::LongCoinRain;
    return audioType == AudioType::UI_MEDIUM_WIN ? WinEffect::ShortCoinRain : WinEffect::None;
}

float MiniGamePieceData::waitDuration() const {
    if (type == MiniGamePieceType::CAR) return 2.5f;
    if (effect() == WinEffect::None) return 1.5f;
    return effect() == WinEffect::LongCoinRain ? 6.f : 3.f;
}

void CaseContents::bind(Bindings& scene) {
    scene.records("prize", prizes);
    scene.required("strip", strip);
    if (std::ranges::any_of(strip, [&](int prize) { return prize < 0 || prize >= std::ssize(prizes); })) {
        scene.node().fail("its strip shows a prize that it does not list");
    }
    if (std::ranges::none_of(prizes, [](const MiniGamePieceData& prize) { return prize.realCount > 0; })) {
        scene.node().fail("has no prize that can be drawn");
    }
    for (int prize = 0; prize < std::ssize(prizes); ++prize) {
        if (prizes[prize].realCount > 0 && std::ranges::count(strip, prize) == 0)
            scene.node().fail("its strip lacks a prize");
    }
}

int CaseContents::chooseWinningPiece(Random& random) const {
    std::vector<int> lots;
    for (int prize = 0; prize < std::ssize(prizes); ++prize) {
        // A prize enters once per unit of weight: weights 3, 0 and 1 give the lots 0, 0, 0, 2. The
        // number of pieces that show a prize does not change its odds.
        lots.insert(lots.end(), std::max(prizes[prize].realCount, 0), prize);
    }
    const int drawn = random.pick(lots);
    std::vector<int> pieces;
    for (int piece = 0; piece < std::ssize(strip); ++piece) {
        if (strip[piece] == drawn) pieces.push_back(piece);
    }
    return random.pick(pieces);
}

}  // namespace brakmoor
