/*
 * Turns bitmaps, blank sizes and cube faces into OpenGL textures, and shares those loaded by name.
 * The constructors set size and traits first, then call create, which makes the GL object and
 * leaves it bound on unit 0 for upload to fill. Without graphics id_ stays zero, and the methods
 * that touch the card return early on it. Loading by name goes through a cache with a weak and a
 * strong pointer, of which handBackTextures drops the strong one. A separate table leads from GL
 * names back to live textures.
 */
#include "platform/graphics/Texture.h"

#include <map>
#include <unordered_map>

#include "platform/Process.h"
#include "platform/base/Assets.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/graphics/Gl.h"
#include "platform/graphics/TextureRecipe.h"
#include "platform/markup/Markup.h"

namespace brakmoor {
namespace {

constexpr GLenum kMaxAnisotropy = 0x84FE;

struct TextureCache {
    struct Entry {
        /// Weak, so that a texture still shown is shared rather than read again.
        std::weak_ptr<Texture> shared;
        /// Held for as long as the last two scenes asked for it.
        TexturePtr kept;
        int lastScene = 0;
    };
    std::map<std::string, Entry, std::less<>> byName;
    TexturePtr white = std::make_shared<Texture>(Bitmap(Size2(1), Pixel{255, 255, 255, 255}));
    std::vector<std::pair<TextureKind, TexturePtr>> standIns;
};

/// Every texture that the card holds, by its name there. Apart from the cache, whose textures leave it.
struct TexturesById {
    std::unordered_map<unsigned, const Texture*> byId;
};

bool isPowerOfTwo(int side) {
    return side > 0 && (side & (side - 1)) == 0;
}

GLenum targetOf(bool cube) {
    return cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
}

// Fills level 0 of whatever texture is bound to the active unit, so the right one must be bound
// before. Null pixels reserve the storage and leave its contents undefined.
void upload(GLenum target, Size2 size, const Pixel* pixels, PixelOrder order = PixelOrder::Rgba) {
    if (order == PixelOrder::Bgra) {
        glTexImage2D(target, 0, GL_BGRA_EXT, size.x, size.y, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, pixels);
    } else {
        glTexImage2D(target, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
}

// A texture without reduced copies must not get a mipmap filter: GL would hold it incomplete and
// not sample its picture.
GLint minifyingFilter(Sampling sampling) {
    if (!sampling.mipmaps) return GL_LINEAR;
    return sampling.blendMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}

// The first ending found decides: a recipe goes before a picture, and a picture that cannot be
// decoded throws instead of giving way to the next ending.
TexturePtr readTexture(const std::string& path) {
    if (assets().find(path + ".xml")) return makeTexture(loadMarkup(assets(), path));
    for (const std::string ending : {".svg", ".png", ".jpg"}) {
        if (!assets().find(path + ending)) continue;
        const std::string bytes = assets().read(path + ending);
        const std::optional<Bitmap> bitmap = ending == ".svg" ? drawSvg(bytes) : decodePicture(bytes);
        if (!bitmap) throw LoadError(path + ending + " is not a readable picture");
        return std::make_shared<Texture>(*bitmap, Sampling{.mipmaps = true});
    }
    throw LoadError("there is no texture " + path);
}

}  // namespace

Texture::Texture(const Bitmap& bitmap, Sampling sampling) : size_(bitmap.size), sampling_(sampling) {
    if (!create()) return;
    upload(GL_TEXTURE_2D, size_, bitmap.pixels.data());
    refreshMipmaps();
}

Texture::Texture(Size2 size, Sampling sampling, PixelOrder order)
    : size_(size), sampling_(sampling), order_(order) {
    if (create()) upload(GL_TEXTURE_2D, size_, nullptr, order_);
}

// Takes the first face's size for all six, so they must be alike. cube_ is set before create runs,
// because create and bind choose their target by it.
Texture::Texture(const CubeFaces& faces) : size_(faces[0].size), cube_(true) {
    if (!create()) return;
    for (unsigned face = 0; face < faces.size(); ++face) {
        upload(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, size_, faces[face].pixels.data());
    }
}

Texture::~Texture() {
    if (!id_) return;
    // GL may hand the number out again, and an entry left behind would lead kindOf to a destroyed
    // texture.
    if (auto* const textures = findService<TexturesById>()) textures->byId.erase(id_);
    glDeleteTextures(1, &id_);
}

bool Texture::create() {
    if (!screen().hasGraphics) return false;
    glGenTextures(1, &id_);
    bind(0);
    const GLenum target = targetOf(cube_);
    const GLint wrapping = sampling_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(target, GL_TEXTURE_WRAP_S, wrapping);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, wrapping);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, minifyingFilter(sampling_));
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    state<TexturesById>().byId[id_] = this;
    return true;
}

void Texture::update(Size2 corner, const Bitmap& part) {
    if (!id_) return;
    bind(0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, part.size.x, part.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    part.pixels.data());
    refreshMipmaps();
}

void Texture::refreshMipmaps() {
    // Cubes do not get past this line, since their constructor leaves mipmaps off; that is why the
    // flat target below is enough.
    if (!id_ || !sampling_.mipmaps) return;
    bind(0);
    glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::setAnisotropy(int level) {
    if (!id_) return;
    if (!contains(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), "filter_anisotropic")) return;
    bind(0);
    glTexParameteri(targetOf(cube_), kMaxAnisotropy, level);
    // Noted only once the driver has been told, so that kind still reports 1 where the extension
    // is missing.
    anisotropy_ = level;
}

TextureKind Texture::kind() const {
    return {.cube = cube_,
            .order = order_,
            .widthPowerOfTwo = isPowerOfTwo(size_.x),
            .heightPowerOfTwo = isPowerOfTwo(size_.y),
            .sampling = sampling_,
            .anisotropy = anisotropy_};
}

std::optional<TextureKind> Texture::kindOf(unsigned id) {
    const auto& byId = state<TexturesById>().byId;
    const auto found = byId.find(id);
    if (found == byId.end()) return std::nullopt;
    return found->second->kind();
}

const TexturePtr& Texture::standIn(const TextureKind& kind) {
    auto& standIns = state<TextureCache>().standIns;
    if (const auto found = std::ranges::find(standIns, kind, &std::pair<TextureKind, TexturePtr>::first);
        found != standIns.end()) {
        return found->second;
    }
    const auto side = [](bool powerOfTwo) { return powerOfTwo ? 4 : 3; };
    const Size2 size(side(kind.widthPowerOfTwo), side(kind.heightPowerOfTwo));
    const Bitmap grey(size, Pixel{128, 128, 128, 255});
    TexturePtr made;
    if (kind.cube) {
        CubeFaces faces;
        faces.fill(grey);
        made = std::make_shared<Texture>(faces);
    } else if (kind.order == PixelOrder::Bgra) {
        made = std::make_shared<Texture>(size, kind.sampling, kind.order);
    } else {
        made = std::make_shared<Texture>(grey, kind.sampling);
    }
    if (kind.anisotropy != 1) made->setAnisotropy(kind.anisotropy);
    // Stored under the kind that was asked for rather than made->kind(), so that the next request
    // finds it even where setAnisotropy did nothing.
    return standIns.emplace_back(kind, std::move(made)).second;
}

void Texture::bind(int unit) const {
    if (!id_) return;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(targetOf(cube_), id_);
}

TexturePtr loadTexture(std::string_view name) {
    auto& cached = state<TextureCache>().byName;
    auto found = cached.find(name);
    TexturePtr texture = found == cached.end() ? nullptr : found->second.shared.lock();
    if (!texture) {
        // A throw here leaves the cache as it was, so the next request for the name tries again.
        texture = readTexture("textures/" + std::string(name));
        if (found == cached.end()) found = cached.try_emplace(std::string(name)).first;
        found->second.shared = texture;
    }
    found->second.kept = texture;
    found->second.lastScene = frameTime().scenesLoaded;
    return texture;
}

void handBackTextures(int scene) {
    auto* const cache = findService<TextureCache>();
    if (!cache) return;
    for (auto entry = cache->byName.begin(); entry != cache->byName.end();) {
        // Must come before the test for expiry, since kept alone would hold the texture alive.
        // With scene 5, an entry last asked for in scene 4 loses kept and goes, unless something
        // else still holds its texture.
        if (entry->second.lastScene < scene) entry->second.kept.reset();
        entry = entry->second.shared.expired() ? cache->byName.erase(entry) : std::next(entry);
    }
}

const TexturePtr& whiteTexture() {
    return state<TextureCache>().white;
}

bool parseValue(std::string_view text, TexturePtr& texture) {
    try {
        // An empty text is a valid way to name no texture. When loading throws, the assignment
        // does not happen and the caller's texture stays.
        texture = text.empty() ? nullptr : loadTexture(text);
        return true;
    } catch (const LoadError& error) {
        logWarning("{}", error.what());
        return false;
    }
}

}  // namespace brakmoor
