#include <gtest/gtest.h>

#include "platform/ui/drawing/PaintingQueue.h"

namespace brakmoor {
namespace {

TEST(PaintingQueueTest, AFrameWaitsForWhatTheWorkerHasBegunAndTakesOverWhatItHasNot) {
    PaintingQueue queue;
    std::promise<void> begun;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    const Atlas::Key busy{.part = 1};
    const Atlas::Key queued{.part = 2};
    const Atlas::Key later{.part = 3};
    queue.add(busy, [&begun, released] {
        begun.set_value();
        released.wait();
        return Bitmap(Size2(1));
    });
    int queuedPaintings = 0;
    queue.add(queued, [&queuedPaintings] {
        ++queuedPaintings;
        return Bitmap(Size2(2));
    });
    begun.get_future().wait();

    EXPECT_FALSE(queue.claim(queued));
    release.set_value();
    const std::optional<Bitmap> waitedFor = queue.claim(busy);
    ASSERT_TRUE(waitedFor);
    EXPECT_EQ(waitedFor->size, Size2(1));
    EXPECT_TRUE(queue.empty());

    // Comes after the one taken over, which the worker then skips.
    queue.add(later, [] { return Bitmap(Size2(3)); });
    std::vector<Size2> collected;
    while (!queue.empty()) {
        queue.collect([&](const Atlas::Key& key, const Bitmap& bitmap) {
            EXPECT_EQ(key, later);
            collected.push_back(bitmap.size);
        });
    }
    EXPECT_EQ(collected, std::vector{Size2(3)});
    EXPECT_EQ(queuedPaintings, 0);
}

}  // namespace
}  // namespace brakmoor
