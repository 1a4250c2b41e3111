// A picture of the interface, known by name and drawn anew for the size it is shown at:
// "coin" is assets/ui/images/coin.svg (or .png), "icon:trophy" one of the icon font, "flag:DE" a flag.
//
// An SVG file is markup first (Markup.h), so it may include, repeat and calculate.
#pragma once

#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics/Bitmap.h"

namespace brakmoor {

class Sprite {
public:
    /// Lives as long as the Runtime; null when there is no such picture.
    static const Sprite* find(std::string_view name);

    const std::string& name() const { return name_; }
    /// Its own size, in interface units.
    Vec2 size() const;
    /// At about `scale` pixels to the unit.
    Bitmap draw(float scale) const;
    /// The same on a thread of its own; what it reads from the assets is read before this returns.
    std::future<Bitmap> drawInBackground(float scale) const;

private:
    enum class Kind { Drawing, Photo, Icon };

    std::string name_;
    std::string file_;
    Kind kind_ = Kind::Drawing;
    mutable std::optional<Vec2> size_;

    /// Does what needs the Runtime at once, and gives what is left to do, which needs nothing else.
    std::function<Bitmap()> painting(float scale) const;
};

}  // namespace brakmoor
