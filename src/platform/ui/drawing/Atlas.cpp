#include "platform/ui/drawing/Atlas.h"

#include <bit>

#include "platform/Process.h"

namespace brakmoor {
namespace {

constexpr int kSheetSide = 2048;
/// A change of scene starts a new sheet when fewer rows than this are left. Along a player's path one scene
/// added up to 466 rows, the home screen on which the garage, the store and the online screen opened, and the
/// sheet then held 1465 to 1480 rows, and no more in later rounds. With a third left, a new sheet began after
/// each round's such home screen, and the duel that followed painted its glyphs again.
constexpr int kRoomForAScene = kSheetSide / 4;
constexpr int kLargestPackedSide = 300;
/// Of all large pictures together; the one unused for longest goes first.
constexpr std::int64_t kLargePixelBudget = 24'000'000;

/// Repeats the outermost pixels once more, so that filtering never reaches a neighbour.
Bitmap withRim(const Bitmap& bitmap) {
    Bitmap framed(bitmap.size + 2);
    for (int y = 0; y < framed.size.y; ++y) {
        for (int x = 0; x < framed.size.x; ++x) {
            const Size2 source = glm::clamp(Size2(x, y) - 1, Size2(0), bitmap.size - 1);
            framed.at(x, y) = bitmap.at(source.x, source.y);
        }
    }
    return framed;
}

}  // namespace

std::size_t Atlas::KeyHash::operator()(const Key& key) const {
    const std::size_t hash =
        ((std::hash<const void*>()(key.source) * 31 + key.part) * 131 + key.detail) * 31 + key.outline;
    return hash * 131 + std::bit_cast<std::uint32_t>(key.cut);
}

Atlas::Atlas() {
    startSheet();
}

void Atlas::startSheet() {
    std::erase_if(entries_, [&](const auto& entry) { return entry.second.patch.texture == sheet_; });
    sheet_ = std::make_shared<Texture>(Bitmap(Size2(kSheetSide)));
    packer_ = SkylinePacker(kSheetSide);
    white_ = pack(Bitmap(Size2(1), {255, 255, 255, 255}));
}

Patch Atlas::pack(const Bitmap& bitmap) {
    const Bitmap framed = withRim(bitmap);
    std::optional<Size2> corner = packer_.place(framed.size);
    if (!corner) {
        startSheet();
        corner = packer_.place(framed.size);
    }
    sheet_->update(*corner, framed);
    return {sheet_, {Vec2(*corner + 1) / Vec2(kSheetSide), Vec2(bitmap.size) / Vec2(kSheetSide)}};
}

void Atlas::dropOldTextures() {
    for (;;) {
        std::int64_t pixels = 0;
        auto oldest = entries_.end();
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
            const TexturePtr& texture = entry->second.patch.texture;
            if (!texture || texture == sheet_) continue;
            pixels += texture->size().x * texture->size().y;
            if (oldest == entries_.end() || entry->second.lastUse < oldest->second.lastUse) oldest = entry;
        }
        if (pixels <= kLargePixelBudget) return;
        entries_.erase(oldest);
    }
}

void Atlas::forgetLargeUnshownSince(int scene) {
    std::erase_if(entries_, [&](const auto& entry) {
        return entry.second.patch.texture != sheet_ && entry.second.lastShown < scene;
    });
}

void Atlas::forgetLarge(const void* source) {
    std::erase_if(entries_, [&](const auto& entry) {
        return entry.second.patch.texture != sheet_ && entry.first.source == source;
    });
}

std::int64_t Atlas::largeBytes() const {
    std::int64_t bytes = 0;
    for (const auto& [key, entry] : entries_) {
        const TexturePtr& texture = entry.patch.texture;
        if (entry.deflated) {
            bytes += static_cast<std::int64_t>(entry.deflated->bytes.capacity());
        } else if (texture != sheet_) {
            bytes += std::int64_t{4} * texture->size().x * texture->size().y;
        }
    }
    return bytes;
}

bool Atlas::hasRoomForAScene() const {
    return packer_.height() + kRoomForAScene <= kSheetSide;
}

void Atlas::makeRoomForAScene() {
    if (!hasRoomForAScene()) startSheet();
}

const Patch* Atlas::find(const Key& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    if (std::optional<DeflatedBitmap>& deflated = found->second.deflated) {
        // Only those with a texture go for room.
        dropOldTextures();
        found->second.patch.texture = std::make_shared<Texture>(deflated->inflated());
        deflated.reset();
    }
    found->second.lastUse = ++uses_;
    found->second.lastShown = frameTime().scenesLoaded;
    return &found->second.patch;
}

bool Atlas::isLarge(Size2 size) {
    return std::max(size.x, size.y) > kLargestPackedSide;
}

Patch& Atlas::add(const Key& key, DeflatedBitmap deflated) {
    Entry& entry = entries_[key] = {Patch{}, std::move(deflated), ++uses_, -1};
    return entry.patch;
}

Patch& Atlas::add(const Key& key, const Bitmap& bitmap, bool shown) {
    const bool large = isLarge(bitmap.size);
    if (large) dropOldTextures();
    Patch patch = large ? Patch{std::make_shared<Texture>(bitmap)} : pack(bitmap);
    return (entries_[key] = {std::move(patch), std::nullopt, ++uses_, shown ? frameTime().scenesLoaded : -1})
        .patch;
}

}  // namespace brakmoor
