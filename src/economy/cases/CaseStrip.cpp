/*
 * Fills the strip's pieces with prizes, moves them past the pin in a loop and swings the pins. The
 * distance travelled is the shared state: show() resets it, moveTo() compares the new one with the
 * old to notice a passing peg, and wayBack() starts from it. A passing peg sets the pins' angle,
 * which swingPins() brings to rest step by step.
 */
#include "economy/cases/CaseStrip.h"

#include "economy/RewardPile.h"
#include "platform/Process.h"
#include "platform/scene/Bindings.h"
#include "widgets/helpers/GameColors.h"
#include "widgets/helpers/GetChild.h"
#include "widgets/sound/MenuSoundController.h"

namespace brakmoor {
namespace {

// Units of the interface.
constexpr float kPieceLength = 234.3f;
constexpr float kLeastTravel = 10000.f;
/// How far from a piece's middle the pin may come to rest.
constexpr float kStopSlack = 94.f;

constexpr float kFlickAngle = -34.f;
constexpr float kPinStiffness = 520.f;
constexpr float kPinDamping = 13.f;
constexpr float kLongestSpringStep = 1.f / 30.f;

/// A heap of coins grows by one above each of these.
constexpr int kCoinSteps[] = {0, 1000, 5000, 20000, 50000, 100000};
constexpr int kMostTickets = 3;

// Keeps counting past a full round, so moveTo() sees a rise at each peg even where the strip
// wraps.
int pieceUnderPin(float travelled) {
    return roundToInt(travelled / kPieceLength);
}

}  // namespace

void preparePiece(Object& piece, const MiniGamePieceData& data) {
    Object& pile = *GetChild::Object(piece, "pile");
    Text& text = *GetChild::Text(piece, "text");
    Image& glow = *GetChild::Image(piece, "glow");
    text.setText(groupDigits(data.amount));
    if (data.type == MiniGamePieceType::CAR) {
        showPile(pile, "icon:motorbike", 0);
        text.setTerm("freecar");
        glow.setColor(GameColors::vipColor);
    } else if (data.type == MiniGamePieceType::TICKET) {
        showPile(pile, "ticket", std::min(data.amount, kMostTickets));
        glow.setColor(GameColors::ticketColor);
    } else {
        // 1000 coins exceed one step and show one coin, 1001 show two, and more than 100000 show
        // all six.
        showPile(pile, "coin", static_cast<int>(std::ranges::count_if(kCoinSteps, [&](int step) {
                     return data.amount > step;
                 })));
        glow.setColor(data.effect() == WinEffect::None ? GameColors::levelColor
                                                       : GameColors::racePointCurrent);
    }
}

void CaseStrip::bind(Bindings& scene) {
    scene.references("pieces", pieces_);
    scene.reference("topPin", topPin);
    scene.reference("bottomPin", bottomPin);
}

void CaseStrip::show(const CaseContents& contents) {
    for (int index = 0; index < pieceCount(); ++index) {
        preparePiece(*pieces_[index], contents.prizeAt(index));
    }
    travelled_ = 0.f;
    moveTo(0.f);
}

float CaseStrip::totalLength() const {
    return kPieceLength * static_cast<float>(pieces_.size());
}

float CaseStrip::distanceTo(int piece) const {
    // Whole rounds do not change which piece ends under the pin. With 20 pieces a round is 4686
    // long and two fit, so piece 3 lies at 9372 + 702.9. The slack of 94 is less than half a
    // piece, which keeps the pin on it.
    const float rounds = std::floor(kLeastTravel / totalLength());
    return kPieceLength * static_cast<float>(piece) + totalLength() * rounds +
           rng().range(-kStopSlack, kStopSlack);
}

float CaseStrip::wayBack() const {
    // Negative when the nearer start lies behind: 10074.9 on a round of 4686 gives -702.9.
    return std::round(travelled_ / totalLength()) * totalLength() - travelled_;
}

void CaseStrip::moveTo(float travelled) {
    // Moving backwards makes no tick, and a frame that skips several pegs makes one.
    if (pieceUnderPin(travelled) > pieceUnderPin(travelled_)) {
        MenuSoundController::playFromPool(AudioType::UI_MINIGAMETICK);
        pinAngle_ = kFlickAngle;
        pinSpeed_ = 0.f;
    }
    travelled_ = travelled;
    const float half = totalLength() * 0.5f;
    for (int index = 0; index < pieceCount(); ++index) {
        const float along = kPieceLength * static_cast<float>(index) - travelled;
        pieces_[index]->setLocalPosition(kRight * (wrap(along + half, totalLength()) - half));
    }
}

void CaseStrip::swingPins(float step) {
    // A long frame taken as one step would throw the spring further out instead of calming it.
    step = std::min(step, kLongestSpringStep);
    pinSpeed_ -= (pinAngle_ * kPinStiffness + pinSpeed_ * kPinDamping) * step;
    pinAngle_ += pinSpeed_ * step;
    topPin->setLocalEuler({0.f, 0.f, pinAngle_});
    bottomPin->setLocalEuler({0.f, 0.f, 180.f - pinAngle_});
}

}  // namespace brakmoor
