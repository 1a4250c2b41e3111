// A thread of its own that does what it is given, one piece at a time, in the order given.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace brakmoor {

class Worker {
public:
    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    /// The work must touch nothing that another thread may change meanwhile.
    template <class Work>
    auto run(Work work) -> std::future<decltype(work())> {
        auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
        auto result = task->get_future();
        enqueue([task] { (*task)(); });
        return result;
    }

private:
    void enqueue(std::function<void()> work);
    void loop(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::function<void()>> queue_;
    /// Started with the first piece of work. Last, so that it stops first: it finishes the piece in hand
    /// and drops the rest, whose futures then report a broken promise.
    std::jthread thread_;
};

}  // namespace brakmoor
