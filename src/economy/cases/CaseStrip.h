// The endless strip of prizes, and the pins that its pegs flick as they pass.
#pragma once

#include "economy/cases/CasePrizes.h"

namespace brakmoor {

/// Gives a piece of the strip, or the card of the won prize, its picture and caption.
void preparePiece(Object& piece, const MiniGamePieceData& data);

class CaseStrip {
public:
    void bind(Bindings& scene);
    int pieceCount() const { return static_cast<int>(pieces_.size()); }
    /// With the first piece under the pin.
    void show(const CaseContents& contents);

    /// How far to travel for several rounds and a stop with the pin somewhere on that piece.
    float distanceTo(int piece) const;
    /// `travelled` is the distance from the start.
    void moveTo(float travelled);
    /// The shortest way back to the start from where it stands.
    float wayBack() const;
    float travelled() const { return travelled_; }
    void swingPins(float step);

private:
    float totalLength() const;

    std::vector<Handle<Object>> pieces_;
    Handle<Object> topPin;
    Handle<Object> bottomPin;
    float travelled_ = 0.f;
    // Degrees, and degrees a second.
    float pinAngle_ = 0.f;
    float pinSpeed_ = 0.f;
};

}  // namespace brakmoor
