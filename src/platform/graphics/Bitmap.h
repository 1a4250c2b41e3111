// A picture in memory, and its way from and to PNG, JPEG and SVG.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace brakmoor {

/// Not premultiplied.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel from(Color color);
    Color color() const { return Color::fromBytes(r, g, b, a); }
    bool operator==(const Pixel&) const = default;
};

/// Rows run from the top down.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(Size2 bitmapSize, Pixel fill = {}) : size(bitmapSize), pixels(size.x * size.y, fill) {}

    Pixel& at(int x, int y) { return pixels[y * size.x + x]; }
    Pixel at(int x, int y) const { return pixels[y * size.x + x]; }

    Size2 size{0};
    std::vector<Pixel> pixels;
};

inline constexpr int kLargestPictureSide = 4096;

/// A bitmap deflated, for one that waits long before it is used: a picture painted from a drawing shrinks to
/// a twentieth or less, and inflates at some 500 MB a second.
struct DeflatedBitmap {
    static DeflatedBitmap of(const Bitmap& bitmap);
    Bitmap inflated() const;

    Size2 size{0};
    std::string bytes;
};

/// PNG or JPEG, safe for bytes from outside: the size is checked before anything is decoded.
std::optional<Bitmap> decodePicture(std::string_view bytes);
/// Draws one of our own SVG files to fit `size`, or at its own size when that is zero.
std::optional<Bitmap> drawSvg(std::string_view svg, Size2 size = Size2(0));
/// How `drawSvg` fits a drawing whose root is `own` units large to `size`: in its own proportions, at the
/// scale of the narrower side, in pixels rounded up.
struct SvgFit {
    float scale = 1.f;
    Size2 size{0};
};
SvgFit fitSvg(Vec2 own, Size2 size);
std::string encodePng(const Bitmap& bitmap);

}  // namespace brakmoor
