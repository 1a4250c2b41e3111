/*
 * Listens to the mixer's output instead of trusting the state of the sources. With a loopback
 * output the tests render samples themselves and measure peak and pitch; without a device only the
 * playing state is checked. Further tests follow a clip's device buffer as scenes come and go, and
 * examine the game's own sounds for jumps at their ends.
 */
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundRecipe.h"
#include "support/EngineTest.h"

namespace brakmoor {
namespace {

class AudioTest : public EngineTest {
protected:
    void prepare() override {
        writeAsset("sounds/test/hum.xml", R"(<Sound length="0.5" loop="true"><drone pitch="400"/></Sound>)");
        writeAsset("sounds/test/beep.xml", R"(<Sound length="0.1"><drone pitch="800"/></Sound>)");
    }

    // Peak level for left (x) and right (y), and the pitch as heard on the right channel.
    struct Heard {
        Vec2 loudness{0.f};
        float hertz = 0.f;
    };

    // Measures a fifth of a second of the mix after the latest changes have settled. The first
    // rendering is thrown away.
    Heard listen() {
        constexpr int kFrames = kSampleRate / 5;
        runFrames();
        audio().render(kFrames);  // changes are faded in
        const std::vector<Vec2> mix = audio().render(kFrames);
        Heard heard;
        for (int index = 1; index < kFrames; ++index) {
            heard.loudness = glm::max(heard.loudness, glm::abs(mix[index]));
            // A rising zero crossing marks one period, and a fifth of a second counts for five: 80
            // crossings make 400 hertz. A crossing more or less shifts the result by 5, hence the
            // tolerance of 6 in the tests.
            if (mix[index - 1].y < 0.f && mix[index].y >= 0.f) heard.hertz += 5.f;
        }
        return heard;
    }
};

TEST_F(AudioTest, TheMixFollowsPitchVolumeListenerAndPlace) {
    ASSERT_TRUE(audio().open(AudioOutput::Loopback));
    loadSceneXml(
        R"(<AudioListener/><AudioSource name="hum" clip="test/hum" loop="true" playOnEnable="true"/>)");
    AudioSource& hum = *findObject("hum")->get<AudioSource>();
    const Heard plain = listen();
    EXPECT_NEAR(plain.hertz, 400.f, 6.f);
    EXPECT_GT(plain.loudness.x, 0.1f);

    hum.pitch = 1.5f;
    hum.volume = 0.5f;
    audio().listenerVolume = 0.5f;
    const Heard changed = listen();
    EXPECT_NEAR(changed.hertz, 600.f, 6.f);
    // Source volume and listener volume multiply: 0.5 times 0.5 is a quarter.
    EXPECT_NEAR(changed.loudness.x / plain.loudness.x, 0.25f, 0.02f);

    hum.spatial = true;
    hum.object().setPosition({4.f, 0.f, 0.f});
    const Heard fromTheRight = listen();
    EXPECT_GT(fromTheRight.loudness.y, 3.f * fromTheRight.loudness.x);

    hum.object().setActive(false);
    EXPECT_LT(listen().loudness.y, 1e-3f);
}

TEST_F(AudioTest, WithoutADeviceASourceStillPlaysPausesAndEnds) {
    // The source does not ask for looping, and the loop attribute in the sound's file does not
    // make it loop.
    loadSceneXml(R"(<AudioSource name="hum" clip="test/hum" playOnEnable="true"/>)");
    AudioSource& hum = *findObject("hum")->get<AudioSource>();
    runSeconds(0.3f);
    hum.pause();
    runSeconds(1.f);
    hum.play();
    runSeconds(0.1f);
    // The pause does not count: 0.3 and 0.1 seconds have been played of the clip's 0.5. Another
    // 0.15 takes it past the end.
    EXPECT_TRUE(hum.isPlaying());
    runSeconds(0.15f);
    EXPECT_FALSE(hum.isPlaying());
}

TEST_F(AudioTest, TheDeviceHasAClipsSamplesFromWhenItPlaysUntilTheLastTwoScenesDidNot) {
    ASSERT_TRUE(audio().open(AudioOutput::Loopback));
    const std::string humming =
        R"(<AudioListener/><AudioSource name="hum" clip="test/hum" loop="true" playOnEnable="true"/>)";
    loadSceneXml(humming);
    // The reference stays valid through the scene changes below; only the device buffer behind it
    // comes and goes.
    const AudioClip& hum = audio().clip("test/hum");
    ASSERT_NE(hum.buffer, 0u);
    // What is only named has none.
    loadSceneXml(R"(<AudioSource clip="test/beep"/>)");
    EXPECT_EQ(audio().clip("test/beep").buffer, 0u);
    loadSceneXml(humming);
    // What plays keeps its samples.
    audio().handBackClips(frameTime().scenesLoaded + 1);
    EXPECT_NE(hum.buffer, 0u);
    EXPECT_NEAR(listen().hertz, 400.f, 6.f);

    // The menus and a race are each the scene before the other.
    for (int scene = 0; scene < 2; ++scene) {
        // The clip last played in the scene before this loop, so it survives two scenes without it
        // and loses its buffer at the third.
        loadSceneXml("<AudioListener/>");
        EXPECT_NE(hum.buffer, 0u) << scene;
    }
    loadSceneXml("<AudioListener/>");
    EXPECT_EQ(hum.buffer, 0u);

    // Named again, or played by a source that held it all along.
    loadSceneXml(humming);
    EXPECT_NEAR(listen().hertz, 400.f, 6.f);
    for (int scene = 0; scene < 3; ++scene) {
        loadSceneXml(R"(<AudioListener/><AudioSource name="quiet"/>)");
    }
    ASSERT_EQ(hum.buffer, 0u);
    AudioSource& quiet = *findObject("quiet")->get<AudioSource>();
    // No scene names the clip now, so playing it has to bring its samples back by itself.
    quiet.clip = &hum;
    quiet.loop = true;
    quiet.play();
    EXPECT_NEAR(listen().hertz, 400.f, 6.f);
}

TEST_F(AudioTest, NoSoundOfTheGameClicksWhereItEndsOrLoops) {
    for (const std::string& name : assets().list("sounds", ".xml")) {
        if (name.starts_with("parts/")) continue;
        const Samples sound = loadSound(assets(), name);
        const auto& values = sound.values;
        int steepest = 0;
        for (std::size_t index = sound.channels; index < values.size(); ++index) {
            // Samples of the channels are interleaved, so the neighbour in time lies one channel
            // count back.
            steepest = std::max(steepest, std::abs(values[index] - values[index - sound.channels]));
        }
        // A constant sound would also pass the next check without proving anything.
        EXPECT_GT(steepest, 0) << name << " is silent";
        // Going from the last frame back to the first may not be a bigger jump than the sound
        // makes anyway. The first channel is compared.
        EXPECT_LE(std::abs(values.front() - values[values.size() - sound.channels]), steepest) << name;
    }
}

}  // namespace
}  // namespace brakmoor
