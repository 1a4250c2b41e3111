// A shader with values for its named properties.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/graphics/Texture.h"

namespace brakmoor {

/// A property is the shader's uniform of that name. What a material does not set comes from the globals.
class Material {
public:
    /// The shader is assets/shaders/`shaderName`.glsl; it also says how it blends and tests depth.
    explicit Material(std::string_view shaderName);

    void setShader(std::string_view shaderName);
    const std::string& shaderName() const;

    void set(std::string_view property, float value);
    void set(std::string_view property, Vec4 value);
    void set(std::string_view property, Color value);
    void set(std::string_view property, const Mat4& value);
    void set(std::string_view property, TexturePtr value);

    /// Makes the shader, its state and the properties current for the draw calls that follow.
    void apply() const;

    std::string name;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace brakmoor
