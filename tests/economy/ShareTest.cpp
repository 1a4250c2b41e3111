/*
 * Shares a picture of the screen and checks by its pixels what it shows. A recording service takes
 * the place of the system's share sheet, and the file it was given is decoded again. Counts of
 * bright pixels in three areas tell whether the caption, the logo and the share button are there,
 * both in the shared picture and on the screen afterwards.
 */
#include "economy/share/ShareController.h"
#include "platform/render/Frame.h"
#include "platform/services/ShareService.h"
#include "platform/ui/widgets/InputField.h"
#include "support/GameTest.h"

namespace brakmoor {
namespace {

// Keeps the files it is handed, so that the test can count them and open the last one.
struct RecordingShareService final : ShareService {
    void share(const SharedFile& file) override { shared.push_back(file); }

    std::vector<SharedFile> shared;
};

/// Of the pixels in that part of a 640 by 360 picture, how many are bright or amber.
int brightPixels(const Bitmap& picture, Size2 from, Size2 to) {
    int count = 0;
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            // Red alone is enough, since it is high in white and in amber. The far edges, to.x and
            // to.y, are left out.
            count += picture.at(x, y).r > 200;
        }
    }
    return count;
}

using ShareTest = GameTest;

TEST_F(ShareTest, ThePictureHoldsTheBadgesAndATypedCaptionButNoControls) {
    useGraphics({640, 360});
    const auto sheet = std::make_shared<RecordingShareService>();
    provide<ShareService>(sheet);
    loadGameScene(R"(<Include src="ui/economy/share"/>)");
    ShareController& screen = *ShareController::instance();
    screen.buttonPictureClicked();
    const auto sharedPicture = [&] {
        screen.buttonPictureShareClicked();
        // A second press before the first has finished must not share again; the count of 1 below
        // holds this.
        screen.buttonPictureShareClicked();
        runFrames(2);
        return decodePicture(readFile(sheet->shared.back().path).value()).value();
    };
    const auto caption = [](const Bitmap& picture) { return brightPixels(picture, {120, 10}, {520, 60}); };
    const auto logo = [](const Bitmap& picture) { return brightPixels(picture, {20, 280}, {160, 308}); };
    const auto shareButton = [](const Bitmap& picture) {
        return brightPixels(picture, {490, 300}, {620, 342});
    };

    const Bitmap untitled = sharedPicture();
    EXPECT_EQ(sheet->shared.size(), 1);
    EXPECT_THAT(sheet->shared[0].path, testing::MatchesRegex(".*/[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{6}\\.png"));
    // Without a typed text the caption's area stays dark in the picture, though the screen itself
    // shows something bright there.
    EXPECT_EQ(caption(untitled), 0);
    EXPECT_GT(logo(untitled), 200);
    EXPECT_LT(shareButton(untitled), 1000);

    // The screen must return to its usual state after sharing: the controls are back and the logo
    // is gone.
    const Bitmap afterwards = captureScreen();
    EXPECT_GT(caption(afterwards), 100);
    EXPECT_EQ(logo(afterwards), 0);
    EXPECT_GT(shareButton(afterwards), 3000);

    findComponent<InputField>()->setText("My bike");
    EXPECT_GT(caption(sharedPicture()), 100);
}

}  // namespace
}  // namespace brakmoor
