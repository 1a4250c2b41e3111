// Gives the race simulation the screens of the scene it runs in.
#pragma once

#include <memory>

namespace brakmoor {

class RaceScreens;

std::shared_ptr<RaceScreens> makeSceneScreens();

}  // namespace brakmoor
