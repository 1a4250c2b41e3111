// The state that a driver compiles a draw call's code for: read back from one context, set in another.
#pragma once

#include <optional>

#include "platform/graphics/Texture.h"

namespace brakmoor {

/// What draw calls are drawn into: the window or a picture with depth laid out as it is, a picture without
/// depth, or one with every pixel sampled four times.
enum class DrawTarget { Window, Flat, Smooth };

/// What a driver may compile a draw call's code for, read back from the context.
struct DrawState {
    /// Of a framebuffer: its kind, and for a renderbuffer its format and samples. The game's textures are
    /// all of one format.
    struct Attachment {
        int type = 0;
        int format = 0;
        int samples = 0;

        bool operator==(const Attachment&) const = default;
    };
    struct Texture {
        unsigned flat = 0;
        unsigned cube = 0;
        /// Of the game's own textures, as they were when read: a texture may be gone by the time the
        /// state is written down.
        std::optional<TextureKind> flatKind;
        std::optional<TextureKind> cubeKind;

        bool operator==(const Texture&) const = default;
    };
    static constexpr int kUnits = 8;

    /// Of the context that is current, with only the texture units that its program samples.
    static DrawState current();
    /// Sets it in the context that is current, all but the framebuffer.
    void apply() const;
    DrawTarget target() const;

    unsigned program = 0;
    Texture textures[kUnits];
    bool blend = false;
    int blendFactors[4] = {};
    int blendEquations[2] = {};
    bool colorWrites[4] = {};
    bool depthTest = false;
    int depthFunction = 0;
    bool depthWrites = false;
    bool cull = false;
    int cullFace = 0;
    int frontFace = 0;
    /// Only whether it is the window or laid out as it is, whose attachments the workers' own windows match.
    bool intoWindow = true;
    Attachment color;
    Attachment depth;
    Attachment stencil;

    bool operator==(const DrawState&) const = default;
};

}  // namespace brakmoor
