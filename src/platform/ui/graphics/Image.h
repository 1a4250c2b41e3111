// A picture or a coloured panel, cut to a shape, with border and shadow, and filled by any amount.
#pragma once

#include "platform/ui/drawing/Shape.h"
#include "platform/ui/graphics/Graphic.h"

namespace brakmoor {

class Image : public Graphic {
public:
    enum class Fit { Contain, Cover, Stretch };
    /// The edge that a part-filled image starts from; `Clock` runs round from the top.
    enum class FillFrom { Left, Right, Bottom, Top, Clock };

    float fillAmount = 1.f;
    Color borderColor = kClear;
    Color shadowColor{0.f, 0.f, 0.f, 0.45f};

    /// See Sprite.h for the names. The empty one shows nothing; an unknown one is logged as an error.
    void setSprite(std::string_view name);
    std::string_view spriteName() const;
    /// Shows what a camera drew, or a download, in place of a sprite. Null shows nothing.
    void setTexture(TexturePtr texture);
    const TexturePtr& texture() const { return raw_.texture; }
    /// Tints the picture or the gradient. An image with neither shows only once it has a colour.
    void setColor(Color color) override;
    void setGradient(Color from, Color to);

    /// Starts painting its picture, or the part of it that it shows, for the size that the markup fixes, or
    /// else for the size that it was last laid out at, so that the frame that first shows it need not.
    void prepare() const;
    /// The same for a sprite that it is soon to show in place of its own.
    void prepare(std::string_view spriteName) const;
    void draw(Painter& painter, const Rect& rect) override;
    Rect opaquePart(const Rect& rect) const override;
    float preferredLength(int axis, float otherLength) override;
    /// Also "fillAmount".
    Setter animatedProperty(std::string_view name) override;

protected:
    void bind(Bindings& scene) override;

private:
    bool hasPicture() const { return sprite_ || raw_.texture; }
    /// Where the whole picture would lie.
    Rect pictureRect(const Rect& rect) const;
    /// The same for a picture of that size of its own.
    Rect pictureRect(const Rect& rect, Vec2 own) const;
    Rect filledPart(Rect rect) const;
    /// `shown` is the share of the picture within the image's rectangle, the part of it that is painted, so
    /// that a fill or a shape within the rectangle keeps one painting.
    void drawBody(Painter& painter, const Rect& area, const Rect& picture, const Rect& shown);
    void drawSliced(Painter& painter, const Rect& rect) const;

    const Sprite* sprite_ = nullptr;
    Patch raw_;
    /// It is for pictures only, and blank without one.
    bool wantsPicture_ = false;
    bool colored_ = false;
    Fit fit_ = Fit::Contain;
    FillFrom fillFrom_ = FillFrom::Left;
    /// The width of the sprite's rim that is not stretched.
    float slice_ = 0.f;
    Shape shape_;
    /// From the top down, or from left to right.
    std::array<Color, 2> gradient_;
    bool gradientAcross_ = false;
    float border_ = 0.f;
    float shadow_ = 0.f;
    std::vector<Corner> path_;
};

}  // namespace brakmoor
