// A bike's paint, decal and wheels. It stands on the root of every bike template.
#pragma once

#include "core/catalogue/CarData.h"
#include "platform/graphics/Material.h"
#include "platform/scene/Component.h"

namespace brakmoor {

class BikeLooks : public Component {
public:
    void setColor(const CarColor& color);
    void setDecal(const CarDecal& decal);
    void setTires(const CarTire& tire);
    /// All three, by their places in the record's lists; a place that a list lacks gives its first entry.
    void dress(const CarData& record, int colorID, int decalID, int tireID);
    /// In what the player chose last.
    void dressAsChosen(const CarData& record);

    /// Gives the bike and its rider the twins of their shaders that SetOpacity fades. Dress the bike first.
    void SetOpponentShaders();
    /// Of the opponent, from 0 to 1.
    static void SetOpacity(float opacity);

    /// This bike's own copies.
    MaterialPtr bodyColorMat;
    MaterialPtr tireColorMat;

private:
    void bind(Bindings& scene) override;

    std::string bodyShader_;
    std::string bodyWithDecalShader_;
};

}  // namespace brakmoor
