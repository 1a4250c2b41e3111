// Run by the build: bakes the recipes of an assets folder into the folder of generated assets.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include <fmt/core.h>

#include "platform/audio/SoundRecipe.h"
#include "platform/bake/Bake.h"
#include "platform/base/Files.h"
#include "platform/models/ModelRecipe.h"

int main(int argumentCount, char** arguments) {
    using namespace brakmoor;
    if (argumentCount != 3) {
        fmt::print(stderr, "usage: brakmoor-bake ASSETS GENERATED\n");
        return 2;
    }
    const RecipeKind kinds[] = {kSoundRecipes, kModelRecipes};

    // Only the generators are linked into this program, so its own bytes change exactly when they do. A debug
    // build of it is larger than any asset, and without its bytes no change of the generators would show.
    const std::optional<std::string> program = readFile(arguments[0], SIZE_MAX);
    if (!program) {
        fmt::print(stderr, "brakmoor-bake cannot read itself at {}\n", arguments[0]);
        return 1;
    }
    const std::uint64_t generator = hashText(*program);
    const BakeReport report = bakeAll(Assets({arguments[1], arguments[2]}), kinds, arguments[2], generator);
    if (report.made > 0) fmt::print("Baked {} recipes\n", report.made);
    for (const std::string& error : report.errors) {
        fmt::print(stderr, "{}\n", error);
    }
    return report.errors.empty() ? 0 : 1;
}
