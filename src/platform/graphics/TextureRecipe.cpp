/*
 * Paints textures from parsed XML: flat ones layer by layer on a canvas of float colours, sky
 * cubes by working out the colour in each pixel's direction. makeTexture picks the way by the
 * element's tag and hands the result to a Texture constructor. A canvas remembers the blend of the
 * layer at hand, so add sets it before the layer paints. Pixels are made only at the end, from the
 * finished colours.
 */
#include "platform/graphics/TextureRecipe.h"

#include "platform/Process.h"
#include "platform/base/Assets.h"
#include "platform/markup/Node.h"

namespace brakmoor {
namespace {

constexpr int kCubeSide = 32;

enum class LayerBlend { Over, Multiply, Add };

// Over mixes by the upper colour's share of the joint alpha: 0.5 over 0.5 gives an alpha of 0.75,
// and the upper colour weighs 0.5 / 0.75, about 0.67. The test for zero avoids dividing by it
// where both are clear. Add keeps the alpha below, so it brightens but does not cover.
Color combine(Color below, Color above, LayerBlend blend) {
    if (blend == LayerBlend::Multiply) return below * above;
    if (blend == LayerBlend::Add) {
        const Vec3 sum = below.rgb() + above.rgb() * above.a;
        return {sum.r, sum.g, sum.b, below.a};
    }
    const float alpha = lerp(below.a, 1.f, above.a);
    return lerp(below, above, alpha > 0.f ? above.a / alpha : 1.f).withAlpha(alpha);
}

/// Smooth random values from 0 to 1 that repeat over the unit square.
class TilingNoise {
public:
    TilingNoise(Size2 cells, Random& random) : cells_(cells), values_(cells.x * cells.y) {
        std::ranges::generate(values_, [&] { return random.value(); });
    }

    float operator()(Vec2 point) const {
        const Vec2 scaled = point * Vec2(cells_);
        const Size2 cell(scaled);
        const Vec2 blend = glm::smoothstep(0.f, 1.f, scaled - Vec2(cell));
        return lerp(lerp(at(cell.x, cell.y), at(cell.x + 1, cell.y), blend.x),
                    lerp(at(cell.x, cell.y + 1), at(cell.x + 1, cell.y + 1), blend.x), blend.y);
    }

private:
    // Wraps both ways, which makes the noise tile: with 4 by 4 cells, at(4, 1) reads index 4, the
    // same as at(0, 1). Both cell counts must be at least 1, which addNoise sees to.
    float at(int x, int y) const { return values_[y % cells_.y * cells_.x + x % cells_.x]; }

    Size2 cells_;
    std::vector<float> values_;
};

class Canvas {
public:
    explicit Canvas(Size2 size) : size_(size), colors_(size.x * size.y, kClear) {}

    void add(const Node& layer) {
        blend_ = layer.get("blend", LayerBlend::Over);
        if (layer.tag == "Fill") {
            paint([color = layer.get<Color>("color")](Size2) { return color; });
        } else if (layer.tag == "Noise") {
            addNoise(layer);
        } else if (layer.tag == "Svg") {
            addSvg(layer);
        } else {
            layer.fail("a texture's layers are Fill, Noise and Svg");
        }
        layer.rejectUnread();
    }

    Bitmap bitmap() const {
        Bitmap result(size_);
        std::ranges::transform(colors_, result.pixels.begin(), Pixel::from);
        return result;
    }

private:
    template <class ColorAt>
    void paint(ColorAt colorAt) {
        for (int y = 0; y < size_.y; ++y) {
            for (int x = 0; x < size_.x; ++x) {
                Color& color = colors_[y * size_.x + x];
                color = combine(color, colorAt(Size2(x, y)), blend_);
            }
        }
    }

    void addNoise(const Node& layer) {
        const Size2 cells = glm::max(Size2(layer.get<Vec2>("cells")), 1);
        const Vec2 range = layer.get("range", Vec2(0.f, 1.f));
        const Color from = layer.get("from", kBlack);
        const Color to = layer.get("to", kWhite);
        Random random(layer.get("seed", 1));
        std::vector<TilingNoise> octaves;
        for (int octave = 0; octave < std::max(layer.get("octaves", 1), 1); ++octave) {
            // Each octave has twice the cells of the one before, both ways. They draw on one
            // generator in turn, so the order of making them is part of what a seed stands for.
            octaves.emplace_back(cells << octave, random);
        }
        paint([&](Size2 pixel) {
            float sum = 0.f;
            float weights = 0.f;
            float weight = 1.f;
            for (const TilingNoise& octave : octaves) {
                sum += octave(Vec2(pixel) / Vec2(size_)) * weight;
                weights += weight;
                weight *= 0.5f;
            }
            // Dividing by the weights brings the sum back to 0 to 1. Octaves of 0.9 and 0.3 give
            // 1.05 / 1.5 = 0.7, which a range of 0.4 to 0.9 turns into 0.6.
            return lerp(from, to, inverseLerp(range.x, range.y, sum / weights));
        });
    }

    void addSvg(const Node& layer) {
        const std::optional<Bitmap> picture =
            drawSvg(assets().read("textures/" + layer.get("src") + ".svg"), size_);
        if (!picture) layer.fail("the SVG file cannot be drawn");
        const Color tint = layer.get("color", kWhite);
        paint([&](Size2 pixel) {
            // The picture may differ in size from the canvas. Multiplying before the whole-number
            // division matters: pixel 63 of 64 reads 63 * 32 / 64 = 31 in a picture 32 wide, where
            // dividing first would give 0.
            const Size2 source = pixel * picture->size / size_;
            return picture->at(source.x, source.y).color() * tint;
        });
    }

    Size2 size_;
    std::vector<Color> colors_;
    LayerBlend blend_ = LayerBlend::Over;
};

Size2 sizeOf(const Node& recipe) {
    return glm::clamp(Size2(recipe.get<Vec2>("size")), 1, kLargestPictureSide);
}

SkyCube readSkyCube(const Node& recipe) {
    SkyCube cube{recipe.get<Color>("zenith"), recipe.get<Color>("horizon"), recipe.get<Color>("ground")};
    for (const Node* patch : recipe.childrenNamed("Patch")) {
        cube.patches.push_back(
            {patch->get<Vec3>("direction"), patch->get<float>("radius"), patch->get("color", kWhite)});
    }
    return cube;
}

}  // namespace

Color SkyCube::colorTowards(Vec3 direction) const {
    // The sharp line between sky and ground is what makes paint read as glossy.
    Color color = direction.y > 0.f ? lerp(horizon, zenith, std::sqrt(direction.y) * 1.2f)
                                    : lerp(horizon, ground, 0.5f - direction.y * 6.f);
    for (const Patch& patch : patches) {
        // Expects a direction of length 1, as paint passes. Rounding can still bring the product
        // just above 1, where acos has no answer.
        const float angle =
            std::acos(std::min(glm::dot(direction, directionOf(patch.direction)), 1.f)) * kRadToDeg;
        // Full up to half the radius, then fading: with a radius of 10, cover is 1 at 5 degrees,
        // 0.5 at 7.5 and 0 at 10.
        const float cover = 1.f - glm::smoothstep(patch.radius * 0.5f, patch.radius, angle);
        color = lerp(color, patch.color.withAlpha(1.f), cover * patch.color.a);
    }
    return color;
}

CubeFaces SkyCube::paint() const {
    CubeFaces faces;
    faces.fill(Bitmap(Size2(kCubeSide)));
    for (int y = 0; y < kCubeSide; ++y) {
        for (int x = 0; x < kCubeSide; ++x) {
            // Runs through pixel centres, so the edges stay just inside the face: x 0 gives
            // -0.96875 and x 31 gives 0.96875.
            const Vec2 at = (Vec2(x, y) + 0.5f) * (2.f / kCubeSide) - 1.f;
            // One direction per face in the order of CubeFaces, by which the Texture constructor
            // uploads them. at.y grows downwards, hence the minus on the side faces.
            const Vec3 directions[] = {{1.f, -at.y, -at.x}, {-1.f, -at.y, at.x}, {at.x, 1.f, at.y},
                                       {at.x, -1.f, -at.y}, {at.x, -at.y, 1.f},  {-at.x, -at.y, -1.f}};
            for (std::size_t face = 0; face < faces.size(); ++face) {
                faces[face].at(x, y) = Pixel::from(colorTowards(glm::normalize(directions[face])));
            }
        }
    }
    return faces;
}

Bitmap paintRecipe(const Node& recipe) {
    Canvas canvas(sizeOf(recipe));
    for (const Node& layer : recipe.children) {
        canvas.add(layer);
    }
    return canvas.bitmap();
}

TexturePtr makeTexture(const Node& recipe) {
    const bool cube = recipe.tag == "Cube";
    if (!screen().hasGraphics) return std::make_shared<Texture>(cube ? Size2(kCubeSide) : sizeOf(recipe));
    if (cube) return std::make_shared<Texture>(readSkyCube(recipe).paint());
    // Mipmaps are on unless the recipe turns them off, unlike in a plain Sampling.
    const Sampling sampling{recipe.get("repeat", false), recipe.get("mipmaps", true),
                            recipe.get("blendMipmaps", false)};
    return std::make_shared<Texture>(paintRecipe(recipe), sampling);
}

}  // namespace brakmoor
