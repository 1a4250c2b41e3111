// Has the driver compile, while a scene runs, what another scene will draw, from a record of its states.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Scene.h"

namespace brakmoor {

/// After its scene's first frames, hands the warmer the states of each of its `records` in assets/ (one line
/// each, as `describeDrawState` writes them), one a frame, and then those of the interface's pictures of
/// every kind, and lets the workers compile them while the scene runs: <CompileAhead
/// firstRecords="shaders/first_race.states" records="shaders/garage.states"/>. The `firstRecords` go first,
/// and only the first time in the process: they are for a scene that is then found in the driver's cache, and
/// linking them at every visit would hold their programs through that scene and the next.
class CompileAhead : public Component {
protected:
    void bind(Bindings& scene) override;
    void start() override;

private:
    Routine noteAll();
    Routine noteRecord(const std::string& record);

    std::vector<std::string> firstRecords_;
    std::vector<std::string> records_;
};

}  // namespace brakmoor
