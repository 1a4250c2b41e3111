// A shader's source compiled for the graphics card, and the handing over of its properties.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "platform/graphics/DrawState.h"
#include "platform/graphics/Properties.h"

namespace brakmoor {

/// What a driver compiles a program's code for, besides its source and the state that the shader sets:
/// where it draws, and the kind of texture on each of its units.
struct ProgramUse {
    DrawTarget target = DrawTarget::Window;
    std::vector<TextureKind> textures;

    bool operator==(const ProgramUse&) const = default;
};

/// The source is linked once for each use it is put to. A driver compiles a program's code for each use;
/// a software driver finds the code that another context compiled for the first use of a program in its
/// cache, but not always that for later ones, so that what the shader warmer compiled ahead would be
/// compiled again where the frame is drawn. With a program of its own, each use is a first.
class Program {
public:
    /// Compiles the source once with VERTEX and once with FRAGMENT defined. Throws LoadError.
    Program(std::string name, std::string source);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Makes current the program for the target bound now and the textures that the properties give, and
    /// hands it the properties. Each property comes from the first source that has it; else it is zero, or
    /// a white texture. Gives the card's name of that program. Throws LoadError.
    unsigned use(std::initializer_list<const Properties*> sources);
    /// Makes current the program for that use, as it stands. Throws LoadError.
    unsigned useAs(const ProgramUse& use);
    void place(const Mat4& model) const;
    /// Of the program that was made current last, or else of the first.
    unsigned id() const { return linked_[current_].id; }
    /// How many programs it has linked so far, one for each use it has been put to.
    std::size_t linkedCount() const { return linked_.size(); }
    /// Deletes the linked programs that were made current in none of those scenes, and adds their names to
    /// `forgotten`. Gives whether any is left.
    bool forgetUnusedIn(std::span<const int> scenes, std::vector<unsigned>& forgotten);

private:
    struct Uniform {
        PropertyId id = 0;
        int location = 0;
        unsigned type = 0;
        int textureUnit = 0;
        /// What the card holds now, so that an unchanged value is not sent again.
        Vec4 sent{0.f};
    };
    struct Linked {
        /// None until it is first used.
        std::optional<ProgramUse> use;
        unsigned id = 0;
        int modelLocation = -1;
        /// In the same order in each, since each is linked from the same source.
        std::vector<Uniform> uniforms;
        /// The number of the scene in which it was last made current, or linked, and of the scene before that
        /// in which it was made current, or -1.
        int lastScene = 0;
        int sceneBefore = -1;

        bool usedIn(int scene) const { return lastScene == scene || sceneBefore == scene; }
    };

    Linked link() const;
    Linked& linkedFor(const ProgramUse& use);
    Linked& makeCurrent(const ProgramUse& use);
    static void send(Uniform& uniform, const PropertyValue* value);

    std::string name_;
    std::string source_;
    std::vector<Linked> linked_;
    std::size_t current_ = 0;
    /// Kept between calls, so that using a program allocates nothing.
    ProgramUse wanted_;
    std::vector<const PropertyValue*> values_;
};

}  // namespace brakmoor
