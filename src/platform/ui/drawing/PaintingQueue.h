// Pictures painted on a worker ahead of the frames that show them, until a frame collects them.
#pragma once

#include <atomic>
#include <functional>
#include <optional>

#include "platform/base/Worker.h"
#include "platform/ui/drawing/Atlas.h"

namespace brakmoor {

/// A picture as the worker hands it over: a large one deflated, since it waits for a screen that shows it.
struct Painted {
    Bitmap bitmap;
    std::optional<DeflatedBitmap> deflated;
};

class PaintingQueue {
public:
    /// Unless a painting of that key is under way already.
    void add(const Atlas::Key& key, std::function<Bitmap()> paint);
    bool contains(const Atlas::Key& key) const { return paintings_.contains(key); }
    bool empty() const { return paintings_.empty(); }
    /// Hands over each finished picture, and forgets it.
    void collect(const std::function<void(const Atlas::Key&, Painted&)>& take);
    /// For a frame that wants the picture now: what the worker has begun is waited for, and what it has not
    /// is taken from it, so that the frame paints it instead. Either way the painting is forgotten.
    std::optional<Bitmap> claim(const Atlas::Key& key);

private:
    /// A picture for the worker, unless a frame wants it before the worker has begun it.
    struct Painting {
        enum State { Waiting, Begun, Taken };
        std::shared_ptr<std::atomic<int>> state;
        std::future<Painted> painted;
    };

    std::unordered_map<Atlas::Key, Painting, Atlas::KeyHash> paintings_;
    /// Last, so that it stops before the paintings that it fills are gone.
    Worker worker_;
};

}  // namespace brakmoor
