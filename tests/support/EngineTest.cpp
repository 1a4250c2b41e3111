/*
 * Starts and ends the Runtime under a test and moves its time by hand. The first start and later
 * restarts take the same path: check the log, end the old Runtime, build a new one on the same
 * folders, provide the clock, then call prepare. Frames advance the clock and the Runtime by the
 * same step, so timed behaviour repeats exactly.
 */
#include "support/EngineTest.h"

#include "platform/base/Log.h"
#include "platform/graphics/Gl.h"
#include "platform/graphics/Texture.h"
#include "platform/net/Http.h"
#include "platform/scene/World.h"
#include "platform/window/Window.h"

namespace brakmoor {

Bitmap readTexture(const Texture& texture) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // OpenGL ES cannot read a texture back directly, so it is attached to a framebuffer.
    // Afterwards the default framebuffer is bound, whichever was bound before.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id(), 0);
    Bitmap bitmap(texture.size());
    glReadPixels(0, 0, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return bitmap;
}

EngineTest::EngineTest()
    : clock(std::make_shared<ManualClock>(std::chrono::sys_days(std::chrono::year(2024) / 3 / 6) +
                                          std::chrono::hours(12))) {}

// Defined here because destroying the unique_ptr needs the full Window type, which the header only
// declares.
EngineTest::~EngineTest() = default;

void EngineTest::TearDown() {
    if (runtime) {
        EXPECT_EQ(takeErrors(), 0) << "the engine logged errors";
    }
}

void EngineTest::restart() {
    // Errors of the ending run must fail the test now. The qualified call skips an override in a
    // derived fixture.
    EngineTest::TearDown();
    runtime.reset();
    RuntimeOptions options{.dataFolder = dataDirectory.path()};
    // The test's folder goes in front, so its assets hide the game's.
    options.assetFolders.insert(options.assetFolders.begin(), assetDirectory.path());
    if (window) options.screenSize = window->size();
    options.hasGraphics = window != nullptr;
    runtime.emplace(std::move(options));
    // This comes before prepare, which may already run frames.
    provide<Clock>(clock);
    prepare();
}

void EngineTest::useGraphics(Size2 size) {
    // The Runtime goes before the window whose graphics context it uses.
    runtime.reset();
    window.reset();
    window = std::make_unique<Window>(WindowOptions{.size = size, .offscreen = true});
    restart();
}

void EngineTest::runFrames(int count) {
    for (; count > 0; --count) {
        finishRequests();
        clock->advance(kStep);
        runtime->frame(kStep);
    }
}

void EngineTest::runSeconds(float duration) {
    // Rounded, so a quotient just below 30 for half a second still gives 30 frames.
    runFrames(roundToInt(duration / kStep));
}

void EngineTest::writeAsset(const std::string& name, std::string_view contents) {
    ASSERT_TRUE(writeFile(assetDirectory.path() / name, contents));
}

void EngineTest::loadSceneXml(const std::string& elements, const std::string& scene) {
    writeAsset("scenes/" + scene + ".xml", "<Scene>" + elements + "</Scene>");
    loadScene(scene);
    // Changes the scene at once instead of leaving it to a later frame.
    state<World>().changeScene();
}

int EngineTest::takeErrors() {
    return std::exchange(engineLog().errorCount, 0);
}

}  // namespace brakmoor
