/*
 * Takes down the OpenGL state that a draw depends on, and sets it again. current() asks the
 * context for the program, the textures it samples, blending, write masks, depth, culling and the
 * target; apply() sets all of that but the target, leaving whichever framebuffer is bound. Both
 * need a current context on the calling thread. While looking, current() has to move the active
 * texture unit and the renderbuffer binding, and puts both back.
 */
#include "platform/graphics/DrawState.h"

#include <algorithm>
#include <utility>

#include "platform/graphics/Gl.h"
#include "platform/graphics/RenderTarget.h"

namespace brakmoor {
namespace {

int integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

DrawState::Attachment attachment(GLenum point) {
    const auto read = [point](GLenum name) {
        GLint value = 0;
        glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, point, name, &value);
        return value;
    };
    // The type alone is enough for a texture or an empty point; format and samples are read for
    // renderbuffers only.
    DrawState::Attachment found{.type = read(GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE)};
    if (found.type != GL_RENDERBUFFER) return found;
    // OpenGL answers these questions only about the bound renderbuffer, so the attached one is
    // bound for a moment and the earlier one restored.
    const int bound = integer(GL_RENDERBUFFER_BINDING);
    glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(read(GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME)));
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_INTERNAL_FORMAT, &found.format);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_SAMPLES, &found.samples);
    glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(bound));
    return found;
}

/// The texture units that a program's samplers read, one bit each: of flat pictures, and of cubes.
std::pair<unsigned, unsigned> sampledUnits(GLuint program) {
    GLint uniforms = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &uniforms);
    std::pair<unsigned, unsigned> units;
    for (GLint index = 0; index < uniforms; ++index) {
        char name[128];
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(index), sizeof name, nullptr, &size, &type, name);
        if (type != GL_SAMPLER_2D && type != GL_SAMPLER_CUBE) continue;
        GLint unit = 0;
        // A sampler's value is the number of the unit it reads: a flat one set to 2 puts the bit 4
        // into the first mask.
        glGetUniformiv(program, glGetUniformLocation(program, name), &unit);
        // Units outside this range have no slot in `textures`, and the shift below needs a small
        // number that is not negative.
        if (unit < 0 || unit >= DrawState::kUnits) continue;
        (type == GL_SAMPLER_2D ? units.first : units.second) |= 1u << unit;
    }
    return units;
}

void enable(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

}  // namespace

DrawState DrawState::current() {
    DrawState state;
    state.program = static_cast<unsigned>(integer(GL_CURRENT_PROGRAM));
    // With no program bound there are no uniforms to ask about, and no texture is recorded.
    const auto [flat, cube] = state.program != 0 ? sampledUnits(state.program) : std::pair(0u, 0u);
    // A texture binding can be read only for the active unit, so the loop switches units and this
    // one is restored after it.
    const int activeUnit = integer(GL_ACTIVE_TEXTURE);
    for (int unit = 0; unit < kUnits; ++unit) {
        const unsigned bit = 1u << unit;
        // A texture left on a unit that the program does not read stays out of the state, and its
        // slot keeps the default.
        if (((flat | cube) & bit) == 0) continue;
        glActiveTexture(GL_TEXTURE0 + unit);
        Texture& texture = state.textures[unit];
        if (flat & bit) {
            texture.flat = static_cast<unsigned>(integer(GL_TEXTURE_BINDING_2D));
            // The qualified name is needed because Texture alone means the state's own slot type
            // here.
            texture.flatKind = brakmoor::Texture::kindOf(texture.flat);
        }
        if (cube & bit) {
            texture.cube = static_cast<unsigned>(integer(GL_TEXTURE_BINDING_CUBE_MAP));
            texture.cubeKind = brakmoor::Texture::kindOf(texture.cube);
        }
    }
    glActiveTexture(static_cast<GLenum>(activeUnit));
    // What is switched off does not count.
    state.blend = glIsEnabled(GL_BLEND);
    if (state.blend) {
        // The order is that of glBlendFuncSeparate's arguments, and apply() passes them on by
        // index.
        const GLenum factors[] = {GL_BLEND_SRC_RGB, GL_BLEND_DST_RGB, GL_BLEND_SRC_ALPHA, GL_BLEND_DST_ALPHA};
        std::ranges::transform(factors, state.blendFactors, integer);
        state.blendEquations[0] = integer(GL_BLEND_EQUATION_RGB);
        state.blendEquations[1] = integer(GL_BLEND_EQUATION_ALPHA);
    }
    GLboolean writes[4] = {};
    glGetBooleanv(GL_COLOR_WRITEMASK, writes);
    std::ranges::copy(writes, state.colorWrites);
    state.depthTest = glIsEnabled(GL_DEPTH_TEST);
    // With the test off OpenGL writes no depth either, so the write mask matters to a draw only in
    // here.
    if (state.depthTest) {
        state.depthFunction = integer(GL_DEPTH_FUNC);
        GLboolean depthWrites = GL_FALSE;
        glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
        state.depthWrites = depthWrites;
    }
    state.cull = glIsEnabled(GL_CULL_FACE);
    if (state.cull) state.cullFace = integer(GL_CULL_FACE_MODE);
    // Read even without culling, since a shader can still ask which side it is drawing.
    state.frontFace = integer(GL_FRONT_FACE);
    state.intoWindow = boundTarget() == DrawTarget::Window;
    // The window's own framebuffer has no such attachment points, and asking for them would be an
    // error.
    if (!state.intoWindow) {
        state.color = attachment(GL_COLOR_ATTACHMENT0);
        state.depth = attachment(GL_DEPTH_ATTACHMENT);
        state.stencil = attachment(GL_STENCIL_ATTACHMENT);
    }
    return state;
}

DrawTarget DrawState::target() const {
    if (intoWindow) return DrawTarget::Window;
    // Off screen, a depth attachment is what tells Smooth from Flat.
    return depth.type == GL_NONE ? DrawTarget::Flat : DrawTarget::Smooth;
}

void DrawState::apply() const {
    glUseProgram(program);
    // Goes through every unit, also those the program does not read, which get their slot's
    // default. The last unit is left active, so code that binds a texture afterwards must choose
    // its unit first.
    for (int unit = 0; unit < DrawState::kUnits; ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, textures[unit].flat);
        glBindTexture(GL_TEXTURE_CUBE_MAP, textures[unit].cube);
    }
    enable(GL_BLEND, blend);
    // Factors and equations were not recorded with blending off, so the context keeps the ones it
    // has; they do nothing until blending is on again.
    if (blend) {
        const auto blendFactor = [&](int index) { return static_cast<GLenum>(blendFactors[index]); };
        glBlendFuncSeparate(blendFactor(0), blendFactor(1), blendFactor(2), blendFactor(3));
        glBlendEquationSeparate(static_cast<GLenum>(blendEquations[0]),
                                static_cast<GLenum>(blendEquations[1]));
    }
    glColorMask(colorWrites[0], colorWrites[1], colorWrites[2], colorWrites[3]);
    enable(GL_DEPTH_TEST, depthTest);
    // With the test off the depth mask also stays as it was, and a later glClear of the depth
    // still obeys it.
    if (depthTest) {
        glDepthFunc(static_cast<GLenum>(depthFunction));
        glDepthMask(depthWrites);
    }
    enable(GL_CULL_FACE, cull);
    if (cull) glCullFace(static_cast<GLenum>(cullFace));
    glFrontFace(static_cast<GLenum>(frontFace));
}

}  // namespace brakmoor
