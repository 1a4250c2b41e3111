// Keeps the drawn glyphs and pictures on the graphics card: small ones side by side in one texture, so that
// most of a screen is one batch, and large ones in textures of their own.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "platform/graphics/SkylinePacker.h"
#include "platform/graphics/Texture.h"

namespace brakmoor {

/// Where a picture lies.
struct Patch {
    TexturePtr texture;
    /// In texture coordinates, which start at the top left.
    Rect area{Vec2(0.f), Vec2(1.f)};
    /// A glyph's box around its pen, as shares of the font size.
    Rect box;

    /// The texture coordinates of a point of the picture, given from (0, 0) at its lower left to (1, 1).
    Vec2 at(Vec2 share) const { return area.min + Vec2(share.x, 1.f - share.y) * area.size; }
};

class Atlas {
public:
    struct Key {
        const void* source = nullptr;
        /// A glyph's number in its font, or what tells a picture's copies apart.
        std::uint32_t part = 0;
        std::int16_t detail = 0;
        std::int16_t outline = 0;
        /// For a picture painted only in part: how much of it is left out at its left, bottom, right and top,
        /// in steps that the painter chooses.
        std::array<std::uint8_t, 4> cut{};

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    Atlas();

    /// For a picture that is shown now.
    const Patch* find(const Key& key);
    bool contains(const Key& key) const { return entries_.contains(key); }
    /// May start a new sheet, which ends every earlier patch; a texture lasts as long as someone holds it.
    /// A picture painted ahead is not shown yet.
    Patch& add(const Key& key, const Bitmap& bitmap, bool shown = true);
    /// For a large picture painted ahead: it stays deflated, and comes to a texture of its own when it is
    /// first found.
    Patch& add(const Key& key, DeflatedBitmap deflated);
    /// Whether a picture of that size has a texture of its own rather than a place on the sheet.
    static bool isLarge(Size2 size);
    /// Forgets the pictures in textures of their own that have not been shown since the start of that scene,
    /// those painted ahead for it among them; a texture lasts as long as someone holds it.
    void forgetLargeUnshownSince(int scene);
    /// Forgets the pictures of that source in textures of their own.
    void forgetLarge(const void* source);
    /// Whether the sheet has room left for what a scene adds to it.
    bool hasRoomForAScene() const;
    /// Starts a new sheet at a change of scene if the one in use has no room for another scene, so that the
    /// old one goes with the scene that ended rather than filling up in the middle of the next. That ends
    /// every patch on the old sheet.
    void makeRoomForAScene();
    /// What the large pictures hold: their textures' pixels, and the bytes of those still deflated.
    std::int64_t largeBytes() const;
    /// For shapes without a picture.
    const Patch& white() const { return white_; }

private:
    struct Entry {
        /// Without a texture while it is deflated.
        Patch patch;
        std::optional<DeflatedBitmap> deflated;
        std::uint64_t lastUse = 0;
        /// The number of the scene in which it was last shown; -1 until it is.
        int lastShown = -1;
    };

    void startSheet();
    Patch pack(const Bitmap& bitmap);
    void dropOldTextures();

    TexturePtr sheet_;
    Patch white_;
    SkylinePacker packer_{0};
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::uint64_t uses_ = 0;
};

}  // namespace brakmoor
