#include "platform/ui/drawing/PaintingQueue.h"

#include <chrono>

namespace brakmoor {

void PaintingQueue::add(const Atlas::Key& key, std::function<Bitmap()> paint) {
    if (contains(key)) return;
    auto state = std::make_shared<std::atomic<int>>(Painting::Waiting);
    auto bitmap = worker_.run([state, paint = std::move(paint)] {
        int waiting = Painting::Waiting;
        return state->compare_exchange_strong(waiting, Painting::Begun) ? paint() : Bitmap();
    });
    paintings_.emplace(key, Painting{std::move(state), std::move(bitmap)});
}

void PaintingQueue::collect(const std::function<void(const Atlas::Key&, const Bitmap&)>& take) {
    for (auto painting = paintings_.begin(); painting != paintings_.end();) {
        if (painting->second.bitmap.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++painting;
            continue;
        }
        const Atlas::Key key = painting->first;
        std::future<Bitmap> bitmap = std::move(painting->second.bitmap);
        painting = paintings_.erase(painting);
        take(key, bitmap.get());
    }
}

std::optional<Bitmap> PaintingQueue::claim(const Atlas::Key& key) {
    const auto found = paintings_.find(key);
    if (found == paintings_.end()) return std::nullopt;
    Painting painting = std::move(found->second);
    paintings_.erase(found);
    int waiting = Painting::Waiting;
    if (painting.state->compare_exchange_strong(waiting, Painting::Taken)) return std::nullopt;
    return painting.bitmap.get();
}

}  // namespace brakmoor
