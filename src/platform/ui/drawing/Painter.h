// What a graphic draws with: quads, and shapes with smooth edges, in the units of its own rectangle.
#pragma once

#include <span>

#include "platform/ui/drawing/Atlas.h"
#include "platform/ui/drawing/Batch.h"
#include "platform/ui/drawing/PaintingQueue.h"

namespace brakmoor {

class Font;
class Sprite;

/// Takes the points of a rectangle's own space to another plane.
struct Placement {
    Vec2 right{1.f, 0.f};
    Vec2 up{0.f, 1.f};
    Vec2 origin{0.f};

    Vec2 apply(Vec2 point) const { return origin + right * point.x + up * point.y; }
    /// The upright rectangle around the placed one.
    Rect bounds(const Rect& rect) const;
    /// Infinite when the placement flattens everything.
    Vec2 reverse(Vec2 point) const;
};

struct Corner {
    Vec2 position{0.f};
    Color color;
    /// From (0, 0) at the picture's lower left to (1, 1).
    Vec2 share{0.5f};
};

class Painter {
public:
    /// Set for each graphic before it draws.
    struct Setting {
        /// To pixels.
        Placement placement;
        Rect clip;
        float opacity = 1.f;
        /// Above 0 lighter, below 0 darker.
        float light = 0.f;
        bool grey = false;
        Material* material = nullptr;
    };

    Setting setting;

    /// Takes in the pictures painted meanwhile.
    void begin();
    /// Lets go, at a change of scene, of the large pictures not shown since the start of that scene, those
    /// prepared for it among them, and of a sheet of small ones that has no room for another scene. What is
    /// being painted is kept.
    void handBackPictures(int scene) {
        atlas_.forgetLargeUnshownSince(scene);
        atlas_.makeRoomForAScene();
    }
    /// Lets go at once of the large paintings of a picture that is no longer shown.
    void handBackPicture(const Sprite& sprite) { atlas_.forgetLarge(&sprite); }
    void end() { batch_.end(); }
    void compileAhead() { batch_.compileAhead(); }

    const Atlas& atlas() const { return atlas_; }
    float pixelsPerUnit() const;
    /// The nearest height that lies between two rows of pixels.
    float snappedHeight(float y) const;

    // A patch is good until the next one is asked for.
    const Patch& white() const { return atlas_.white(); }
    /// For a plain shape of that size in units: a large one is worth a draw call that reads no texture.
    const Patch& blank(Vec2 size) const;
    /// Detailed enough to be shown at that size in units. Only the `part` of it that is shown, as shares of
    /// its sides from the lower left, is painted, widened to steps of its sides; the patch takes the shares
    /// of the whole picture.
    const Patch& picture(const Sprite& sprite, Vec2 size, const Rect& part = {Vec2(0.f), Vec2(1.f)});
    /// Starts painting, away from the frames, a picture that will soon be shown at rest at that size.
    void prepare(const Sprite& sprite, Vec2 size, const Rect& part = {Vec2(0.f), Vec2(1.f)});
    /// Whether pictures are being painted away from the frames.
    bool preparing() const { return !paintings_.empty(); }
    /// Of the pictures that the drawing since the last `begin` could not find ready and painted itself.
    std::int64_t paintedPixels() const { return paintedPixels_; }
    /// A glyph of that font, by its number in the font.
    const Patch& glyph(const Font& font, std::uint32_t glyph, float size, float outline);

    /// With hard edges. `part` is the share of the picture to show.
    void quad(const Patch& patch, const Rect& rect, Color color, const Rect& part = {Vec2(0.f), Vec2(1.f)});
    /// A fan from the first corner, with hard edges.
    void fan(const Patch& patch, std::span<const Corner> corners);
    /// The same with smooth edges; the corners run anticlockwise.
    void shape(const Patch& patch, std::span<const Corner> corners);
    /// A line of that width along the inside of an anticlockwise path.
    void border(std::span<const Corner> path, bool closed, float width, Color color);
    /// Fades out over that distance outside a closed anticlockwise path.
    void halo(std::span<const Corner> path, float reach, Color color);

private:
    /// A copy of the path, that many pixels further out.
    struct Ring {
        float distance = 0.f;
        float opacity = 1.f;
    };

    void add(const Patch& patch, Vec2 pixel, Color color, Vec2 share);
    /// Joins each ring to the next, and gives the index of the first one's first vertex.
    std::uint32_t addRings(const Patch& patch, std::span<const Corner> path, bool closed,
                           std::initializer_list<Ring> rings, const Color* color = nullptr);
    void addFan(std::uint32_t first, std::size_t count, std::uint32_t stride);
    Atlas::Key keyFor(const Sprite& sprite, Vec2 size, float density, const Rect& part) const;
    /// Gives the patch of a picture painted for that key, just added, the whole picture's coordinates.
    Patch& keep(const Sprite& sprite, const Atlas::Key& key, Patch& patch) const;

    Patch untextured_;
    PaintingQueue paintings_;
    std::int64_t paintedPixels_ = 0;
    Atlas atlas_;
    Batch batch_;
};

/// Starts painting a picture that is soon to be shown at rest at that size in units, or the part of it that
/// will be shown, so that its first frame need not. Without graphics, does nothing.
void preparePicture(const Sprite& sprite, Vec2 size, const Rect& part = {Vec2(0.f), Vec2(1.f)});

}  // namespace brakmoor
