// Named values for shaders: those of one material, and the global ones that every shader sees.
#pragma once

#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/graphics/Texture.h"

namespace brakmoor {

struct Node;

using PropertyId = std::uint64_t;

PropertyId propertyId(std::string_view name);

/// Numbers, vectors and colours are all kept as four numbers; the shader takes as many as it declares.
using PropertyValue = std::variant<Vec4, Mat4, TexturePtr>;

class Properties {
public:
    void set(std::string_view property, float value) { set(property, Vec4(value)); }
    void set(std::string_view property, Vec3 value) { set(property, Vec4(value, 0.f)); }
    void set(std::string_view property, Color value) { set(property, value.rgba()); }
    void set(std::string_view property, Vec4 value) { slot(property) = value; }
    void set(std::string_view property, const Mat4& value) { slot(property) = value; }
    void set(std::string_view property, TexturePtr value) { slot(property) = std::move(value); }
    /// From text: one to four numbers, a "#" colour, or else the name of a texture. False for none of these.
    [[nodiscard]] bool parse(std::string_view property, std::string_view text);
    /// Parses each attribute whose name starts with "_". Throws LoadError.
    void read(const Node& node);
    /// Sets all that the other holds.
    void take(const Properties& other);

    /// Zero, or null, for what was never set.
    Vec4 vector(std::string_view property) const;
    float number(std::string_view property) const { return vector(property).x; }
    Color color(std::string_view property) const;
    TexturePtr texture(std::string_view property) const;

    const PropertyValue* find(PropertyId id) const;

private:
    PropertyValue& slot(std::string_view property) { return slot(propertyId(property)); }
    PropertyValue& slot(PropertyId id);

    std::vector<PropertyId> ids_;
    std::vector<PropertyValue> values_;
};

/// What a shader gets for a property that its material does not set. They outlive the scene.
Properties& shaderGlobals();

}  // namespace brakmoor
