// Has the driver compile, while a scene runs, what another scene will draw, from a record of its states.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Scene.h"

namespace brakmoor {

/// After its scene's first frames, hands the warmer the states of each of its `records` in assets/ (one line
/// each, as `describeDrawState` writes them), one a frame, and then those of the interface's pictures of
/// every kind, and lets the workers compile them while the scene runs: <CompileAhead
/// records="shaders/first_race.states shaders/garage.states"/>.
class CompileAhead : public Component {
protected:
    void bind(Bindings& scene) override;
    void start() override;

private:
    Routine noteAll();

    std::vector<std::string> records_;
};

}  // namespace brakmoor
