#include "platform/graphics/Texture.h"
#include "support/EngineTest.h"

namespace brakmoor {
namespace {

class TextureCacheTest : public EngineTest {
protected:
    void prepare() override {
        writeAsset(
            "textures/test/dot.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><circle cx="4" cy="4" r="3"/></svg>)");
    }

    void changeScenes(int count) {
        for (int scene = 0; scene < count; ++scene) {
            loadSceneXml("");
        }
    }
};

TEST_F(TextureCacheTest, ATextureByNameIsKeptForTwoScenesAfterItWasAskedForAndSharedWhileShown) {
    const std::weak_ptr<Texture> asked = loadTexture("test/dot");
    // The menus and a race, each the scene before the other, find what they showed.
    changeScenes(2);
    ASSERT_FALSE(asked.expired());
    EXPECT_EQ(loadTexture("test/dot"), asked.lock());
    changeScenes(3);
    EXPECT_TRUE(asked.expired()) << "held by the cache for every scene after";

    // What still shows it keeps it, and whoever asks again gets that one rather than a copy.
    const TexturePtr shown = loadTexture("test/dot");
    changeScenes(3);
    EXPECT_EQ(loadTexture("test/dot"), shown);
}

}  // namespace
}  // namespace brakmoor
