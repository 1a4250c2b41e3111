// Has the driver compile the code for draw calls before they are made, several shaders at once.
//
// A driver compiles a shader for the state of the draw call that first uses it: the formats of the
// framebuffer, the kinds of texture bound, blending and depth. On the drawing thread alone, a scene's first
// frame waits for each shader it shows in turn. The warmer's workers each have a context that shares the
// window's objects and make the same calls with a speck that covers no pixel, one shader to a worker. What
// they compile lands in the driver's cache, from which the drawing thread's own first draw then loads it.
// With no cache, or no second context, the drawing thread compiles as it did before.
#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/graphics/DrawState.h"

namespace brakmoor {

class ShaderWarmer {
public:
    /// A scene compiles ahead in bursts a frame or so apart, and its workers have done once they have had
    /// nothing to do for this long.
    static constexpr std::chrono::milliseconds kIdle{1000};

    /// With no current context, or none that can share its objects, the warmer has no workers.
    explicit ShaderWarmer(std::chrono::milliseconds idle = kIdle);
    ~ShaderWarmer();
    ShaderWarmer(const ShaderWarmer&) = delete;
    ShaderWarmer& operator=(const ShaderWarmer&) = delete;

    /// Notes the state of the current context, for a draw call of the shader it uses; what has been
    /// noted before is skipped.
    void note();
    /// Notes a state made up for a draw call that the game has yet to make.
    void note(const DrawState& state);
    /// Has the workers make the draw calls noted since the last flush, and returns when they are done, or
    /// at once if `wait` is false. The objects that those draw calls use must live until then.
    void flush(bool wait = true);

    /// Ends the workers, and their contexts with the code that the driver compiled in them, which the
    /// drawing thread then finds in the driver's disk cache. The next flush with something to do starts them
    /// again.
    void rest();
    /// Rests once the workers have had nothing to do for the idle time: what their contexts hold is then of
    /// no more use, since the drawing thread's own draws load what they compiled from the driver's cache.
    /// Made on the drawing thread between frames, since ending a context frees what programs share. Until
    /// the next rest, only a flush that does not wait starts them again.
    void restIfIdle();
    /// How many workers there are, each with its context.
    int workers() const { return static_cast<int>(workers_.size()); }

    /// Forgets the states noted of these programs, which are gone: the card may give a new one the same name.
    void forgetPrograms(const std::vector<unsigned>& programs);

    /// How many draw calls the workers have made in all.
    int drawn() const { return drawn_; }
    /// Every different state noted, in the order noted.
    const std::vector<DrawState>& seen() const { return seen_; }
    int noted() const { return static_cast<int>(seen_.size()); }

private:
    struct Worker;

    void startWorkers();
    void run(Worker& worker);
    /// Under the lock.
    bool allDone() const;

    std::chrono::milliseconds idle_;
    /// When the workers last had something to do.
    std::chrono::steady_clock::time_point lastBusy_;
    bool started_ = false;
    /// Rested for want of work, and not since at a change of scene.
    bool restedIdle_ = false;
    std::vector<DrawState> seen_;
    std::vector<DrawState> pending_;
    std::vector<std::unique_ptr<Worker>> workers_;
    /// The worker that each program went to.
    std::vector<std::pair<unsigned, Worker*>> owners_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    int drawn_ = 0;
    bool stopping_ = false;
};

/// The Runtime's warmer, which starts its workers when first flushed with something to do.
ShaderWarmer& shaderWarmer();

}  // namespace brakmoor
