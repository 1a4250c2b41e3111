// Gives its object the meshes and the child objects of a model recipe: <Model src="props/barn"/>.
#pragma once

#include <string_view>
#include <vector>

#include "platform/graphics/Material.h"
#include "platform/scene/Component.h"

namespace brakmoor {

/// With lod="30 90", parts named lod0, lod1 and lod2 are shown up to 30 m, up to 90 m and beyond, measured
/// from their parent. With materials="old=new …" the recipe's materials are exchanged for others;
/// farMaterials does that for all levels but lod0. neverCulled="true" is handed to its renderers.
class Model : public Component {
public:
    /// For a model added from code; call it once.
    void load(std::string_view name);

    /// One copy of the named material for every renderer at or below this object, to change freely.
    /// Null when none of them uses it.
    MaterialPtr ownMaterial(std::string_view name);

protected:
    void build(const Node& node) override;

private:
    void assignDetailRanges(const std::vector<float>& limits);
    void exchangeMaterial(std::string_view name, const MaterialPtr& replacement, bool onlyFar);
    void exchangeMaterials(const Node& node, std::string_view attribute, bool onlyFar);
};

}  // namespace brakmoor
