// Turns the recipes in assets/models/ into meshes. docs/models.md describes the language.
#pragma once

#include <string_view>

#include "platform/bake/Bake.h"
#include "platform/models/ModelData.h"

namespace brakmoor {

/// The model of assets/models/`name`.xml. Throws LoadError.
ModelPart loadModel(const Assets& assets, std::string_view name);

extern const RecipeKind kModelRecipes;

}  // namespace brakmoor
