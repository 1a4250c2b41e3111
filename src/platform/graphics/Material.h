// A shader with values for its named properties.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/graphics/Properties.h"

namespace brakmoor {

class Shader;

/// A property is the shader's uniform of that name. What a material does not set comes from the globals.
/// The main colour is "_Color" and the main texture "_MainTex".
class Material : public Properties {
public:
    /// The shader is assets/shaders/`shaderName`.glsl; it also says how it blends and tests depth.
    explicit Material(std::string_view shaderName) { setShader(shaderName); }

    void setShader(std::string_view shaderName);
    const std::string& shaderName() const;
    /// Whether the shader declares it.
    bool hasProperty(std::string_view property) const;

    /// The shader's, unless one was set here.
    int renderQueue() const;
    void setRenderQueue(int queue) { queue_ = queue; }
    /// The shader's.
    float vanishes() const;

    /// Makes the shader, its state and the properties current for the draw calls that follow.
    void apply() const;
    /// After `apply`: where the next draw calls stand in the world ("_Model").
    void place(const Mat4& model) const;

    /// A copy to change freely, called "NAME (Instance)".
    std::shared_ptr<Material> instance() const;
    bool isInstance() const;

    std::string name;

private:
    Shader* shader_ = nullptr;
    int queue_ = 0;
};

using MaterialPtr = std::shared_ptr<Material>;

/// The <Material> of that name in any file of assets/materials/, shared by all who ask for it while one of
/// them holds it. Throws LoadError.
MaterialPtr loadMaterial(std::string_view name);

/// Lets XML name a material.
bool parseValue(std::string_view text, MaterialPtr& material);

}  // namespace brakmoor
