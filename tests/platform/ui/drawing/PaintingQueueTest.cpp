/*
 * Puts a painting queue's worker thread against the thread that wants the pictures. Promises hold
 * the worker inside a painting or tell that it has begun, so that the outcome does not hang on
 * timing. A result is fetched either by claim, for one key at once, or by collect, for whatever is
 * finished.
 */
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
    // With the worker held inside the first painting, it is certain that the second has not begun.
    begun.get_future().wait();

    EXPECT_FALSE(queue.claim(queued));
    // Has to come before the claim of the busy key, which waits for the painting to end and would
    // otherwise block for good.
    release.set_value();
    const std::optional<Bitmap> waitedFor = queue.claim(busy);
    ASSERT_TRUE(waitedFor);
    EXPECT_EQ(waitedFor->size, Size2(1));
    EXPECT_TRUE(queue.empty());

    // Comes after the one taken over, which the worker then skips.
    queue.add(later, [] { return Bitmap(Size2(3)); });
    std::vector<Size2> collected;
    while (!queue.empty()) {
        queue.collect([&](const Atlas::Key& key, Painted& painted) {
            EXPECT_EQ(key, later);
            EXPECT_FALSE(painted.deflated);
            collected.push_back(painted.bitmap.size);
        });
    }
    EXPECT_EQ(collected, std::vector{Size2(3)});
    EXPECT_EQ(queuedPaintings, 0);
}

TEST(PaintingQueueTest, ALargePictureComesDeflatedAndAFrameThatWantsItGetsItWhole) {
    Bitmap large(Size2(400, 3), Pixel{10, 20, 30, 255});
    // One odd pixel in the last corner shows up a picture that loses its end on the way.
    large.at(399, 2) = Pixel{1, 2, 3, 4};
    PaintingQueue queue;
    std::promise<void> begun;
    queue.add({.part = 1}, [&] {
        begun.set_value();
        return large;
    });
    // Without this wait the claim could come before the worker begins, and no picture would have
    // to be handed over.
    begun.get_future().wait();
    const std::optional<Bitmap> claimed = queue.claim({.part = 1});
    ASSERT_TRUE(claimed);
    EXPECT_EQ(claimed->pixels, large.pixels);

    queue.add({.part = 2}, [&large] { return large; });
    while (!queue.empty()) {
        queue.collect([&](const Atlas::Key&, Painted& painted) {
            ASSERT_TRUE(painted.deflated);
            EXPECT_TRUE(painted.bitmap.pixels.empty());
            EXPECT_LT(painted.deflated->bytes.size(), large.pixels.size());
            EXPECT_EQ(painted.deflated->inflated().pixels, large.pixels);
        });
    }
}

}  // namespace
}  // namespace brakmoor
