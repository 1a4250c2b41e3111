// Run by the build: bakes the recipes of an assets folder into the folder of generated assets.
#include <cstdio>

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

    // Only the generators are linked into this program, so its own bytes change exactly when they do.
    const std::uint64_t generator = hashText(readFile(arguments[0]).value_or(""));
    const BakeReport report = bakeAll(Assets({arguments[1], arguments[2]}), kinds, arguments[2], generator);
    if (report.made > 0) fmt::print("Baked {} recipes\n", report.made);
    for (const std::string& error : report.errors) {
        fmt::print(stderr, "{}\n", error);
    }
    return report.errors.empty() ? 0 : 1;
}
