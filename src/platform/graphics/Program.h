// A shader's source compiled for the graphics card, and the handing over of its properties.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/graphics/Properties.h"

namespace brakmoor {

class Program {
public:
    /// Compiles the source once with VERTEX and once with FRAGMENT defined. Throws LoadError.
    Program(const std::string& name, const std::string& source);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Each property comes from the first source that has it; else it is zero, or a white texture.
    void use(std::initializer_list<const Properties*> sources);
    void place(const Mat4& model) const;
    unsigned id() const { return id_; }

private:
    struct Uniform {
        PropertyId id = 0;
        int location = 0;
        unsigned type = 0;
        int textureUnit = 0;
        /// What the card holds now, so that an unchanged value is not sent again.
        Vec4 sent{0.f};
    };

    void findUniforms();
    static void send(Uniform& uniform, const PropertyValue* value);

    unsigned id_ = 0;
    int modelLocation_ = -1;
    std::vector<Uniform> uniforms_;
};

}  // namespace brakmoor
