/*
 * Reads a tile's settings from the scene, measures its ground for the layout, and sheds its fine
 * scenery on weak settings.
 */
#include "race/level/LevelTile.h"

#include "core/player/DataController.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Bindings.h"

namespace brakmoor {
namespace {

constexpr int kLowestDetailedQuality = 2;

}  // namespace

float LevelTile::tileLength() const {
    return tileGround->mesh()->bounds().size().z;
}

void LevelTile::bind(Bindings& scene) {
    scene.optionalReference("forHighQuality", forHighQuality);
    scene.reference("tileGround", tileGround);
    scene.value("tileType", tileType);
    scene.value("repeat", repeat);
    scene.value("nextTileTypes", nextTileTypes);
}

void LevelTile::awake() {
    // Quality levels 0 and 1 lose the details for good; raising the quality later does not bring
    // them back to this tile.
    if (forHighQuality && DataController::qualityLevel() < kLowestDetailedQuality) forHighQuality->destroy();
}

}  // namespace brakmoor
