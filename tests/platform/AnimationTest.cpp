/*
 * Plays clips and tweens on objects for a set time and compares the transforms with values worked
 * out by hand. The clip test goes through scene XML and the tween test through direct calls, both
 * stepped by the fixture's clock, while the curve is evaluated without a scene.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "support/EngineTest.h"

namespace brakmoor {
namespace {

using AnimationTest = EngineTest;

TEST_F(AnimationTest, AClipMovesThroughItsKeysAndItsEventStartsAnother) {
    loadSceneXml(R"xml(<Animator play="in"><Object name="card"/>
        <clip name="in"><track target="card" property="position" keys="0 0 0, 1 10 20" ease="Linear"/>
                        <event time="1" call="play(out)"/></clip>
        <clip name="out"><track target="card" property="active" keys="0 1, 0.5 0"/></clip></Animator>)xml");
    const Object& card = *findObject("card");
    runSeconds(0.5f);
    // A key is a time followed by its values, so halfway through the second y is half of 20.
    EXPECT_NEAR(card.localPosition().y, 10.f, 0.01f);
    runSeconds(0.9f);
    EXPECT_EQ(card.localPosition(), Vec3(10, 20, 0));
    // At 1.4 seconds the second clip is 0.4 in, short of its key at 0.5. At 1.6 it has passed it.
    // The card stays at its last position, as that clip has no position track.
    EXPECT_TRUE(card.isActive());
    runSeconds(0.2f);
    EXPECT_FALSE(card.isActive());
}

TEST_F(AnimationTest, ATweenEndsOnItsGoalAndRealTimeOnesIgnoreAStoppedClock) {
    Object& object = Object::create("moved");
    frameTime().scale = 0.f;
    tweenScale(object, Vec3(2.f), {1.f, Ease::OutElastic, TimeBase::Real});
    // The turn takes the short way round, from 0 to -10 degrees, so at half its time it stands at
    // -5, read as 355.
    tweenLocalEuler(object, {0, 350, 0}, {2.2f, Ease::Linear, TimeBase::Real});
    // Without a time base the tween follows the scaled clock, which stands still here.
    tweenLocalPosition(object, kUp, {1.f});
    runSeconds(1.1f);
    EXPECT_EQ(object.localScale(), Vec3(2.f));
    EXPECT_NEAR(object.localEuler().y, 355.f, 0.1f);
    EXPECT_EQ(object.localPosition(), Vec3(0.f));
}

TEST(CurveTest, PassesThroughItsKeysWithoutOvershooting) {
    // The steep rise followed by a nearly flat stretch is where an ordinary smooth spline would
    // swing above 1.
    const Curve curve({{0.f, 0.f}, {0.1f, 0.9f}, {0.8f, 1.f}, {1.f, 1.f}});
    EXPECT_FLOAT_EQ(curve(0.1f), 0.9f);
    // The steps run from -0.05 to 1.1, so the ends beyond the keys are covered too.
    for (int step = -5; step < 110; ++step) {
        EXPECT_LE(curve(step * 0.01f), curve((step + 1) * 0.01f) + 1e-6f);
        EXPECT_LE(curve(step * 0.01f), 1.f);
    }
}

}  // namespace
}  // namespace brakmoor
