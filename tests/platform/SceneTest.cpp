/*
 * Follows components through their lives by letting a test component write its callbacks into a
 * diary held in the runtime's state. Most tests load a scene from XML, run a number of frames and
 * compare the lines since the last look. The order of lines is the point of many of them, because
 * components rely on it. Other tests cover routines, copies, faulty scene data, transforms and
 * events.
 */
#include "counting/Allocations.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/ComponentRegistry.h"
#include "support/EngineTest.h"

namespace brakmoor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Diary {
    std::vector<std::string> lines;
    Event<> bell;
};

std::vector<std::string> takeDiary() {
    // Empties the diary as it is read, so a check sees just what happened since the one before.
    return std::exchange(state<Diary>().lines, {});
}

/// Writes its life into the diary.
struct Probe : Component {
    // Returned by order(); components with lower numbers come alive first.
    int rank = 0;
    Handle<Object> partner;
    Action onPoke;

    void note(const std::string& what) const { state<Diary>().lines.push_back(object().name + " " + what); }
    void bind(Bindings& scene) override {
        scene.value("rank", rank);
        // The attribute may be left out, but a name that matches nothing is still a load error.
        scene.optionalReference("partner", partner);
        scene.action("onPoke", onPoke);
        scene.handler("count", &Probe::count);
        scene.handler("vanish", &Probe::vanish);
    }
    void count(int number) { note("counts " + std::to_string(number)); }
    // Destruction waits for the frame to run, so the object can still be used after the call.
    void vanish() {
        object().destroy();
        note("is still here");
    }
    int order() const override { return rank; }
    void awake() override { note("awake"); }
    void onEnable() override {
        note("enable");
        // The subscription lasts while the component is enabled, and nothing has to be undone in
        // onDisable.
        listen(state<Diary>().bell, [this] { note("hears"); });
    }
    void start() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    // The text is taken by value, because the routine runs on long after the caller's argument is
    // gone.
    Routine after(Wait wait, std::string what) {
        co_await wait;
        note(what);
    }
    Routine inTurn() {
        // Awaiting another routine holds this one until the inner one has finished.
        co_await after(seconds(1.f), "inner");
        note("outer");
    }
    Routine endItself(bool destroy) {
        co_await nextFrame();
        destroy ? object().destroy() : object().setActive(false);
        // Switching on again at once must not rescue the routine, nor bring a destroyed object
        // back.
        object().setActive(true);
        co_await nextFrame();
        note("went on");
    }
};

/// Comes and goes as a pooled vehicle does: it hears the bell for its whole life and blinks in a routine.
struct Pooled : Component {
    int rank = 0;
    int heard = 0;

    void bind(Bindings& scene) override { scene.value("rank", rank); }
    int order() const override { return rank; }
    void awake() override {
        // Unlike listen, this goes on hearing while the object is switched off.
        listenAlways(state<Diary>().bell, [this] { ++heard; });
    }
    Routine blink() {
        co_await nextFrame();
        co_await seconds(0.1f);
    }
    void blinkLater() { startRoutine(blink()); }
};

struct Keeper : Component, Singleton<Keeper> {
    // The first instance stays across scene loads, and later ones remove their objects.
    void awake() override { keepFirstInstance(); }
};

class SceneTest : public EngineTest {
protected:
    // Scene XML finds components by these names, so they must be registered before a scene is
    // loaded.
    void prepare() override {
        state<ComponentRegistry>().add<Probe>("Probe");
        state<ComponentRegistry>().add<Keeper>("Keeper");
        state<ComponentRegistry>().add<Pooled>("Pooled");
    }
    // Runs one frame and drops the lines about coming alive, so tests start with an empty diary.
    // The XML must contain a probe named "a".
    Handle<Probe> startedProbe(const std::string& xml = R"(<Probe name="a"/>)") {
        loadSceneXml(xml);
        runFrames();
        takeDiary();
        return findObject("a")->get<Probe>();
    }
};

TEST_F(SceneTest, ComponentsComeAliveInOrderAndOnlyWhenActive) {
    loadSceneXml(R"(<Probe name="a"/><Probe name="b" rank="-1"/><Probe name="c" active="false"/>)");
    runFrames();
    // The phases go through the whole scene one after another: the awakes come before the first
    // enable, and the enables before the first start.
    EXPECT_THAT(takeDiary(), ElementsAre("b awake", "a awake", "b enable", "a enable", "b start", "a start"));

    findObject("a")->setActive(false);
    findObject("c")->setActive(true);
    state<Diary>().bell.raise();
    // Waking and enabling happen inside setActive, while start waits for a frame, so "c start" is
    // absent.
    EXPECT_THAT(takeDiary(), ElementsAre("a disable", "c awake", "c enable", "b hears", "c hears"));
}

TEST_F(SceneTest, AnObjectMayDestroyItselfFromItsHandler) {
    const Handle<Probe> probe = startedProbe(R"(<Probe name="a" onPoke="vanish"/>)");
    probe->onPoke();
    // The handle stays good until the frame carries the destruction out.
    EXPECT_TRUE(probe);
    runFrames();
    EXPECT_FALSE(probe);
    EXPECT_THAT(takeDiary(), ElementsAre("a disable", "a is still here", "a destroy"));
    // Reaching through a handle whose object is gone throws instead of touching freed memory.
    EXPECT_THROW(probe->note(""), std::logic_error);
}

TEST_F(SceneTest, ARoutineEndsWhenItSwitchesOffOrDestroysItsOwnObject) {
    for (const bool destroy : {false, true}) {
        const Handle<Probe> probe = startedProbe();
        probe->startRoutine(probe->endItself(destroy));
        runFrames(5);
        EXPECT_THAT(takeDiary(), testing::Not(testing::Contains("a went on")));
        // Only the destroyed probe is gone; the one switched off and on again lives on without its
        // routine.
        EXPECT_EQ(!probe, destroy);
    }
}

TEST_F(SceneTest, WaitsFollowTheirOwnClocks) {
    const Handle<Probe> probe = startedProbe();
    // At half speed a game second takes two real ones, or 120 frames at sixty a second.
    frameTime().scale = 0.5f;
    probe->startRoutine(probe->inTurn());
    probe->startRoutine(probe->after(realSeconds(1.f), "real"));
    probe->stopRoutine(probe->startRoutine(probe->after(nextFrame(), "stopped")));
    probe->invoke("kept", 0.75f, [&] { probe->note("delayed"); });
    probe->invoke("dropped", 0.1f, [&] { probe->note("cancelled"); });
    probe->cancelInvoke("dropped");

    runSeconds(1.f);
    EXPECT_THAT(takeDiary(), ElementsAre("a real"));
    // This makes 119 frames. The delayed call was due after 1.5 real seconds, at frame 90, while
    // the routine needs one frame more.
    runFrames(59);
    EXPECT_THAT(takeDiary(), ElementsAre("a delayed"));
    runFrames();
    EXPECT_THAT(takeDiary(), ElementsAre("a inner", "a outer"));

    // A stall of five seconds would be 2.5 at half speed, but the step is cut to 0.05 so that
    // nothing leaps ahead.
    runtime->frame(5.f);
    EXPECT_FLOAT_EQ(frameTime().delta, 0.05f);
}

TEST_F(SceneTest, AFailureInARoutineIsLoggedAndTheFrameGoesOn) {
    const Handle<Probe> probe = startedProbe();
    // The probe has no partner, so the condition throws when it is tested.
    probe->startRoutine(probe->after(until([&] { return probe->partner->isActive(); }), "never"));
    probe->startRoutine(probe->after(nextFrame(), "later"));
    runFrames(3);
    // One error over three frames shows that a failed routine is dropped and not tried again.
    EXPECT_EQ(takeErrors(), 1);
    EXPECT_THAT(takeDiary(), ElementsAre("a later"));
}

TEST_F(SceneTest, ABranchThatComesAndGoesAllocatesNothingOnceWarm) {
    loadSceneXml(
        R"(<Pooled name="a" rank="3"><Pooled rank="-1"/><Pooled rank="2"><Pooled/></Pooled></Pooled>)");
    Object& branch = *findObject("a");
    Pooled& pooled = *branch.get<Pooled>();
    const auto comeAndGo = [&] {
        branch.setActive(false);
        branch.setActive(true);
        pooled.blinkLater();
        pooled.invoke("blink", 0.05f, &Pooled::blinkLater);
        // A third of a second is enough for both blinks to end, the later one starting after 0.05
        // and lasting a frame and 0.1 seconds, so no routine is carried into the next round.
        runFrames(20);
    };
    // The first round may allocate, since it fills whatever storage later rounds use again.
    comeAndGo();
    const std::size_t before = allocationsSoFar();
    for (int round = 0; round < 5; ++round) {
        comeAndGo();
    }
    EXPECT_EQ(allocationsSoFar() - before, 0u);

    branch.setActive(false);
    state<Diary>().bell.raise();
    EXPECT_EQ(pooled.heard, 1) << "a lifelong listener hears while switched off";
}

TEST_F(SceneTest, TheFirstKeptInstanceOutlivesScenesAndLaterCopiesGo) {
    loadSceneXml(R"(<Keeper name="first"/>)");
    loadSceneXml(R"(<Keeper name="second"/>)");
    runFrames();
    EXPECT_EQ(Keeper::instance()->object().name, "first");
    EXPECT_EQ(findObject("second"), nullptr);
    // A new runtime starts without the kept instance, so tests do not inherit it from one another.
    restart();
    EXPECT_FALSE(Keeper::instance());
}

TEST_F(SceneTest, ACopyIsBoundToItsOwnChildrenAndTheNearestHandler) {
    // The probe names no partner, and the reference falls back to the child called "partner".
    startedProbe(
        R"xml(<Probe name="a" onPoke="count(7)" position="1 2 3"><Object name="partner"/></Probe>)xml");
    Object& copy = instantiate(*findObject("a"));
    copy.name = "copy";
    // Drops the lines the copy wrote on coming alive.
    takeDiary();
    copy.get<Probe>()->onPoke();
    EXPECT_THAT(takeDiary(), ElementsAre("copy counts 7"));
    // The copy must point at its own child and not share the original's.
    EXPECT_EQ(copy.get<Probe>()->partner->parent(), &copy);
    EXPECT_EQ(copy.position(), Vec3(1, 2, 3));
}

TEST_F(SceneTest, FaultyDataFailsWithFileLineAndName) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Probe partner="nobody"/>)", "nobody"}, {R"(<Probe onPoke="dance"/>)", "dance"},
        {R"(<Probe rnak="1"/>)", "rnak"},           {R"(<Probe rank="high"/>)", "high"},
        {R"(<Object with="Ghost"/>)", "Ghost"},     {R"(<Include src="../outside"/>)", "outside"},
    };
    for (const auto& [xml, name] : cases) {
        EXPECT_THAT([&] { loadSceneXml("\n" + xml); },
                    ThrowsMessage<LoadError>(AllOf(HasSubstr("scenes/test.xml:2"), HasSubstr(name))));
    }
}

TEST_F(SceneTest, TransformsAreLeftHandedAndSurviveANewParent) {
    loadSceneXml(R"(<Object name="a" position="1 0 0" rotation="0 90 0" scale="2">
                      <Object name="b" position="0 0 1"/></Object>)");
    Object& child = *findObject("a/b");
    // The child's offset of 1 is doubled by the scale, and the quarter turn swings forward to the
    // right: 1 + 2 = 3 along x.
    EXPECT_LT(glm::distance(child.position(), Vec3(3, 0, 0)), 1e-5f);
    child.setParentKeepingWorld(nullptr);
    EXPECT_LT(glm::distance(child.localPosition(), Vec3(3, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(child.forward(), kRight), 1e-5f);
    // Without a parent, the child takes over the parent's scale to keep its size in the world.
    EXPECT_EQ(child.localScale(), Vec3(2.f));

    child.setEuler({20, 250, -30});
    // Angles are read back as positive numbers, so -30 returns as 330.
    EXPECT_LT(glm::distance(child.euler(), Vec3(20, 250, 330)), 1e-3f);
    EXPECT_LT(child.forward().y, 0.f) << "a positive pitch looks down";
}

TEST(EventTest, HandlersMayComeAndGoWhileItIsRaised) {
    Event<int> event;
    std::string calls;
    Subscription first;
    Subscription second;
    Subscription late;
    first = event.subscribe([&](int) {
        // The handler drops its own subscription while running and still uses its captures
        // afterwards, so the event has to keep a running handler alive.
        first.reset();
        second.reset();
        // A handler added during a raise is first called by the next one, and one removed before
        // its turn is skipped.
        late = event.subscribe([&](int) { calls += "late "; });
        calls += "first ";
    });
    second = event.subscribe([&](int) { calls += "second "; });
    event.raise(1);
    event.raise(2);
    EXPECT_EQ(calls, "first late ");
}

}  // namespace
}  // namespace brakmoor
