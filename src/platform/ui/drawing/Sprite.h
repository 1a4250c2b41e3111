// A picture of the interface, known by name and drawn anew for the size it is shown at:
// "coin" is assets/ui/images/coin.svg (or .png), "icon:trophy" one of the icon font, "flag:DE" a flag.
//
// An SVG file is markup first (Markup.h), so it may include, repeat and calculate.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics/Bitmap.h"

namespace brakmoor {

class Assets;

/// A drawing's markup expanded into plain SVG. It reads only files, so that it may run on another thread.
std::string expandDrawing(const Assets& files, const std::string& file);

class Sprite {
public:
    /// Lives as long as the Runtime; null when there is no such picture.
    static const Sprite* find(std::string_view name);

    const std::string& name() const { return name_; }
    /// Its own size, in interface units.
    Vec2 size() const;
    /// At about `scale` pixels to the unit: of all of it, or only of `part`, given as shares of its sides
    /// from the lower left, widened to `paintedPart`.
    Bitmap draw(float scale, const Rect& part = {Vec2(0.f), Vec2(1.f)}) const;
    /// The same in two steps: what this gives reads the files it needs and draws, touching nothing else, so
    /// that it may run on another thread.
    std::function<Bitmap()> painting(float scale, const Rect& part = {Vec2(0.f), Vec2(1.f)}) const;
    /// What those paint of `part`: it widened to whole pixels of the whole picture at that scale, and by one
    /// more pixel on each side where there is one, so that filtering at its edges finds what it would in the
    /// whole.
    Rect paintedPart(float scale, const Rect& part) const;

private:
    enum class Kind { Drawing, Photo, Icon };

    /// What a painting at that scale is asked to fit.
    Size2 wantedAt(float scale) const;
    /// The pixels that the whole picture is painted with at that scale.
    Size2 pixelsAt(float scale) const;

    std::string name_;
    std::string file_;
    Kind kind_ = Kind::Drawing;
    mutable std::optional<Vec2> size_;
};

}  // namespace brakmoor
