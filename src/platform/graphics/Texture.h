// Pictures on the graphics card. Without graphics they keep their size and do nothing else.
#pragma once

#include <memory>
#include <string_view>

#include "platform/graphics/Bitmap.h"

namespace brakmoor {

struct Sampling {
    bool repeat = false;
    bool mipmaps = false;
};

/// Texture coordinates start at the top left corner, also for what a camera has drawn into a texture.
class Texture {
public:
    explicit Texture(const Bitmap& bitmap, Sampling sampling = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    Size2 size() const { return size_; }
    /// Overwrites a part, given by its top left corner; for atlases.
    void update(Size2 corner, const Bitmap& part);
    void bind(int unit) const;

private:
    Size2 size_{0};
    unsigned id_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

/// The picture or recipe assets/textures/`name`, shared by all who ask for it. Throws LoadError.
TexturePtr loadTexture(std::string_view name);

}  // namespace brakmoor
