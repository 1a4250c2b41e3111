#include "platform/graphics/Shader.h"

#include <unordered_map>

#include <fmt/core.h>

#include "platform/Process.h"
#include "platform/base/Assets.h"
#include "platform/base/Strings.h"
#include "platform/graphics/Gl.h"
#include "platform/graphics/Program.h"

namespace brakmoor {
namespace {

// Map entries stay where they are when others are added, so the references that `loadShader` gives
// out remain valid.
struct ShaderCache {
    std::map<std::string, Shader, std::less<>> byName;
};

/// The card's programs by their names there.
struct ProgramsById {
    std::unordered_map<unsigned, Shader::Compiled> byId;
};

// `Alpha` and `Premultiplied` differ just in whether the source colour is multiplied by its alpha
// here. Both accumulate opacity: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. `Add` leaves the
// destination's alpha untouched.
void applyBlend(Blend blend) {
    if (blend == Blend::Off) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    if (blend == Blend::Add) return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    if (blend == Blend::Multiply) return glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_DST_ALPHA, GL_ZERO);
    const GLenum source = blend == Blend::Alpha ? GL_SRC_ALPHA : GL_ONE;
    glBlendFuncSeparate(source, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

Shader::Shader(std::string_view shaderName) : name_(shaderName) {
    std::vector<std::string> included;
    append(name_, included);
}

Shader::~Shader() {
    auto* const programs = findService<ProgramsById>();
    if (programs)
        std::erase_if(programs->byId, [this](const auto& entry) { return entry.second.shader == name_; });
}

void Shader::append(std::string_view fileName, std::vector<std::string>& included) {
    const std::string path = fmt::format("shaders/{}.glsl", fileName);
    if (std::ranges::find(included, path) != included.end()) return;
    // Noted before the file is read, so files that include each other do not recurse forever.
    included.push_back(path);

    const std::string text = assets().read(path);
    // Taken before nested includes lengthen the list: the shader's own file is 1, the first that
    // it includes is 2.
    const std::size_t fileNumber = included.size();
    int lineNumber = 0;
    source_ += fmt::format("#line 1 {}\n", fileNumber);
    for (const std::string_view line : split(text, '\n')) {
        ++lineNumber;
        if (const auto quoted = split(line, '"'); line.starts_with("#include") && quoted.size() == 3) {
            append(quoted[1], included);
            source_ += fmt::format("#line {} {}", lineNumber + 1, fileNumber);
        } else if (!line.starts_with("#pragma")) {
            source_ += line;
        } else if (!readPragma(line)) {
            throw LoadError(fmt::format("{}:{}: cannot read \"{}\"", path, lineNumber, line));
        }
        source_ += '\n';
    }
}

bool Shader::readPragma(std::string_view line) {
    const std::vector<std::string_view> parts = words(line);
    if (parts.size() < 3) return false;
    if (parts[1] == "blend") return parseValue(parts[2], blend_);
    if (parts[1] == "depth") return parseValue(parts[2], depth_);
    if (parts[1] == "cull") return parseValue(parts[2], cull_);
    if (parts[1] == "queue") return parseValue(parts[2], queue_);
    if (parts[1] == "vanishes") return parseValue(parts[2], vanishes_);
    // The value is the rest of the line from the fourth word on, so it may contain spaces. The
    // subtraction works because the words are views into `line`.
    return parts[1] == "default" && parts.size() > 3 &&
           defaults_.parse(parts[2], line.substr(parts[3].data() - line.data()));
}

int Shader::queue() const {
    // 0 means that no queue was given, so the blend mode decides.
    if (queue_ != 0) return queue_;
    return blend_ == Blend::Off ? kOpaqueQueue : kTransparentQueue;
}

bool Shader::declares(std::string_view property) const {
    // A search of the text: "uniform vec4 _Tint;" declares `_Tint`, but "_Tint[2];" does not
    // match.
    return contains(source_, fmt::format(" {};", property));
}

void Shader::use(const Properties& values) {
    makeCurrent([&](Program& program) { return program.use({&values, &shaderGlobals(), &defaults_}); });
}

void Shader::useAs(const ProgramUse& use) {
    makeCurrent([&](Program& program) { return program.useAs(use); });
}

void Shader::makeCurrent(const std::function<unsigned(Program&)>& choose) {
    if (!screen().hasGraphics) return;
    const ShaderSwitches& switches = state<ShaderSwitches>();
    current_ = &programFor(switches);
    const std::size_t linked = current_->linkedCount();
    const unsigned id = choose(*current_);
    // `choose` may link a further copy with an id of its own, which shows as a changed count and
    // must be noted too.
    if (current_->linkedCount() != linked) noteProgram(id, switches);
    applyState();
}

Program& Shader::programFor(const ShaderSwitches& switches) {
    // If compiling throws, the entry stays null and the next use tries again.
    std::unique_ptr<Program>& program = programs_[switches];
    if (!program) {
        const std::string defines =
            fmt::format("#define QUALITY {}\n{}", switches.quality, switches.lamps ? "#define LAMPS\n" : "");
        program = std::make_unique<Program>(name_, defines + source_);
        noteProgram(program->id(), switches);
    }
    return *program;
}

void Shader::noteProgram(unsigned id, const ShaderSwitches& switches) const {
    state<ProgramsById>().byId.try_emplace(id, name_, switches);
}

std::optional<Shader::Compiled> Shader::compiledAs(unsigned program) {
    const auto& byId = state<ProgramsById>().byId;
    const auto found = byId.find(program);
    if (found == byId.end()) return std::nullopt;
    return found->second;
}

std::vector<unsigned> Shader::forgetProgramsUnusedIn(std::span<const int> scenes) {
    std::vector<unsigned> forgotten;
    auto* const shaders = findService<ShaderCache>();
    if (!shaders) return forgotten;
    // A program that a context has current is deleted only once it is no longer current.
    glUseProgram(0);
    for (auto& [name, shader] : shaders->byName) {
        std::erase_if(shader.programs_,
                      [&](auto& entry) { return !entry.second->forgetUnusedIn(scenes, forgotten); });
        // The program it pointed to may just have been destroyed. Until the next use, `place` does
        // nothing.
        shader.current_ = nullptr;
    }
    auto& byId = state<ProgramsById>().byId;
    for (const unsigned id : forgotten) {
        // OpenGL may give a deleted id to a new program, and `noteProgram` would then keep the old
        // entry if it were still here.
        byId.erase(id);
    }
    return forgotten;
}

void Shader::place(const Mat4& model) const {
    if (current_) current_->place(model);
}

// Sets all of this state on each use, so nothing carries over from the shader before.
void Shader::applyState() const {
    applyBlend(blend_);
    depth_ == Depth::Off ? glDisable(GL_DEPTH_TEST) : glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depth_ == Depth::Write);
    cull_ == Cull::Off ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
}

Shader& loadShader(std::string_view name) {
    auto& cached = state<ShaderCache>().byName;
    if (const auto found = cached.find(name); found != cached.end()) return found->second;
    // Built in place in the map. If the constructor throws, nothing is cached and a later call
    // reads the file again.
    return cached.try_emplace(std::string(name), name).first->second;
}

}  // namespace brakmoor
