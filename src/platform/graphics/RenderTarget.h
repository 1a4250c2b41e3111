// A picture with a depth buffer that cameras can draw into instead of the window. One whose edges are not
// smoothed is laid out as the window is, and one whose edges are as the window's stand-in is while it smooths
// them, so that a driver draws into both with the same code.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/graphics/DrawState.h"
#include "platform/graphics/Texture.h"

namespace brakmoor {

class RenderTarget {
public:
    /// With a depth buffer, laid out as the window is.
    explicit RenderTarget(Size2 size);
    /// Without a depth buffer, for flat painting.
    RenderTarget(Size2 size, Sampling sampling);
    /// Stands in for the window while edges are smoothed: drawn the right way up, like the window, and
    /// resolved straight into it, with no picture between.
    static std::unique_ptr<RenderTarget> smoothWindow(Size2 size);
    /// Every pixel sampled four times, as in the window's stand-in; `resolve` brings them into the texture.
    static std::unique_ptr<RenderTarget> smoothPicture(Size2 size);
    /// Draws into the corner of the samples of `smooth`, a target with smooth edges that outlives it, and
    /// `resolve` brings them into a picture of its own: smooth edges at the cost of a picture alone, drawn
    /// with `smooth`'s code. What it draws there is drawn over by the next that `smooth` is given. None
    /// where `smooth` is smaller or its samples lack the opacity of a picture.
    static std::unique_ptr<RenderTarget> inCornerOf(const RenderTarget& smooth, Size2 size);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    Size2 size() const { return texture_->size(); }
    /// Drawn as the window is; otherwise upside down, since textures start at their top row.
    bool upright() const { return upright_; }
    /// It may outlive the target.
    const TexturePtr& texture() const { return texture_; }

    /// Sends the draw calls that follow here.
    void bind() const;
    /// Binds it and wipes it, depth included.
    void clear(Color color) const;
    /// Brings what was drawn with smooth edges into the texture.
    void resolve() const;
    /// Brings what was drawn with smooth edges into the window, which must be of the same size.
    void resolveToWindow() const;
    /// Wholly transparent without graphics.
    Bitmap read() const;

private:
    /// The format of four samples a pixel, or GL_NONE for one.
    struct Samples {
        int format;
    };
    RenderTarget(Size2 size, Samples samples);
    /// Those of the window's buffers.
    static Samples windowSamples();
    RenderTarget(Size2 size, Sampling sampling, PixelOrder order);
    unsigned attachBuffer(unsigned attachment, unsigned format, int samples) const;

    TexturePtr texture_;
    unsigned framebuffer_ = 0;
    unsigned sampledFramebuffer_ = 0;
    unsigned sampledColor_ = 0;
    unsigned depth_ = 0;
    /// Those of the samples.
    int samplesFormat_ = 0;
    bool ownsSamples_ = true;
    bool upright_ = false;
};

using RenderTargetPtr = std::shared_ptr<RenderTarget>;

/// For a camera that draws a picture in every frame for the scene to show, as a mirror does: the picture
/// drawn in the last frame is shown while the next one is drawn. A picture shown in the frame that draws it
/// makes the software rasteriser finish all that it has been given first; a frame later the difference cannot
/// be seen.
class PicturePair {
public:
    /// With `smoothEdges`, each is sampled four times to a pixel.
    PicturePair(Size2 size, bool smoothEdges);

    Size2 size() const { return latest_->size(); }
    bool smoothEdges() const { return smoothEdges_; }
    /// The one drawn last; empty before the first.
    RenderTargetPtr latest() const { return drawnIn_ ? latest_ : nullptr; }
    /// Draws the next picture with `draw` and gives the one to show in this frame: the one drawn before it,
    /// unless there is none or frames that drew none have left it out of date, when the new one shows at
    /// once.
    const RenderTargetPtr& drawNext(const std::function<void(const RenderTargetPtr&)>& draw);

private:
    bool smoothEdges_;
    RenderTargetPtr latest_;
    RenderTargetPtr other_;
    /// The frame that drew `latest_`.
    std::optional<std::uint64_t> drawnIn_;
};

/// Sends the draw calls that follow to the window.
void bindWindow();
/// Where the draw calls go now, as `RenderTarget::bind` and `bindWindow` sent them.
DrawTarget boundTarget();
/// Wipes the colour and depth of whichever is bound.
void clearBound(Color color);
/// Has the driver begin on the draw calls given so far. A software rasteriser keeps each call's state and
/// vertices until it fills the pixels: in a long run of calls outside a frame, this lets it free them as it
/// goes.
void flushDrawn();
/// What was drawn to the window and not yet presented; black without graphics.
Bitmap readWindow();

}  // namespace brakmoor
