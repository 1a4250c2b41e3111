// Sounds made from the recipes in assets/sounds/; docs/sound.md describes them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace brakmoor {

class Assets;
struct RecipeKind;

inline constexpr int kSampleRate = 44100;

struct Samples {
    int channels = 1;
    /// Left and right take turns when there are two channels.
    std::vector<std::int16_t> values;

    float length() const { return static_cast<float>(values.size()) / channels / kSampleRate; }
};

/// Throws LoadError.
Samples loadSound(const Assets& assets, std::string_view name);

extern const RecipeKind kSoundRecipes;

}  // namespace brakmoor
