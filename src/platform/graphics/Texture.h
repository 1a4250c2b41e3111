// Pictures on the graphics card. Without graphics they keep their size and do nothing else.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/graphics/Bitmap.h"

namespace brakmoor {

struct Sampling {
    bool repeat = false;
    bool mipmaps = false;
    /// Fades between the reduced copies instead of taking the nearest; twice the cost without a GPU.
    bool blendMipmaps = false;

    bool operator==(const Sampling&) const = default;
};

/// The order of a pixel's bytes on the card. The game's pictures are red first; what a camera draws into
/// lies blue first, as the window does, so that a driver compiles the same code for drawing into it as for
/// drawing into the window.
enum class PixelOrder { Rgba, Bgra };

/// What a driver tells one texture from another by, when it compiles the code of a shader that samples it.
struct TextureKind {
    bool cube = false;
    PixelOrder order = PixelOrder::Rgba;
    /// Whether each side is a power of two: a driver tells the sides apart.
    bool widthPowerOfTwo = true;
    bool heightPowerOfTwo = true;
    Sampling sampling;
    int anisotropy = 1;

    bool operator==(const TextureKind&) const = default;
};

/// Square pictures in the order +x, -x, +y, -y, +z, -z.
using CubeFaces = std::array<Bitmap, 6>;

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// Texture coordinates start at the top left corner, also for what a camera has drawn into a texture.
class Texture {
public:
    explicit Texture(const Bitmap& bitmap, Sampling sampling = {});
    /// With undefined contents, to be drawn into.
    explicit Texture(Size2 size, Sampling sampling = {}, PixelOrder order = PixelOrder::Rgba);
    explicit Texture(const CubeFaces& faces);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    Size2 size() const { return size_; }
    /// Overwrites a part, given by its top left corner; for atlases.
    void update(Size2 corner, const Bitmap& part);
    /// Makes the reduced copies anew, if it is sampled with any; for one that was drawn into.
    void refreshMipmaps();
    /// Sharpens it where it is seen at a flat angle; 1 is off. Does nothing where the driver cannot.
    void setAnisotropy(int level);
    void bind(int unit) const;
    TextureKind kind() const;
    unsigned id() const { return id_; }

    /// Of a texture of this game's that the card knows by this name.
    static std::optional<TextureKind> kindOf(unsigned id);
    /// A small one of that kind, shared by all who ask for it.
    static const TexturePtr& standIn(const TextureKind& kind);

private:
    friend class RenderTarget;

    bool create();

    Size2 size_{0};
    Sampling sampling_;
    bool cube_ = false;
    PixelOrder order_ = PixelOrder::Rgba;
    int anisotropy_ = 1;
    unsigned id_ = 0;
};

/// The picture or recipe assets/textures/`name` (without its ending), shared by all who ask for it.
/// Throws LoadError.
TexturePtr loadTexture(std::string_view name);
/// Lets go, at a change of scene, of the textures by name that no scene since that one has asked for; one
/// that is still shown stays, and is shared with whoever asks for it again.
void handBackTextures(int scene);

/// One white pixel.
const TexturePtr& whiteTexture();

/// Lets XML name a texture.
bool parseValue(std::string_view text, TexturePtr& texture);

}  // namespace brakmoor
