// One stretch of road with its scenery: a template from which the level lays out the whole road.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace brakmoor {

class MeshRenderer;

class LevelTile : public Component {
public:
    /// The depth of the ground's mesh, in metres.
    float tileLength() const;

    /// Details that low quality levels do without.
    Handle<Object> forHighQuality;
    Handle<MeshRenderer> tileGround;
    /// A label for designers; the layout does not read it.
    int tileType = 0;
    /// How many further copies follow it.
    int repeat = 0;
    /// The templates that follow it, used in turn.
    std::vector<int> nextTileTypes;
    /// The cursor into `nextTileTypes`; 0 also means that the template has not been placed yet.
    int currentNextTileId = 0;

protected:
    void bind(Bindings& scene) override;
    void awake() override;
};

}  // namespace brakmoor
