/*
 * Draws into textures through framebuffers, with or without depth and four-fold sampling, and
 * reads pictures back. A smooth target has two framebuffers: drawing goes to the multisampled one,
 * and `resolve` copies it into the one that holds the texture. The usual order is therefore `bind`
 * or `clear`, the draw calls, `resolve`, then `read` or use of the texture. `bind` and
 * `bindWindow` also record the kind of target for `boundTarget`. `PicturePair` alternates two
 * targets, so that one can be shown while the other is drawn.
 */
#include "platform/graphics/RenderTarget.h"

#include <utility>

#include "platform/Process.h"
#include "platform/graphics/Gl.h"

namespace brakmoor {
namespace {

// Colour and depth must have the same number of samples, or the framebuffer is incomplete.
constexpr int kSmoothSamples = 4;

// Written by `bind` and `bindWindow` alone; code that binds a framebuffer in another way leaves it
// as it was.
struct BoundTarget {
    DrawTarget target = DrawTarget::Window;
};

// Leaves the new framebuffer bound, which the attachment calls after it depend on.
GLuint newFramebuffer() {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return framebuffer;
}

// The bitmap must already have its size, which decides how much is read. OpenGL gives the bottom
// row first.
void readPixels(GLuint framebuffer, Bitmap& into) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, into.size.x, into.size.y, GL_RGBA, GL_UNSIGNED_BYTE, into.pixels.data());
}

}  // namespace

RenderTarget::RenderTarget(Size2 size, Sampling sampling) : RenderTarget(size, sampling, PixelOrder::Rgba) {}

RenderTarget::RenderTarget(Size2 size, Sampling sampling, PixelOrder order)
    : texture_(std::make_shared<Texture>(size, sampling, order)) {
    // Without graphics `framebuffer_` stays 0, and the other methods take that as the sign to make
    // no OpenGL calls.
    if (!screen().hasGraphics) return;
    framebuffer_ = newFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->id_, 0);
    bindWindow();
}

RenderTarget::RenderTarget(Size2 size) : RenderTarget(size, Samples{GL_NONE}) {}

// Samples resolve only into a picture of their own format, so those with smooth edges keep the game's.
RenderTarget::RenderTarget(Size2 size, Samples samples)
    : RenderTarget(size, Sampling(), samples.format != GL_NONE ? PixelOrder::Rgba : PixelOrder::Bgra) {
    if (!framebuffer_) return;
    // The constructor delegated to has bound the window again, so the framebuffer must be bound
    // once more before depth is attached to it.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (samples.format != GL_NONE) {
        samplesFormat_ = samples.format;
        // This binds the second framebuffer, so both multisampled buffers go there and
        // `framebuffer_` keeps just the texture, as the destination of `resolve`.
        sampledFramebuffer_ = newFramebuffer();
        sampledColor_ =
            attachBuffer(GL_COLOR_ATTACHMENT0, static_cast<GLenum>(samples.format), kSmoothSamples);
        depth_ = attachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, kSmoothSamples);
    } else {
        // The window's depth buffer holds stencil bits too, and the driver tells the formats apart.
        depth_ = attachBuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, 0);
    }
    bindWindow();
}

RenderTarget::Samples RenderTarget::windowSamples() {
    // Samples resolve only into a buffer of their own format.
    GLint windowAlpha = 0;
    if (screen().hasGraphics) {
        // GL_BACK names a buffer of the window, so the query needs the window bound. Without
        // graphics the alpha stays 0 and the answer is GL_RGB8.
        bindWindow();
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE,
                                              &windowAlpha);
    }
    return {windowAlpha > 0 ? GL_RGBA8 : GL_RGB8};
}

std::unique_ptr<RenderTarget> RenderTarget::smoothWindow(Size2 size) {
    std::unique_ptr<RenderTarget> target(new RenderTarget(size, windowSamples()));
    target->upright_ = true;
    return target;
}

// A window without alpha would leave its stand-in's samples without the picture's format, and the picture
// then keeps the game's own, at the cost of code of its own.
std::unique_ptr<RenderTarget> RenderTarget::smoothPicture(Size2 size) {
    return std::unique_ptr<RenderTarget>(new RenderTarget(size, Samples{GL_RGBA8}));
}

std::unique_ptr<RenderTarget> RenderTarget::inCornerOf(const RenderTarget& smooth, Size2 size) {
    // A target without samples has the format 0, so it is turned down here too.
    if (smooth.samplesFormat_ != GL_RGBA8 || size.x > smooth.size().x || size.y > smooth.size().y)
        return nullptr;
    std::unique_ptr<RenderTarget> target(new RenderTarget(size, Sampling(), PixelOrder::Rgba));
    target->sampledFramebuffer_ = smooth.sampledFramebuffer_;
    target->depth_ = smooth.depth_;
    target->samplesFormat_ = smooth.samplesFormat_;
    // The samples and depth still belong to `smooth`, and the destructor must not delete them.
    target->ownsSamples_ = false;
    return target;
}

RenderTarget::~RenderTarget() {
    if (!framebuffer_) return;
    glDeleteFramebuffers(1, &framebuffer_);
    if (!ownsSamples_) return;
    // Names that were never made are 0, which OpenGL ignores when deleting, so flat and plain
    // targets need no case of their own.
    const GLuint buffers[] = {sampledColor_, depth_};
    glDeleteFramebuffers(1, &sampledFramebuffer_);
    glDeleteRenderbuffers(std::size(buffers), buffers);
}

// Attaches to whichever framebuffer is bound, so the caller binds first. A count of 0 samples
// makes ordinary storage with one sample a pixel.
unsigned RenderTarget::attachBuffer(unsigned attachment, unsigned format, int samples) const {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size().x, size().y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

void RenderTarget::bind() const {
    if (!framebuffer_) return;
    glBindFramebuffer(GL_FRAMEBUFFER, sampledFramebuffer_ ? sampledFramebuffer_ : framebuffer_);
    // Depth decides first: without it the target is flat. A plain target with depth counts as
    // `Window`, since it is laid out alike, and one in the corner of another counts as `Smooth`
    // through its borrowed buffers.
    state<BoundTarget>().target =
        !depth_ ? DrawTarget::Flat : (sampledFramebuffer_ ? DrawTarget::Smooth : DrawTarget::Window);
    glViewport(0, 0, size().x, size().y);
}

void RenderTarget::clear(Color color) const {
    if (!framebuffer_) return;
    // The viewport does not limit a clear, so clearing a target in a corner wipes all the samples
    // that it shares.
    bind();
    clearBound(color);
}

void RenderTarget::resolve() const {
    if (!sampledFramebuffer_) return;
    // Reading and drawing are left bound to different framebuffers, and `BoundTarget` is not
    // updated, so `bind` or `bindWindow` must come before further drawing.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampledFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    glBlitFramebuffer(0, 0, size().x, size().y, 0, 0, size().x, size().y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::resolveToWindow() const {
    if (!sampledFramebuffer_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampledFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size().x, size().y, 0, 0, size().x, size().y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap RenderTarget::read() const {
    Bitmap bitmap(size());
    // This reads the texture's framebuffer and not the samples, so a smooth target must be
    // resolved first.
    if (framebuffer_) readPixels(framebuffer_, bitmap);
    // Whatever is drawn over a clear ground ends up multiplied by its opacity.
    for (Pixel& pixel : bitmap.pixels) {
        // Red 1 drawn at opacity 0.5 over clear ground is stored as 0.5, and 0.5 / 0.5 gives back
        // 1. Opacity 0 cannot be divided by, and 255 would change nothing.
        if (pixel.a == 0 || pixel.a == 255) continue;
        const Color color = pixel.color();
        pixel = Pixel::from({color.r / color.a, color.g / color.a, color.b / color.a, color.a});
    }
    return bitmap;
}

void bindWindow() {
    if (!screen().hasGraphics) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    state<BoundTarget>().target = DrawTarget::Window;
    glViewport(0, 0, screen().size.x, screen().size.y);
}

DrawTarget boundTarget() {
    return state<BoundTarget>().target;
}

void clearBound(Color color) {
    // A scissor rectangle or a depth mask left off by an earlier shader would restrict the clear,
    // so both are reset first.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void flushDrawn() {
    glFlush();
}

Bitmap readWindow() {
    Bitmap bitmap(screen().size);
    if (screen().hasGraphics) readPixels(0, bitmap);
    // Rows arrive bottom first and are swapped from the outside in: of five rows, 0 trades with 4
    // and 1 with 3, while row 2 stays.
    for (int y = 0; y < bitmap.size.y / 2; ++y) {
        std::swap_ranges(&bitmap.at(0, y), &bitmap.at(0, y) + bitmap.size.x,
                         &bitmap.at(0, bitmap.size.y - 1 - y));
    }
    for (Pixel& pixel : bitmap.pixels) {
        pixel.a = 255;
    }
    return bitmap;
}

namespace {

RenderTargetPtr pictureOf(Size2 size, bool smoothEdges) {
    if (smoothEdges) return RenderTarget::smoothPicture(size);
    return std::make_shared<RenderTarget>(size);
}

}  // namespace

PicturePair::PicturePair(Size2 size, bool smoothEdges)
    : smoothEdges_(smoothEdges),
      latest_(pictureOf(size, smoothEdges)),
      other_(pictureOf(size, smoothEdges)) {}

const RenderTargetPtr& PicturePair::drawNext(const std::function<void(const RenderTargetPtr&)>& draw) {
    const std::uint64_t frame = frameTime().frame;
    // After a drawing in frame 10, frame 11 counts as recent and frame 12 does not. Before the
    // first drawing `drawnIn_` is empty, so nothing is recent.
    const bool recent = drawnIn_ && frame <= *drawnIn_ + 1;
    // While `draw` runs, `latest_` still holds the earlier picture, so the scene can show it
    // without reading the one being drawn.
    draw(other_);
    other_->resolve();
    std::swap(latest_, other_);
    drawnIn_ = frame;
    // After the swap `other_` is the earlier picture. The reference is to a member, so the next
    // call changes what it refers to.
    return recent ? other_ : latest_;
}

}  // namespace brakmoor
