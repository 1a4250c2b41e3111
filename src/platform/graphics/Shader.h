// A file in assets/shaders/: both stages, and how what they draw is blended, depth-tested and ordered.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics/Program.h"
#include "platform/graphics/Properties.h"

namespace brakmoor {

/// Lower queues are drawn first: up to the last opaque one near to far, after it far to near. Below 2000 is
/// the ground, many pixels on few vertices, the road first: a software rasteriser shades them while the
/// vertices of the rest are still being transformed. The horizon and the sky come last of the opaque ones, so
/// that what stands in front hides much of them before they are shaded. Cameras leave out a negative queue.
inline constexpr int kOpaqueQueue = 2000;
inline constexpr int kLastOpaqueQueue = 2500;
inline constexpr int kTransparentQueue = 3000;

enum class Blend { Off, Alpha, Premultiplied, Add, Multiply };
/// Whether to test against what was drawn before and hide what comes after, only to test, or neither.
enum class Depth { Write, Test, Off };
enum class Cull { Back, Off };

/// Compiled into every shader, because a software rasteriser pays for both sides of a branch.
struct ShaderSwitches {
    /// QUALITY, 0..3.
    int quality = 2;
    /// LAMPS: lamps and the headlight shine on things.
    bool lamps = false;

    auto operator<=>(const ShaderSwitches&) const = default;
};

class Shader {
public:
    /// Throws LoadError. Use loadShader, which reads each file once.
    explicit Shader(std::string_view shaderName);
    ~Shader();

    const std::string& name() const { return name_; }
    int queue() const;
    /// Beyond this share of the camera's far plane nothing of what it draws shows ("#pragma vanishes"); 0
    /// when it shows to the far plane.
    float vanishes() const { return vanishes_; }
    bool declares(std::string_view property) const;

    /// Makes it current with these values. Throws LoadError when it does not compile.
    void use(const Properties& values);
    /// Makes current its program for that use, as the program stands. Throws LoadError when it does not
    /// compile.
    void useAs(const ProgramUse& use);
    /// Sets "_Model" for the draw calls that follow `use`.
    void place(const Mat4& model) const;

    struct Compiled {
        std::string shader;
        ShaderSwitches switches;
    };
    /// What the card's program of that name was compiled from, if a shader of the game's made it.
    static std::optional<Compiled> compiledAs(unsigned program);
    /// Deletes the programs of every shader that were made current in none of those scenes, of the last two
    /// in which each was, and gives their names. A driver holds each program's code for every use it was put
    /// to; a shader links its programs again when next used.
    static std::vector<unsigned> forgetProgramsUnusedIn(std::span<const int> scenes);

private:
    void append(std::string_view fileName, std::vector<std::string>& included);
    bool readPragma(std::string_view line);
    void applyState() const;
    /// Makes current the program for the switches now, with the linked copy that `choose` picks and gives
    /// the name of.
    void makeCurrent(const std::function<unsigned(Program&)>& choose);
    Program& programFor(const ShaderSwitches& switches);
    /// So that `compiledAs` knows it: once, when it is linked.
    void noteProgram(unsigned id, const ShaderSwitches& switches) const;

    std::string name_;
    std::string source_;
    Blend blend_ = Blend::Off;
    Depth depth_ = Depth::Write;
    Cull cull_ = Cull::Back;
    int queue_ = 0;
    float vanishes_ = 0.f;
    Properties defaults_;
    std::map<ShaderSwitches, std::unique_ptr<Program>> programs_;
    Program* current_ = nullptr;
};

/// Lives as long as the Runtime.
Shader& loadShader(std::string_view name);

}  // namespace brakmoor
