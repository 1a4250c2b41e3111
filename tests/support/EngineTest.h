// A fixture with a Runtime on a fresh data folder. A test fails on any error it leaves in the log.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Runtime.h"
#include "platform/base/Files.h"
#include "platform/scene/Scene.h"
#include "platform/system/Clock.h"

namespace brakmoor {

class Texture;
class Window;
struct Bitmap;

/// What a texture's picture holds, read back from the card.
Bitmap readTexture(const Texture& texture);

class EngineTest : public testing::Test {
protected:
    static constexpr float kStep = 1.f / 60.f;

    EngineTest();
    ~EngineTest() override;
    void SetUp() override { restart(); }
    void TearDown() override;

    /// Called after each start: the place to register components and provide services.
    virtual void prepare() {}
    /// Ends the Runtime and starts another on the same data folder.
    void restart();
    /// Restarts with a real off-screen OpenGL ES context of that size.
    void useGraphics(Size2 size = {320, 180});

    /// The clock moves with the frames, and a request is answered by the next one.
    void runFrames(int count = 1);
    void runSeconds(float duration);

    /// Adds an asset, or hides the game's own of that name.
    void writeAsset(const std::string& name, std::string_view contents);
    /// Makes these elements the scene; they have awoken, but not started, when this returns.
    void loadSceneXml(const std::string& elements, const std::string& scene = "test");
    /// The errors logged since the last call; they no longer fail the test.
    int takeErrors();

    TemporaryFolder dataDirectory;
    TemporaryFolder assetDirectory;
    /// Starts at noon on Wednesday, 6 March 2024.
    std::shared_ptr<ManualClock> clock;
    std::unique_ptr<Window> window;
    std::optional<Runtime> runtime;
};

}  // namespace brakmoor
