// Something that is drawn in a rectangle of the interface. An object has at most one.
#pragma once

#include "platform/ui/RectTransform.h"

namespace brakmoor {

/// Tracks may drive its "alpha" and "color".
class Graphic : public RectPart, public Animatable {
public:
    Color color() const { return color_; }
    virtual void setColor(Color color) { color_ = color; }
    void setAlpha(float alpha) { setColor(color_.withAlpha(alpha)); }

    /// Null for the plain one. Another costs a draw call of its own.
    const MaterialPtr& material() const { return material_; }
    void setMaterial(MaterialPtr material) { material_ = std::move(material); }
    /// Drawn in grey tones, without its children.
    bool desaturated = false;

    virtual void draw(Painter& painter, const Rect& rect) = 0;
    /// The upright part of its rectangle `rect` that it paints so that nothing behind shows through while it
    /// is fully opaque; empty for none.
    virtual Rect opaquePart(const Rect& /*rect*/) const { return {}; }
    /// The length it would like along one axis, given the other one if that is known; kAuto for none.
    virtual float preferredLength(int /*axis*/, float /*otherLength*/) { return kAuto; }
    /// It makes do with less room than it would like.
    virtual bool shrinks() const { return false; }
    Setter animatedProperty(std::string_view name) override;

protected:
    void bind(Bindings& scene) override;
    /// Has the layout run again if the rectangle's size comes from this graphic.
    void contentChanged();

private:
    Color color_;
    MaterialPtr material_;
};

}  // namespace brakmoor
