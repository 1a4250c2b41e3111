#include "platform/text/Font.h"

#include <charconv>
#include <map>
#include <optional>

#include <SDL_ttf.h>

#include "platform/Process.h"
#include "platform/markup/Markup.h"

namespace brakmoor {
namespace {

/// Large, so that whole-pixel measures are exact enough for any size.
constexpr int kMeasuringSize = 1024;

struct Ink {
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    int advance = 0;
};

Ink inkOf(TTF_Font* face, char32_t character) {
    Ink ink;
    TTF_GlyphMetrics32(face, character, &ink.left, &ink.right, &ink.bottom, &ink.top, &ink.advance);
    return ink;
}

/// Stamps a soft disc on every pixel of the shape's edge; the bitmap has room for that.
void thicken(Bitmap& bitmap, int radius) {
    const Bitmap shape = bitmap;
    for (int y = radius; y < shape.size.y - radius; ++y) {
        for (int x = radius; x < shape.size.x - radius; ++x) {
            const int cover = shape.at(x, y).a;
            const int around = std::min(
                {shape.at(x - 1, y).a, shape.at(x + 1, y).a, shape.at(x, y - 1).a, shape.at(x, y + 1).a});
            if (cover == 0 || around == 255) continue;
            for (int down = -radius; down <= radius; ++down) {
                for (int across = -radius; across <= radius; ++across) {
                    const float reach = radius + cover / 255.f - glm::length(Vec2(across, down));
                    std::uint8_t& opacity = bitmap.at(x + across, y + down).a;
                    opacity = std::max(opacity, static_cast<std::uint8_t>(clamp01(reach) * 255.f));
                }
            }
        }
    }
}

struct FontShelf {
    FontShelf() {
        const Node root = loadMarkup(assets(), "ui/fonts");
        for (const Node* entry : root.childrenNamed("font")) {
            fonts.try_emplace(entry->get("name"), entry->get("file"));
        }
        plain = &fonts.at(root.get("default"));
        fallback.emplace(root.get("fallback"));
        for (auto& [name, font] : fonts)
            font.setFallback(&*fallback);
        marks = root.get("marks");
        readIconNames(assets().read("fonts/icon-names.scss"));
    }

    /// Of the lines that read `"name": F00A,`.
    void readIconNames(const std::string& list) {
        for (const std::string_view line : split(list, '\n')) {
            const auto pieces = split(trimmed(line), '"');
            if (pieces.size() != 3 || !pieces[0].empty() || !pieces[2].starts_with(": ")) continue;
            unsigned code = 0;
            std::from_chars(pieces[2].data() + 2, pieces[2].data() + pieces[2].size(), code, 16);
            iconCodes.emplace(pieces[1], code);
        }
    }

    std::map<std::string, Font, std::less<>> fonts;
    std::optional<Font> fallback;
    const Font* plain = nullptr;
    Font icons{"fonts/materialdesignicons-webfont.ttf"};
    std::map<std::string, char32_t, std::less<>> iconCodes;
    std::string marks;
};

}  // namespace

void GlyphPicture::stampOn(Bitmap& target, Size2 pen) const {
    const Size2 corner = pen + Size2(offset.x, -offset.y);
    const Size2 from = glm::max(corner, Size2(0));
    const Size2 to = glm::min(corner + bitmap.size, target.size);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            target.at(x, y).a = std::max(target.at(x, y).a, bitmap.at(x - corner.x, y - corner.y).a);
        }
    }
}

Font::Face Font::open(const std::string& assetName) {
    const auto path = assets().find(assetName);
    TTF_Font* face = path && TTF_Init() == 0 ? TTF_OpenFont(path->c_str(), kMeasuringSize) : nullptr;
    if (!face) throw LoadError("cannot open the font " + assetName);
    TTF_SetFontHinting(face, TTF_HINTING_NONE);
    return Face(face, [](TTF_Font* opened) {
        TTF_CloseFont(opened);
        TTF_Quit();
    });
}

Font::Font(const std::string& assetName)
    : measuring_(open(assetName)),
      drawing_(open(assetName)),
      ascent_(static_cast<float>(TTF_FontAscent(measuring_.get())) / kMeasuringSize),
      capHeight_(static_cast<float>(inkOf(measuring_.get(), U'H').top) / kMeasuringSize) {}

const Font& Font::drawer(char32_t character) const {
    const auto has = [character](const Face& face) {
        return TTF_GlyphIsProvided32(face.get(), character) != 0;
    };
    return fallback_ && character > U' ' && !has(measuring_) && has(fallback_->measuring_) ? *fallback_
                                                                                           : *this;
}

float Font::advance(char32_t character) const {
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (!isNew) return entry->second;
    const Font& measurer = drawer(character);
    entry->second = static_cast<float>(inkOf(measurer.measuring_.get(), character).advance) / kMeasuringSize;
    return entry->second;
}

GlyphPicture Font::draw(char32_t character, int pixelSize, int outline) const {
    if (const Font& other = drawer(character); &other != this)
        return other.draw(character, pixelSize, outline);
    TTF_Font* face = drawing_.get();
    TTF_SetFontSize(face, pixelSize);
    const Ink ink = inkOf(face, character);
    const Size2 inkSize(ink.right - ink.left, ink.top - ink.bottom);
    const int rim = outline + 1;
    GlyphPicture picture{Bitmap(inkSize + 2 * rim, {255, 255, 255, 0}), Vec2(ink.left - rim, ink.top + rim)};

    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> line(
        TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!line) return picture;
    const Size2 corner = glm::max(Size2(ink.left, TTF_FontAscent(face) - ink.top), Size2(0));
    const Size2 present = glm::min(inkSize, Size2(line->w, line->h) - corner);
    for (int y = 0; y < present.y; ++y) {
        const auto* row = static_cast<const Uint32*>(line->pixels) + (corner.y + y) * line->pitch / 4;
        for (int x = 0; x < present.x; ++x) {
            picture.bitmap.at(rim + x, rim + y).a = row[corner.x + x] >> line->format->Ashift;
        }
    }
    if (outline > 0) thicken(picture.bitmap, outline);
    return picture;
}

bool parseValue(std::string_view name, const Font*& font) {
    const auto& fonts = state<FontShelf>().fonts;
    const auto found = fonts.find(name);
    if (found != fonts.end()) font = &found->second;
    return found != fonts.end();
}

const Font& defaultFont() {
    return *state<FontShelf>().plain;
}

const Font& iconFont() {
    return state<FontShelf>().icons;
}

char32_t iconCharacter(std::string_view name) {
    const auto& codes = state<FontShelf>().iconCodes;
    const auto found = codes.find(name);
    return found == codes.end() ? 0 : found->second;
}

const std::string& commonMarks() {
    return state<FontShelf>().marks;
}

}  // namespace brakmoor
