/*
 * While capturing is on, each update starts a routine that waits for the end of the frame and then
 * writes the screen to a PNG. The number in the file name comes from the preferences at start and
 * goes back there after each picture.
 */
#include "CaptureScreen.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Frame.h"
#include "platform/scene/Bindings.h"
#include "platform/storage/Preferences.h"

namespace brakmoor {
namespace {

constexpr std::string_view kNumberKey = "screenshotID";
constexpr int kCaptureFrameRate = 60;

}  // namespace

void CaptureScreen::bind(Bindings& scene) {
    scene.value("startOnPlay", startOnPlay_);
    scene.value("captureOneShot", captureOneShot_);
    scene.required("savePath", savePath_);
    scene.required("fileName", fileName_);
}

void CaptureScreen::start() {
    fixFrameRate();
    number_ = prefs().get(kNumberKey, 0);
}

void CaptureScreen::fixFrameRate() const {
    screen().captureFrameRate = startOnPlay_ ? kCaptureFrameRate : 0;
}

void CaptureScreen::update() {
    if (startOnPlay_) {
        // The name is built before the number grows: with 7 the picture ends in -7.png and 8 is
        // stored.
        startRoutine(capture(fmt::format("{}/{}-{}.png", savePath_, fileName_, number_)));
        prefs().set(kNumberKey, ++number_);
        if (captureOneShot_) startOnPlay_ = false;
    }
    if (input().wentDown(Key::R)) {
        startOnPlay_ = !startOnPlay_;
        fixFrameRate();
    }
}

// Taken by value, because the routine outlives the temporary string that update() passes.
Routine CaptureScreen::capture(std::string file) {
    co_await endOfFrame();
    if (!writeFile(file, encodePng(captureScreen()))) logWarning("Cannot write {}", file);
}

}  // namespace brakmoor
