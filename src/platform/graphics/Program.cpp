/*
 * Compiles a shader's source into OpenGL programs, one for each combination of target and texture
 * kinds, and hands them their uniforms. `use` gathers a value for each uniform, works out from
 * target and textures which use this is, has `makeCurrent` find or link the program for it, and
 * then sends the values. The linked programs share one order of uniforms, so that a value gathered
 * by index fits whichever program is chosen. `current_` remembers that choice for `id` and
 * `place`.
 */
#include "platform/graphics/Program.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "platform/Process.h"
#include "platform/base/Assets.h"
#include "platform/graphics/Gl.h"
#include "platform/graphics/RenderTarget.h"

namespace brakmoor {
namespace {

// The version has to come before anything else in the source, so this piece goes ahead of the
// stage's own head.
constexpr const char* kCommonHead = "#version 300 es\nprecision highp float;\n";
// `varying` becomes `out` here and `in` in the fragment stage, so one declaration in the shared
// source serves both.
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
    // A stage that failed is attached as well: linking then fails, and `link` throws with the
    // complaints of both stages at once.
    glAttachShader(program, stage);
    glDeleteShader(stage);
    return message;
}

/// The stages were deleted once attached, so that detaching them lets the driver free what it compiled them
/// into on the way to the program, which a driver keeps for as long as a stage lives.
void detachStages(GLuint program) {
    GLuint stages[2] = {};
    GLsizei count = 0;
    glGetAttachedShaders(program, std::ssize(stages), &count, stages);
    for (GLsizei index = 0; index < count; ++index) {
        glDetachShader(program, stages[index]);
    }
}

bool isSampler(GLenum type) {
    return type == GL_SAMPLER_2D || type == GL_SAMPLER_CUBE;
}

/// What a sampler is given: the texture, or else a white one.
const Texture& textureOf(const PropertyValue* value) {
    // `get_if` gives null for a null `value` and for a value of another type, so a missing
    // property, a wrong one and an empty pointer all end in white.
    const TexturePtr* texture = std::get_if<TexturePtr>(value);
    return texture && *texture ? **texture : *whiteTexture();
}

}  // namespace

Program::Program(std::string name, std::string source) : name_(std::move(name)), source_(std::move(source)) {
    // Linked at once, so that mistakes in the source show when the shader is made. It belongs to
    // no use until `linkedFor` gives it one.
    linked_.push_back(link());
}

Program::~Program() {
    for (const Linked& linked : linked_) {
        glDeleteProgram(linked.id);
    }
}

Program::Linked Program::link() const {
    Linked linked{.id = glCreateProgram(), .lastScene = frameTime().scenesLoaded};
    const std::string complaints = attachStage(linked.id, GL_VERTEX_SHADER, kVertexHead, source_) +
                                   attachStage(linked.id, GL_FRAGMENT_SHADER, kFragmentHead, source_);
    glLinkProgram(linked.id);
    detachStages(linked.id);
    GLint linkedWell = 0;
    glGetProgramiv(linked.id, GL_LINK_STATUS, &linkedWell);
    if (!linkedWell) {
        char message[kLongestMessage] = "";
        glGetProgramInfoLog(linked.id, kLongestMessage, nullptr, message);
        glDeleteProgram(linked.id);
        throw LoadError(fmt::format("shaders/{}.glsl does not compile:\n{}{}", name_, complaints, message));
    }
    // `glUniform1i` below writes to the current program.
    glUseProgram(linked.id);
    linked.modelLocation = glGetUniformLocation(linked.id, "_Model");
    GLint count = 0;
    glGetProgramiv(linked.id, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    for (int index = 0; index < count; ++index) {
        char name[128] = "";
        GLint elements = 0;
        Uniform uniform;
        glGetActiveUniform(linked.id, index, sizeof name, nullptr, &elements, &uniform.type, name);
        uniform.id = propertyId(name);
        uniform.location = glGetUniformLocation(linked.id, name);
        if (isSampler(uniform.type)) {
            // Units are dealt out in the order of the uniforms, samplers only: with a sampler, a
            // number and a sampler, the two samplers get 0 and 1.
            uniform.textureUnit = nextUnit++;
            glUniform1i(uniform.location, uniform.textureUnit);
        }
        // The model matrix is left out, since it changes between draw calls and `place` sends it.
        if (uniform.location != linked.modelLocation) linked.uniforms.push_back(uniform);
    }
    return linked;
}

Program::Linked& Program::linkedFor(const ProgramUse& use) {
    const auto found = std::ranges::find(linked_, use, &Linked::use);
    if (found != linked_.end()) return *found;
    // The first use takes over the program from the constructor; later ones link their own. The
    // list must not be empty here.
    if (!linked_.front().use) {
        linked_.front().use = use;
        return linked_.front();
    }
    // Growing the list may move its elements, so no reference to a Linked may be kept across this.
    // If linking throws, the list is unchanged.
    Linked& made = linked_.emplace_back(link());
    made.use = use;
    return made;
}

unsigned Program::use(std::initializer_list<const Properties*> sources) {
    // Made now if need be, since making a texture disturbs what is bound.
    whiteTexture();
    wanted_.target = boundTarget();
    wanted_.textures.clear();
    values_.clear();
    // The first program stands for them all: which one is wanted is known only once the textures
    // have been gathered.
    for (const Uniform& uniform : linked_.front().uniforms) {
        const PropertyValue* value = nullptr;
        for (const Properties* source : sources) {
            // The first source that has the property wins, so the order of `sources` is their
            // precedence.
            if (!value) value = source->find(uniform.id);
        }
        values_.push_back(value);
        if (isSampler(uniform.type)) wanted_.textures.push_back(textureOf(value).kind());
    }
    Linked& linked = makeCurrent(wanted_);
    for (std::size_t index = 0; index < linked.uniforms.size(); ++index) {
        send(linked.uniforms[index], values_[index]);
    }
    return linked.id;
}

unsigned Program::useAs(const ProgramUse& use) {
    return makeCurrent(use).id;
}

Program::Linked& Program::makeCurrent(const ProgramUse& use) {
    Linked& linked = linkedFor(use);
    // Kept as an index, which stays right when the list grows and moves.
    current_ = static_cast<std::size_t>(&linked - linked_.data());
    // Last current in scene 3 and now in scene 5, it gets 5 and 3. Further calls in scene 5 change
    // nothing, or 5 would push out the 3.
    if (const int scene = frameTime().scenesLoaded; linked.lastScene != scene) {
        linked.sceneBefore = std::exchange(linked.lastScene, scene);
    }
    glUseProgram(linked.id);
    return linked;
}

bool Program::forgetUnusedIn(std::span<const int> scenes, std::vector<unsigned>& forgotten) {
    std::erase_if(linked_, [&](const Linked& linked) {
        // Just the two latest scenes are known: a program with 5 and 3 stays for a list with 3 in
        // it, but goes for one with only 4.
        if (std::ranges::any_of(scenes, [&](int scene) { return linked.usedIn(scene); })) return false;
        glDeleteProgram(linked.id);
        forgotten.push_back(linked.id);
        return true;
    });
    // Erasing shifts the indices, so the old one may point at another program or past the end.
    // Another `use` or `useAs` has to come before `place`.
    current_ = 0;
    return !linked_.empty();
}

void Program::place(const Mat4& model) const {
    // Writes to the program that OpenGL has current, with the location from `current_`; the two
    // have to be the same program.
    glUniformMatrix4fv(linked_[current_].modelLocation, 1, GL_FALSE, &model[0][0]);
}

void Program::send(Uniform& uniform, const PropertyValue* value) {
    if (isSampler(uniform.type)) {
        // Bound each time, since units belong to the context and another program may have bound
        // its own textures there.
        return textureOf(value).bind(uniform.textureUnit);
    }
    if (const Mat4* matrix = std::get_if<Mat4>(value)) {
        return glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &(*matrix)[0][0]);
    }
    const Vec4* given = std::get_if<Vec4>(value);
    const Vec4 numbers = given ? *given : Vec4(0.f);
    // `sent` starts at zero, as uniforms do after linking, so a first value of zero needs no call.
    if (numbers == uniform.sent) return;
    uniform.sent = numbers;
    // The type decides how many numbers are read from `x` onwards: a vec2 uniform given (1, 2, 3,
    // 4) gets 1 and 2.
    if (uniform.type == GL_FLOAT) glUniform1fv(uniform.location, 1, &numbers.x);
    if (uniform.type == GL_FLOAT_VEC2) glUniform2fv(uniform.location, 1, &numbers.x);
    if (uniform.type == GL_FLOAT_VEC3) glUniform3fv(uniform.location, 1, &numbers.x);
    if (uniform.type == GL_FLOAT_VEC4) glUniform4fv(uniform.location, 1, &numbers.x);
}

}  // namespace brakmoor
