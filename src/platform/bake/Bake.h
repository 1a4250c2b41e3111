// Keeps what is slow to make from a recipe (a model, a texture, a sound) ready-made beside the program.
// Nothing here or in a generator may need a Runtime: the build runs them in a tool of their own, on several
// threads.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Assets.h"
#include "platform/markup/Markup.h"

namespace brakmoor {

/// One family of recipes. List it in tools/bake/main.cpp to have the build bake it.
struct RecipeKind {
    /// The folder of assets/ that holds the recipes.
    std::string_view folder;
    /// Files of the folder with another root element are only there to be included.
    std::string_view rootTag;
    /// Turns a recipe into bytes.
    std::string (*make)(const Assets&, const Node& recipe);
    /// Must put all that the result depends on into the tree, since its fingerprint says what is current.
    Node (*read)(const Assets&, std::string_view path) = loadMarkup;
};

/// The baked bytes of the recipe `folder`/`name`.xml; made on the spot when the build has no current ones.
std::string loadBaked(const Assets& assets, const RecipeKind& kind, std::string_view name);

struct BakeReport {
    int made = 0;
    std::vector<std::string> errors;
};

/// Brings the baked files in `outputFolder` up to date. `generator` changes whenever the making code does.
BakeReport bakeAll(const Assets& assets, std::span<const RecipeKind> kinds, const std::string& outputFolder,
                   std::uint64_t generator);

}  // namespace brakmoor
