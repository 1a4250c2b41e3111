/*
 * Decodes pictures into RGBA bitmaps through SDL_image, and writes bitmaps out as PNG or in
 * deflated form. decodePicture goes by the signature, then reads the size from the header bytes,
 * and only then calls a decoder. Decoded pictures and drawn SVGs both pass through toBitmap, which
 * takes over the surface and frees it. DeflatedBitmap keeps the raw pixels, so its size and bytes
 * belong together.
 */
#include "platform/graphics/Bitmap.h"

#include <cstring>
#include <memory>

#include <SDL_image.h>

#include "platform/data/Encoding.h"

namespace brakmoor {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";

// Reads the caller's bytes in place, without a copy. A stream made within a return statement lasts
// until that statement is done, and so outlives the decoding.
Stream streamOf(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose};
}

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    // Taken as unsigned, since a signed 0xff would spread its sign over the higher bits. The bytes
    // 01 00 give 256.
    for (const unsigned char byte : bytes) {
        number = number << 8 | byte;
    }
    return number;
}

bool isAllowedSize(std::string_view width, std::string_view height) {
    return bigEndian(width) <= kLargestPictureSide && bigEndian(height) <= kLargestPictureSide;
}

bool pngFits(std::string_view bytes) {
    // Signature, chunk length and chunk type take 16 bytes; width and height follow with four
    // each, so 24 are enough to judge.
    return bytes.size() >= 24 && bytes.substr(12, 4) == "IHDR" &&
           isAllowedSize(bytes.substr(16, 4), bytes.substr(20, 4));
}

bool jpegFits(std::string_view bytes) {
    // Starts behind the two bytes of the signature and goes from segment to segment. Nine bytes
    // reach from a frame's marker to the end of its width, which comes after the height.
    for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xff';) {
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        // C4, C8 and CC lie in the same range but start no frame.
        const bool startsFrame =
            (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startsFrame) return isAllowedSize(bytes.substr(at + 7, 2), bytes.substr(at + 5, 2));
        // Markers without a length have no place before the frame, and would let a decoder see other
        // segments.
        if (marker < 0xc0 || (marker >= 0xd0 && marker <= 0xda)) return false;
        // A repeated ff is padding and counts one byte. Otherwise the length includes its own two
        // bytes but not the marker: ff e0 00 10 moves on by 18.
        at += marker == 0xff ? 1 : 2 + bigEndian(bytes.substr(at + 2, 2));
    }
    return false;
}

std::optional<Bitmap> toBitmap(SDL_Surface* decoded) {
    // Owned from the first line, so every return below frees it. A decoder's failure arrives here
    // as null.
    Surface source(decoded, &SDL_FreeSurface);
    if (!source || source->w == 0 || source->h == 0) return std::nullopt;
    // A palette, or a colour keyed as clear, takes a converted surface; others go straight into the bitmap,
    // since a copy in between would be one more picture's worth at the moment of most.
    if (SDL_ISPIXELFORMAT_INDEXED(source->format->format) || SDL_HasColorKey(source.get())) {
        source.reset(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!source) return std::nullopt;
    }
    Bitmap bitmap({source->w, source->h});
    // The source's rows may be padded, hence its pitch; the bitmap's are packed at four bytes a
    // pixel, in the byte order of Pixel.
    if (SDL_ConvertPixels(source->w, source->h, source->format->format, source->pixels, source->pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), source->w * 4) != 0) {
        return std::nullopt;
    }
    return bitmap;
}

}  // namespace

Pixel Pixel::from(Color color) {
    const auto byte = [](float channel) {
        return static_cast<std::uint8_t>(std::lround(clamp01(channel) * 255.f));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

std::optional<Bitmap> decodePicture(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature) && pngFits(bytes))
        return toBitmap(IMG_LoadPNG_RW(streamOf(bytes).get()));
    if (bytes.starts_with(kJpegSignature) && jpegFits(bytes))
        return toBitmap(IMG_LoadJPG_RW(streamOf(bytes).get()));
    return std::nullopt;
}

std::optional<Bitmap> drawSvg(std::string_view svg, Size2 size) {
    if (svg.empty()) return std::nullopt;
    // A size of zero passes through unchanged and keeps its meaning.
    size = glm::min(size, Size2(kLargestPictureSide));
    return toBitmap(IMG_LoadSizedSVG_RW(streamOf(svg).get(), size.x, size.y));
}

SvgFit fitSvg(Vec2 own, Size2 size) {
    // A drawing of 200 by 100 in a size of 100 by 100 gives 0.5 and 1, so scale 0.5 and 100 by 50
    // pixels. Neither side of `own` may be zero, as both divide.
    const Vec2 fitted = Vec2(glm::min(size, Size2(kLargestPictureSide))) / own;
    const float scale = std::min(fitted.x, fitted.y);
    return {scale, Size2(glm::ceil(own * scale))};
}

std::string encodePng(const Bitmap& bitmap) {
    // The surface borrows the bitmap's pixels and does not free them. Saving only reads them,
    // which makes the const_cast harmless.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.size.x,
                                           bitmap.size.y, 32, bitmap.size.x * 4, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    // Room for the worst case, a picture that does not compress at all.
    std::string png(bitmap.pixels.size() * 5 + bitmap.size.y * 8 + 1024, '\0');
    const Stream stream(SDL_RWFromMem(png.data(), static_cast<int>(png.size())), &SDL_RWclose);
    // The 0 keeps the stream open, because its position afterwards is the length of the PNG.
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) return {};
    png.resize(SDL_RWtell(stream.get()));
    return png;
}

DeflatedBitmap DeflatedBitmap::of(const Bitmap& bitmap) {
    const std::span<const Pixel> pixels(bitmap.pixels);
    return {bitmap.size, deflateQuickly({reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes()})};
}

Bitmap DeflatedBitmap::inflated() const {
    // Gives exactly the number of bytes that went into `of`, which inflateInto needs to succeed.
    Bitmap bitmap(size);
    const std::span<Pixel> pixels(bitmap.pixels);
    // What this process deflated itself inflates whole.
    inflateInto(bytes, {reinterpret_cast<unsigned char*>(pixels.data()), pixels.size_bytes()});
    return bitmap;
}

}  // namespace brakmoor
