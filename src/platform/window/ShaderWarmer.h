// Has the driver compile the code for draw calls before they are made, several shaders at once.
//
// A driver compiles a shader for the state of the draw call that first uses it: the formats of the
// framebuffer, the kinds of texture bound, blending and depth. On the drawing thread alone, a scene's first
// frame waits for each shader it shows in turn. The warmer's workers each have a context that shares the
// window's objects and make the same calls with a speck that covers no pixel, one shader to a worker. What
// they compile lands in the driver's cache, from which the drawing thread's own first draw then loads it.
// With no cache, or no second context, the drawing thread compiles as it did before.
//
// On the driver's cache filled by an earlier launch the workers would only cost memory, and a scene's first
// frame waits for their contexts to start: the warmer writes down in the game's folder each state that they
// compiled, under the driver that compiled it, and a later launch on that driver leaves those states to the
// drawing thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "platform/graphics/DrawState.h"

namespace brakmoor {

class ShaderWarmer {
public:
    /// A scene compiles ahead in bursts a frame or so apart, and its workers have done once they have had
    /// nothing to do for this long.
    static constexpr std::chrono::milliseconds kIdle{1000};

    /// With no current context, or none that can share its objects, the warmer has no workers. What they
    /// compiled is written down in `note`, where the path is not empty.
    explicit ShaderWarmer(std::chrono::milliseconds idle = kIdle, std::string note = defaultNote());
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
    /// Made on the drawing thread between frames, since ending a context frees what programs share; a thread
    /// of its own then hands the freed pages back to the system. Until the next rest, only a flush that does
    /// not wait starts them again.
    void restIfIdle();
    /// How many workers there are, each with its context.
    int workers() const { return static_cast<int>(workers_.size()); }

    /// Forgets the states noted of these programs, which are gone: the card may give a new one the same name.
    void forgetPrograms(const std::vector<unsigned>& programs);

    /// Beside the player's other files, where the Runtime has a folder.
    static std::string defaultNote();

    /// How many draw calls the workers have made in all.
    int drawn() const { return drawn_; }
    /// Every different state noted, in the order noted.
    const std::vector<DrawState>& seen() const { return seen_; }
    int noted() const { return static_cast<int>(seen_.size()); }

private:
    struct Worker;
    /// A state for a worker to draw, with its lasting form's key: 0 for one that has none.
    struct Job {
        DrawState state;
        std::uint64_t key = 0;
    };

    /// The states that the workers compiled on this driver in this launch and earlier ones, read from the
    /// note once a context is current.
    void readNote();
    void writeNote();
    void startWorkers();
    void run(Worker& worker);
    /// Under the lock.
    bool allDone() const;

    std::chrono::milliseconds idle_;
    std::string note_;
    /// The driver that the note's states were compiled on; empty until it is read.
    std::string driver_;
    /// Of states in a form that holds from one launch to the next: those the workers compiled, under the
    /// lock.
    std::unordered_set<std::uint64_t> compiled_;
    bool compiledMore_ = false;
    /// When the workers last had something to do.
    std::chrono::steady_clock::time_point lastBusy_;
    bool started_ = false;
    /// Rested for want of work, and not since at a change of scene.
    bool restedIdle_ = false;
    std::vector<DrawState> seen_;
    std::vector<Job> pending_;
    std::vector<std::unique_ptr<Worker>> workers_;
    /// The worker that each program went to.
    std::vector<std::pair<unsigned, Worker*>> owners_;
    /// Hands back the pages that a rest freed, beside the frames.
    std::jthread handingBack_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    int drawn_ = 0;
    bool stopping_ = false;
};

/// The Runtime's warmer, which starts its workers when first flushed with something to do.
ShaderWarmer& shaderWarmer();

}  // namespace brakmoor
