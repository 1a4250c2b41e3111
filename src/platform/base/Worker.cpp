/*
 * Feeds a queue, guarded by one mutex, to a single thread that starts with the first piece and
 * sleeps while the queue is empty.
 */
#include "platform/base/Worker.h"

namespace brakmoor {

void Worker::enqueue(std::function<void()> work) {
    {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(std::move(work));
    }
    if (!thread_.joinable()) thread_ = std::jthread([this](const std::stop_token& stop) { loop(stop); });
    wake_.notify_one();
}

void Worker::loop(const std::stop_token& stop) {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, stop, [&] { return !queue_.empty(); }) || stop.stop_requested()) return;
            work = std::move(queue_.front());
            queue_.pop_front();
        }
        // Runs with the mutex released, so others can queue more meanwhile.
        work();
    }
}

}  // namespace brakmoor
