/*
 * Hands paint functions to a worker and keeps a future for each under its key, until collect
 * passes on the finished ones or claim pulls one out early. The worker and a claiming frame each
 * try to move the shared state on from Waiting, and only one of them can succeed.
 */
#include "platform/ui/drawing/PaintingQueue.h"

#include <chrono>

namespace brakmoor {

void PaintingQueue::add(const Atlas::Key& key, std::function<Bitmap()> paint) {
    if (contains(key)) return;
    auto state = std::make_shared<std::atomic<int>>(Painting::Waiting);
    auto painted = worker_.run([state, paint = std::move(paint)] {
        Painted painted;
        int waiting = Painting::Waiting;
        // Fails once claim has set Taken. The empty result then goes unread, as claim has dropped
        // the future.
        if (!state->compare_exchange_strong(waiting, Painting::Begun)) return painted;
        painted.bitmap = paint();
        if (Atlas::isLarge(painted.bitmap.size)) {
            painted.deflated = DeflatedBitmap::of(painted.bitmap);
            painted.bitmap = Bitmap();
        }
        return painted;
    });
    paintings_.emplace(key, Painting{std::move(state), std::move(painted)});
}

void PaintingQueue::collect(const std::function<void(const Atlas::Key&, Painted&)>& take) {
    for (auto painting = paintings_.begin(); painting != paintings_.end();) {
        if (painting->second.painted.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++painting;
            continue;
        }
        const Atlas::Key key = painting->first;
        // Out of the map before get, which rethrows what paint threw, so that a failed painting is
        // not met again at the next collect.
        std::future<Painted> painted = std::move(painting->second.painted);
        painting = paintings_.erase(painting);
        Painted picture = painted.get();
        take(key, picture);
    }
}

std::optional<Bitmap> PaintingQueue::claim(const Atlas::Key& key) {
    const auto found = paintings_.find(key);
    if (found == paintings_.end()) return std::nullopt;
    Painting painting = std::move(found->second);
    paintings_.erase(found);
    int waiting = Painting::Waiting;
    if (painting.state->compare_exchange_strong(waiting, Painting::Taken)) return std::nullopt;
    // The worker got there first, so this blocks until it is done.
    Painted painted = painting.painted.get();
    if (painted.deflated) return painted.deflated->inflated();
    return std::move(painted.bitmap);
}

}  // namespace brakmoor
