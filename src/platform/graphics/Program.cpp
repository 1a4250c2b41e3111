#include "platform/graphics/Program.h"

#include <fmt/core.h>

#include "platform/base/Assets.h"
#include "platform/graphics/Gl.h"

namespace brakmoor {
namespace {

constexpr const char* kCommonHead = "#version 300 es\nprecision highp float;\n";
constexpr const char* kVertexHead = "#define VERTEX\n#define varying out\n";
constexpr const char* kFragmentHead = "#define FRAGMENT\n#define varying in\nout vec4 fragColor;\n";
constexpr int kLongestMessage = 2048;

/// Returns the compiler's complaints, or nothing.
std::string attachStage(GLuint program, GLenum kind, const char* head, const std::string& source) {
    const GLuint stage = glCreateShader(kind);
    const char* pieces[] = {kCommonHead, head, source.c_str()};
    glShaderSource(stage, std::size(pieces), pieces, nullptr);
    glCompileShader(stage);
    GLint compiled = 0;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    char message[kLongestMessage] = "";
    if (!compiled) glGetShaderInfoLog(stage, kLongestMessage, nullptr, message);
    glAttachShader(program, stage);
    glDeleteShader(stage);
    return message;
}

bool isSampler(GLenum type) {
    return type == GL_SAMPLER_2D || type == GL_SAMPLER_CUBE;
}

}  // namespace

Program::Program(const std::string& name, const std::string& source) : id_(glCreateProgram()) {
    const std::string complaints = attachStage(id_, GL_VERTEX_SHADER, kVertexHead, source) +
                                   attachStage(id_, GL_FRAGMENT_SHADER, kFragmentHead, source);
    glLinkProgram(id_);
    GLint linked = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (!linked) {
        char message[kLongestMessage] = "";
        glGetProgramInfoLog(id_, kLongestMessage, nullptr, message);
        glDeleteProgram(id_);
        throw LoadError(fmt::format("shaders/{}.glsl does not compile:\n{}{}", name, complaints, message));
    }
    findUniforms();
}

Program::~Program() {
    glDeleteProgram(id_);
}

void Program::findUniforms() {
    glUseProgram(id_);
    modelLocation_ = glGetUniformLocation(id_, "_Model");
    GLint count = 0;
    glGetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    for (int index = 0; index < count; ++index) {
        char name[128] = "";
        GLint elements = 0;
        Uniform uniform;
        glGetActiveUniform(id_, index, sizeof name, nullptr, &elements, &uniform.type, name);
        uniform.id = propertyId(name);
        uniform.location = glGetUniformLocation(id_, name);
        if (isSampler(uniform.type)) {
            uniform.textureUnit = nextUnit++;
            glUniform1i(uniform.location, uniform.textureUnit);
        }
        if (uniform.location != modelLocation_) uniforms_.push_back(uniform);
    }
}

void Program::use(std::initializer_list<const Properties*> sources) {
    glUseProgram(id_);
    // Made now if need be, since making a texture disturbs what is bound.
    whiteTexture();
    for (Uniform& uniform : uniforms_) {
        const PropertyValue* value = nullptr;
        for (const Properties* source : sources) {
            if (!value) value = source->find(uniform.id);
        }
        send(uniform, value);
    }
}

void Program::place(const Mat4& model) const {
    glUniformMatrix4fv(modelLocation_, 1, GL_FALSE, &model[0][0]);
}

void Program::send(Uniform& uniform, const PropertyValue* value) {
    if (isSampler(uniform.type)) {
        const TexturePtr* texture = std::get_if<TexturePtr>(value);
        return (texture && *texture ? *texture : whiteTexture())->bind(uniform.textureUnit);
    }
    if (const Mat4* matrix = std::get_if<Mat4>(value)) {
        return glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &(*matrix)[0][0]);
    }
    const Vec4* given = std::get_if<Vec4>(value);
    const Vec4 numbers = given ? *given : Vec4(0.f);
    if (numbers == uniform.sent) return;
    uniform.sent = numbers;
    if (uniform.type == GL_FLOAT) glUniform1fv(uniform.location, 1, &numbers.x);
    if (uniform.type == GL_FLOAT_VEC2) glUniform2fv(uniform.location, 1, &numbers.x);
    if (uniform.type == GL_FLOAT_VEC3) glUniform3fv(uniform.location, 1, &numbers.x);
    if (uniform.type == GL_FLOAT_VEC4) glUniform4fv(uniform.location, 1, &numbers.x);
}

}  // namespace brakmoor
