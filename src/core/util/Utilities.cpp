/*
 * Rates the device, chooses its default controls, copies objects under a parent and downloads
 * pictures. loadImageWithCache runs downloadPicture as a routine of the component that asks.
 */
#include "core/util/Utilities.h"

#include "core/settings/Config.h"
#include "platform/graphics/Texture.h"
#include "platform/net/Http.h"
#include "platform/scene/Scene.h"
#include "platform/system/Device.h"

namespace brakmoor::Utilities {
namespace {

/// The best level smooths edges and adds reflections, which a processor alone cannot keep up with.
constexpr int kBestQualityInSoftware = 2;

// Takes its arguments by value, because the routine outlives the call that starts it.
Routine downloadPicture(std::string url, std::function<void(TexturePtr)> callback) {
    const HttpReply reply = co_await download(url);
    const std::optional<Bitmap> picture = reply.ok() ? decodePicture(reply.body) : std::nullopt;
    callback(picture ? std::make_shared<Texture>(*picture) : nullptr);
}

}  // namespace

ControlMode defaultControlMode() {
    return device().hasKeyboard ? ControlMode::JOYSTICK : ControlMode::GYRO;
}

int qualityLevelFor(const DeviceFacts& facts) {
    // One point for each test passed, 0 to 8. Memory and screen width can each earn two: 2048 MB
    // passes both memory tests.
    const int score = (facts.processorCount > 3) + (facts.shaderLevel >= 30) +
                      (facts.graphicsMegabytes >= 220) + (facts.systemMegabytes > 512) +
                      (facts.systemMegabytes > 1024) + (facts.shaderLevel >= 35) +
                      (facts.screenWidth >= 1280) + (facts.screenWidth >= 1920);
    // Scores of 4, 6 and 8 each add a level, so 5 gives level 1 and 7 gives level 2.
    const int level = (score >= 4) + (score >= 6) + (score >= 8);
    return facts.drawsInSoftware ? std::min(level, kBestQualityInSoftware) : level;
}

int calculateDeviceQualityLevel() {
    return qualityLevelFor(device());
}

Object& AddChild(Object& parent, const Object& prototype) {
    Object& child = instantiate(prototype, &parent);
    // Scale and position are reset relative to the parent; rotation is not set here.
    child.setLocalScale(Vec3(1.f));
    child.setLocalPosition(Vec3(0.f));
    child.layer = parent.layer;
    return child;
}

void loadImageWithCache(const std::string& url, Component& owner, std::function<void(TexturePtr)> callback) {
    owner.startRoutine(
        downloadPicture(url.starts_with('/') ? config().gameServer + url : url, std::move(callback)));
}

}  // namespace brakmoor::Utilities
