#include "platform/render/Frame.h"

#include <utility>

#include "platform/Process.h"
#include "platform/graphics/RenderTarget.h"
#include "platform/render/Camera.h"
#include "platform/render/Stage.h"
#include "platform/ui/Interface.h"

namespace brakmoor {
namespace {

constexpr int kSmoothEdgesQuality = 3;
constexpr int kFullDetailLimit = 500;
constexpr int kMediumDetailLimit = 250;

struct SmoothScreen {
    std::unique_ptr<RenderTarget> target;
};

void clearToBlack(const RenderTarget* target) {
    target ? target->bind() : bindWindow();
    clearBound(kBlack);
}

void drawSceneCameras(const std::vector<Camera*>& cameras, const InterfaceCover& cover) {
    const auto showsScene = [](const Camera* camera) {
        return camera->isRunning() && !camera->target && !camera->overInterface;
    };
    const auto first = std::ranges::find_if(cameras, showsScene);
    if (first == cameras.end()) return clearToBlack(nullptr);
    // Stores this frame's answer and keeps the last one's: the first covered frame only clears,
    // and later ones compile ahead.
    const bool wasHidden = std::exchange(stage().sceneHidden, cover.hidesTheScreen());
    if (stage().sceneHidden) {
        // Once the cover has been shown, so that the scene opens without waiting when the cover goes.
        if (wasHidden) {
            const RenderTarget* smooth = smoothScreen();
            for (Camera* camera : cameras) {
                if (showsScene(camera)) camera->compileAhead(smooth);
            }
        }
        return clearToBlack(nullptr);
    }

    const RenderTarget* smooth = smoothScreen();
    // Only the first camera is asked, as it draws beneath the others; pixels it leaves alone would
    // otherwise show an older picture.
    if (!(*first)->paintsEveryPixel()) clearToBlack(smooth);
    for (Camera* camera : cameras) {
        if (showsScene(camera)) camera->renderInto(smooth, cover.pixels());
    }
    if (!smooth) return;
    smooth->resolveToWindow();
}

}  // namespace

const RenderTarget* smoothScreen() {
    std::unique_ptr<RenderTarget>& target = state<SmoothScreen>().target;
    if (!graphicsSettings().smoothEdges()) {
        target.reset();
    } else if (!target || target->size() != screen().size) {
        // A change of size or quality destroys the old target, so callers should ask again each
        // frame rather than keep the pointer.
        target = RenderTarget::smoothWindow(screen().size);
    }
    return target.get();
}

int GraphicsSettings::shaderQuality() const {
    if (shaderDetailLimit >= kFullDetailLimit) return qualityLevel;
    // The limit only ever lowers the level: at level 3 a limit of 300 gives 1 and 200 gives 0,
    // while level 0 stays 0.
    return std::min(qualityLevel, shaderDetailLimit >= kMediumDetailLimit ? 1 : 0);
}

bool GraphicsSettings::smoothEdges() const {
    return qualityLevel >= kSmoothEdgesQuality;
}

float GraphicsSettings::detailBias() const {
    constexpr float kByQuality[] = {2.2f, 1.8f, 1.f, 1.f};
    // The smoothing level doubles as the table's last index, so the two must change together; a
    // level of 5 reads the last entry.
    return kByQuality[std::clamp(qualityLevel, 0, kSmoothEdgesQuality)];
}

GraphicsSettings& graphicsSettings() {
    return state<GraphicsSettings>();
}

void drawFrame() {
    if (!screen().hasGraphics || screen().size.x <= 0 || screen().size.y <= 0) return;
    stage().drawn = {};
    const std::vector<Camera*>& cameras = stage().camerasToDraw();
    for (Camera* camera : cameras) {
        if (camera->isRunning() && camera->target) camera->render();
    }
    // Found once: the cameras' pictures and their own mirrors leave the interface as it is.
    const InterfaceCover cover = findInterfaceCover();
    drawSceneCameras(cameras, cover);
    bindWindow();
    drawInterface(cover);
    for (Camera* camera : cameras) {
        if (camera->isRunning() && !camera->target && camera->overInterface) camera->render();
    }
}

Bitmap captureScreen() {
    drawFrame();
    return readWindow();
}

}  // namespace brakmoor
