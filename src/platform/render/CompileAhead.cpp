#include "platform/render/CompileAhead.h"

#include "platform/Process.h"
#include "platform/base/Assets.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/render/DrawRecord.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Interface.h"
#include "platform/window/ShaderWarmer.h"

namespace brakmoor {
namespace {

/// The scene's own first pictures go first.
constexpr int kFramesBefore = 3;

/// Whether a scene of the process has compiled its first records ahead.
struct FirstRecordsNoted {
    bool noted = false;
};

}  // namespace

void CompileAhead::bind(Bindings& scene) {
    scene.value("firstRecords", firstRecords_);
    scene.value("records", records_);
}

void CompileAhead::start() {
    if (screen().hasGraphics) startRoutine(noteAll());
}

Routine CompileAhead::noteRecord(const std::string& record) {
    if (!assets().find(record)) {
        logWarning("CompileAhead: there is no record {}", record);
        co_return;
    }
    ShaderWarmer& warmer = shaderWarmer();
    const std::string text = assets().read(record);
    for (const std::string_view line : split(text, '\n')) {
        if (trimmed(line).empty()) continue;
        const int before = warmer.noted();
        if (!noteDescribedState(line)) logWarning("{}: cannot compile ahead \"{}\"", record, line);
        // Lines of other qualities, and states already noted, take no frame.
        if (warmer.noted() == before) continue;
        // Not waited for: the workers compile while the scene runs.
        warmer.flush(false);
        co_await nextFrame();
    }
}

Routine CompileAhead::noteAll() {
    for (int frame = 0; frame < kFramesBefore; ++frame) {
        co_await nextFrame();
    }
    if (!state<FirstRecordsNoted>().noted) {
        for (const std::string& record : firstRecords_) {
            co_await noteRecord(record);
        }
        // Only once they are all handed over: a scene left sooner leaves them to the next.
        state<FirstRecordsNoted>().noted = true;
    }
    for (const std::string& record : records_) {
        co_await noteRecord(record);
    }
    compilePicturesAhead();
}

}  // namespace brakmoor
