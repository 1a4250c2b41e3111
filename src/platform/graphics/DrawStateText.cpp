#include "platform/graphics/DrawStateText.h"

#include <utility>

#include <fmt/format.h>

#include "platform/Process.h"
#include "platform/base/Assets.h"
#include "platform/base/Strings.h"
#include "platform/graphics/Shader.h"
#include "platform/graphics/Texture.h"

namespace brakmoor {
namespace {

// A line: the shader, its quality and lamps, then the numbers of the state in the order of `numbersOf`,
// then a word for each texture unit that the program samples: its unit, "flat" or "cube", and the kind.

constexpr std::size_t kHeadWords = 3;

/// The state's numbers, to be read or written in one order.
std::vector<int*> numbersOf(DrawState& state) {
    // This order is the order in the line: 3 single numbers, 4 blend factors, 2 equations and 3
    // for each of 3 attachments, 18 in all. Numbers carry no labels, so lines written before a
    // reordering would still parse, but into the wrong fields.
    std::vector<int*> numbers{&state.frontFace, &state.depthFunction, &state.cullFace};
    for (int& factor : state.blendFactors) {
        numbers.push_back(&factor);
    }
    for (int& equation : state.blendEquations) {
        numbers.push_back(&equation);
    }
    for (DrawState::Attachment* attachment : {&state.color, &state.depth, &state.stencil}) {
        numbers.insert(numbers.end(), {&attachment->type, &attachment->format, &attachment->samples});
    }
    return numbers;
}

// Written as one word of nine digits in this order. Without blending or culling, with all colours
// and depth written, the depth test on and drawing into the window, that is "011111101". The
// pointers lead into `state` and last no longer than it does.
std::vector<bool*> switchesOf(DrawState& state) {
    return {&state.blend,          &state.colorWrites[0], &state.colorWrites[1],
            &state.colorWrites[2], &state.colorWrites[3], &state.depthTest,
            &state.depthWrites,    &state.cull,           &state.intoWindow};
}

/// "whrmbx1": a letter for each of the kind's flags, or "-" where it is off, then the anisotropy. The last
/// flag is for a picture laid out as the window is.
std::string kindWord(const TextureKind& kind) {
    // Both sides a power of two, mipmaps and an anisotropy of 4 give "wh-m--4". Whether it is a
    // cube is not in this word: the caller writes that before the colon.
    return fmt::format("{}{}{}{}{}{}{}", kind.widthPowerOfTwo ? 'w' : '-', kind.heightPowerOfTwo ? 'h' : '-',
                       kind.sampling.repeat ? 'r' : '-', kind.sampling.mipmaps ? 'm' : '-',
                       kind.sampling.blendMipmaps ? 'b' : '-', kind.order == PixelOrder::Bgra ? 'x' : '-',
                       kind.anisotropy);
}

std::optional<TextureKind> parseKind(std::string_view word, bool cube) {
    constexpr std::string_view kFlags = "whrmbx";
    // Six flags and at least one character of anisotropy, so "whrmbx" alone is refused.
    if (word.size() < kFlags.size() + 1) return std::nullopt;
    TextureKind kind{.cube = cube};
    bool windowOrder = false;
    // In the order of the letters in `kFlags`, which has to be that of `kindWord` too.
    bool* const flags[] = {&kind.widthPowerOfTwo,  &kind.heightPowerOfTwo,      &kind.sampling.repeat,
                           &kind.sampling.mipmaps, &kind.sampling.blendMipmaps, &windowOrder};
    for (std::size_t index = 0; index < kFlags.size(); ++index) {
        // A letter counts only in its own place: "hw----1" is refused, although both letters are
        // known.
        if (word[index] != kFlags[index] && word[index] != '-') return std::nullopt;
        *flags[index] = word[index] == kFlags[index];
    }
    if (windowOrder) kind.order = PixelOrder::Bgra;
    if (!parseValue(word.substr(kFlags.size()), kind.anisotropy)) return std::nullopt;
    return kind;
}

// A line taken apart, before anything is compiled for it. The program and texture names in `state`
// are still zero; `stateDescribedBy` fills them in from `shader`, `switches` and `kinds`.
struct Described {
    std::string shader;
    ShaderSwitches switches;
    DrawState state;
    /// By unit, for the flat picture and the cube.
    std::optional<TextureKind> kinds[DrawState::kUnits][2];
};

std::optional<Described> parse(std::string_view line) {
    const std::vector<std::string_view> parts = words(line);
    Described described;
    // These point into `described`, so the values parsed below land in its state directly.
    std::vector<int*> numbers = numbersOf(described.state);
    std::vector<bool*> switches = switchesOf(described.state);
    // The 3 head words, 18 numbers and the word of switches make 22. Texture words may follow or
    // not, since a program may sample nothing.
    if (parts.size() < kHeadWords + numbers.size() + 1) return std::nullopt;
    described.shader = parts[0];
    if (!parseValue(parts[1], described.switches.quality) || !parseValue(parts[2], described.switches.lamps))
        return std::nullopt;
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        if (!parseValue(parts[kHeadWords + index], *numbers[index])) return std::nullopt;
    }
    const std::string_view flags = parts[kHeadWords + numbers.size()];
    if (flags.size() != switches.size() || flags.find_first_not_of("01") != std::string_view::npos)
        return std::nullopt;
    for (std::size_t index = 0; index < switches.size(); ++index) {
        *switches[index] = flags[index] == '1';
    }
    // Texture words start after the switches, at index 22, and run to the end of the line.
    for (std::size_t index = kHeadWords + numbers.size() + 1; index < parts.size(); ++index) {
        // "3cube:p---1": the unit, what it samples and the kind.
        const std::vector<std::string_view> pieces = split(parts[index], ':');
        int unit = -1;
        // The unit is a single digit: "12flat" is read as unit 1 with the sampler "2flat" and
        // refused below. 8 and 9 are digits too, but lie beyond the units there are.
        if (pieces.size() != 2 || pieces[0].size() < 2 || !parseValue(pieces[0].substr(0, 1), unit) ||
            unit >= DrawState::kUnits)
            return std::nullopt;
        const std::string_view sampler = pieces[0].substr(1);
        if (sampler != "flat" && sampler != "cube") return std::nullopt;
        const bool cube = sampler == "cube";
        described.kinds[unit][cube ? 1 : 0] = parseKind(pieces[1], cube);
        if (!described.kinds[unit][cube ? 1 : 0]) return std::nullopt;
    }
    return described;
}

}  // namespace

std::optional<std::string> describeDrawState(const DrawState& state) {
    const std::optional<Shader::Compiled> compiled = Shader::compiledAs(state.program);
    if (!compiled) return std::nullopt;
    // `numbersOf` and `switchesOf` give pointers that can be written through, which a const state
    // does not allow.
    DrawState copy = state;
    std::string line = fmt::format("{} {} {}", compiled->shader, compiled->switches.quality,
                                   compiled->switches.lamps ? "true" : "false");
    for (const int* number : numbersOf(copy)) {
        line += fmt::format(" {}", *number);
    }
    // One space before the switches and none between them, since `parse` expects them as a single
    // word at a fixed place.
    line += ' ';
    for (const bool* on : switchesOf(copy)) {
        line += *on ? '1' : '0';
    }
    // Units go upwards, flat before cube, so states that differ only in the names of textures of
    // the same kind give the same line.
    for (int unit = 0; unit < DrawState::kUnits; ++unit) {
        for (const bool cube : {false, true}) {
            const DrawState::Texture& texture = state.textures[unit];
            // The name 0 means that nothing is bound there.
            if ((cube ? texture.cube : texture.flat) == 0) continue;
            const std::optional<TextureKind>& kind = cube ? texture.cubeKind : texture.flatKind;
            if (!kind) return std::nullopt;
            line += fmt::format(" {}{}:{}", unit, cube ? "cube" : "flat", kindWord(*kind));
        }
    }
    return line;
}

bool stateDescribedBy(std::string_view line, std::optional<DrawState>& made) {
    made.reset();
    const std::optional<Described> described = parse(line);
    // Checked before the quality, so a line that names a shader without a file gives false at
    // whatever quality it was written.
    if (!described || !assets().find(fmt::format("shaders/{}.glsl", described->shader))) return false;
    ShaderSwitches& switches = state<ShaderSwitches>();
    // The lamps are not compared: a line with either setting is compiled, by changing the switches
    // for a moment below.
    if (described->switches.quality != switches.quality) return true;
    // The kinds are listed by rising unit, as `Program::use` lists them: it numbers units in the
    // order of its samplers. A flat picture on unit 0 and a cube on unit 1 give {flat, cube} both
    // ways. In another order the use would not match and the program would be linked once more
    // when it is drawn with.
    ProgramUse use{.target = described->state.target()};
    for (const auto& unit : described->kinds) {
        for (const std::optional<TextureKind>& kind : unit) {
            if (kind) use.textures.push_back(*kind);
        }
    }
    // The switches are shared by the whole process, so they hold the line's values only while its
    // program is compiled, and are put back after success and after a LoadError alike.
    const ShaderSwitches before = std::exchange(switches, described->switches);
    try {
        loadShader(described->shader).useAs(use);
    } catch (const LoadError&) {
        switches = before;
        return false;
    }
    switches = before;
    made = described->state;
    // `useAs` has left the program current, so its name in this run can be read back from the
    // context.
    made->program = DrawState::current().program;
    for (int unit = 0; unit < DrawState::kUnits; ++unit) {
        for (const bool cube : {false, true}) {
            const std::optional<TextureKind>& kind = described->kinds[unit][cube ? 1 : 0];
            if (!kind) continue;
            DrawState::Texture& texture = made->textures[unit];
            if (cube) {
                texture.cube = Texture::standIn(*kind)->id();
                texture.cubeKind = kind;
            } else {
                texture.flat = Texture::standIn(*kind)->id();
                texture.flatKind = kind;
            }
        }
    }
    return true;
}

}  // namespace brakmoor
