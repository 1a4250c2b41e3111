// Work that spans frames, written top to bottom as a coroutine and started with Component::startRoutine.
//
// A routine outlives the call that made it, so it takes its parameters by value and is never a lambda
// with captures.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace brakmoor {

/// What a suspended routine waits for. Apart from the end of the frame, a wait lasts a frame at least.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, GameTime, RealTime, Condition };

    explicit Wait(Kind waitKind = Kind::NextFrame, double duration = 0.0, std::function<bool()> test = {});

    Kind kind;
    /// On the game clock or the real clock, as the kind says.
    double deadline = 0.0;
    std::uint64_t frame = 0;
    std::function<bool()> condition;

    bool await_ready() const { return false; }
    /// An awaiter of another kind may call this from its own await_suspend.
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        routine.promise().wait = std::move(*this);
    }
    void await_resume() const {}
};

inline Wait nextFrame() {
    return Wait(Wait::Kind::NextFrame);
}
/// After this frame is drawn.
inline Wait endOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}
/// Game time: slowed and stopped by the time scale.
inline Wait seconds(float duration) {
    return Wait(Wait::Kind::GameTime, duration);
}
inline Wait realSeconds(float duration) {
    return Wait(Wait::Kind::RealTime, duration);
}
inline Wait until(std::function<bool()> condition) {
    return Wait(Wait::Kind::Condition, 0.0, std::move(condition));
}

/// One routine may `co_await` another, which then runs as a part of it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        Routine* inner = nullptr;
        std::exception_ptr failure;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() const { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        /// Frames are reused, so that a routine started in the middle of a race allocates nothing.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    ~Routine();

    bool done() const { return frame_.done(); }
    const Wait& waitingFor() const;
    /// Runs up to the next wait.
    void resume();
    void rethrowFailure() const;

    bool await_ready() {
        resume();
        return done();
    }
    void await_suspend(std::coroutine_handle<promise_type> outer) { outer.promise().inner = this; }
    void await_resume() const { rethrowFailure(); }

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

/// Names a started routine so that it can be stopped. The default value names none.
enum class RoutineId : std::uint64_t {};

}  // namespace brakmoor
