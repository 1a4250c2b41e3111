/*
 * Bikes are set up outside a race, given speed, steering or lift directly, and run for some frames
 * before their parts are measured. RiderTest keeps the latest bike, and its lookups search beneath
 * that one, so standingBike must be called before them. The checks cover the rider's pose and
 * visibility, the fading of opponents, the gauges, and a cockpit rig that takes its bike from the
 * run state.
 */
#include "core/player/DataController.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextMesh.h"
#include "race/bike/BikeAssembly.h"
#include "race/bike/CarController.h"
#include "race/bike/RiderController.h"
#include "race/director/ControlState.h"
#include "race/director/RunState.h"
#include "support/GameTest.h"
#include "widgets/bikes/BikeLooks.h"

namespace brakmoor {
namespace {

class RiderTest : public GameTest {
protected:
    /// Outside a race, so it keeps the speed and the pose it is given.
    CarController& standingBike(const std::string& model) {
        // Each call replaces the bike that part() and figures() search, but the earlier one stays
        // in the scene until it is destroyed.
        bike = instantiate("Cars/" + model).get<CarController>();
        SetRider(*bike);
        return *bike;
    }
    Object& part(std::string_view path) { return *Handle(bike->object().find(path)); }
    std::string figures(const std::string& marker) { return part(marker).getInChildren<TextMesh>()->text(); }

    CarController* bike = nullptr;
};

TEST_F(RiderTest, OnEveryBikeHandsAndFeetStayPutWithoutLongLimbs) {
    for (const CarData& record : cars()) {
        standingBike(record.model).object().setLocalScale(Vec3(1.1f));
        // Each ride packs the steering in x, the speed in y and the front lift in z.
        for (const Vec3 ride : {Vec3(0.f, 0.f, 0.f), Vec3(1.f, 200.f, 0.f), Vec3(-0.25f, 60.f, 1.f)}) {
            // The frames run below pose the rider from these fields too, so they must agree with
            // what poseBody is given.
            bike->steeringAngle = ride.x;
            bike->currentSpeed = ride.y;
            bike->frontLiftDuration = ride.z;
            bike->poseBody(ride.x, ride.y, record.xRotationFactor, ride.z, 1.f);
            runSeconds(0.5f);
            // Each hand and foot has a target named after it, such as leftHandIK for leftHand, and
            // must lie on it within a thousandth.
            for (const std::string end : {"leftHand", "rightHand", "leftFoot", "rightFoot"}) {
                EXPECT_LT(glm::distance(part(end).position(), part(end + "IK").position()), 1e-3f)
                    << record.model << end;
            }
            // A limb could also reach its target by stretching its bones. The scale along z bounds
            // that to less than a quarter.
            for (const char* bone : {"leftForearm", "rightForearm", "leftShin", "rightShin"}) {
                EXPECT_LT(part(bone).localScale().z, 1.25f) << record.model << bone << ride.y;
            }
        }
        bike->object().destroy();
    }
}

TEST_F(RiderTest, TheRiderFoldsWithSpeedAndShiftsIntoTheTurn) {
    standingBike("bajaj_pulsar_ns200");
    // Lets the resting pose settle first, as the neck's position is the base for both comparisons
    // below.
    runFrames();
    const Vec3 neck = part("neck").position();
    bike->currentSpeed = 150.f;
    bike->steeringAngle = 1.f;
    runSeconds(1.f);
    EXPECT_GT(part("neck").position().z, neck.z + 0.04f);
    EXPECT_NEAR(part("riderPelvis").position().x, bike->carData().xRotationFactor * 0.005f, 1e-3f);

    // The speed stays at 150, so the neck's return to its resting place comes from the front lift
    // alone.
    bike->frontLiftDuration = 0.34f;
    runSeconds(1.f);
    EXPECT_NEAR(part("neck").position().z, neck.z, 0.03f);
}

TEST_F(RiderTest, AHiddenHeadStaysHiddenWhileBlinking) {
    standingBike("honda_pcx_125").hideRider(true);
    // The hand starts visible because only the head is hidden. Each ToggleRenderers flips the
    // body, and the head must not come back with it. The third pass toggles as well, so the body
    // is hidden when hideRider(false) brings back the helmet.
    for (const bool bodyShown : {true, false, true}) {
        EXPECT_EQ(part("rightHand").isActive(), bodyShown);
        for (const char* name : {"rider_helmet", "streetbiker_head", "eyewear"}) {
            EXPECT_FALSE(part(name).isActive()) << name;
        }
        bike->riderController->ToggleRenderers();
    }
    bike->hideRider(false);
    EXPECT_TRUE(part("rider_helmet").isActive());
}

TEST_F(RiderTest, AnOpponentFadesAwayAndLeavesOtherBikesAlone) {
    useGraphics();
    // The background has an alpha of zero, so counting pixels with an alpha above 250 counts those
    // the bike covers solidly.
    loadGameScene(R"(<Lighting/><Camera position="3 1 0" rotation="0 -90 0" background="#00000000"/>)");
    const auto solidPixels = [] {
        return std::ranges::count_if(Camera::main()->capture({160, 120}, false).pixels,
                                     [](Pixel pixel) { return pixel.a > 250; });
    };
    BikeLooks& looks = *standingBike("regent_1600").object().get<BikeLooks>();
    looks.dress(bike->carData(), 1, 1, 1);
    const auto whole = solidPixels();
    // Guards the comparisons below, which would mean nothing if the bike were out of view.
    ASSERT_GT(whole, 1000);
    part("mirrors").setActive(false);
    looks.SetOpponentShaders();
    EXPECT_NEAR(solidPixels(), whole, 20);
    // The opacity is static, so it is not set on one particular bike. It has to reach those given
    // opponent shaders and spare the others.
    BikeLooks::SetOpacity(0.2f);
    EXPECT_EQ(solidPixels(), 0);

    // The faded bike is still in the scene but adds no solid pixels, so the full count must come
    // from this new one.
    standingBike("regent_1600");
    EXPECT_NEAR(solidPixels(), whole, 20);
}

TEST_F(RiderTest, GaugesShowTheBikeInTheChosenUnit) {
    standingBike("regent_1600").hideRider(true);
    bike->currentSpeed = 99.2f;
    bike->currentGear = 4;
    bike->currentRPM = 9000.f;
    bike->totalDistance = 1234.f;
    runSeconds(0.2f);
    // A speed of 99.2 shows as 100, where rounding to the nearest would give 99.
    EXPECT_EQ(figures("speedFigures"), "100");
    EXPECT_EQ(figures("gearFigure"), "4");
    // The needle swings from 130 degrees at rest to -130 at 400, so 99.2 stands at about 65.5. The
    // angle is made signed before it is compared.
    EXPECT_NEAR(signedAngle(part("speedNeedle").localEuler().z), 130.f - 260.f * 99.2f / 400.f, 0.01f);
    EXPECT_EQ(part("rpmBar").localScale().x, 1.f);

    DataController::speedUnitKMH.set(false);
    runSeconds(0.2f);
    EXPECT_EQ(figures("speedFigures"), "62");
    EXPECT_EQ(figures("distanceFigures"), "1.23");

    // The unit changes while the rider is shown, and the figure must still be right once he is
    // hidden again.
    bike->hideRider(false);
    DataController::speedUnitKMH.set(true);
    bike->hideRider(true);
    runSeconds(0.2f);
    EXPECT_EQ(figures("speedFigures"), "100");
}

TEST_F(RiderTest, ACockpitRigRidesAlongAndFollowsTheControls) {
    // The template must be written before the scene loads, since the rig's driverPrefab refers to
    // it by name.
    writeAsset("templates/arms.xml", R"(<Template><DriverController>
        <Object name="leftArmTransform"/><Object name="rightArmTransform"/></DriverController></Template>)");
    loadGameScene(R"(<Object name="locator_left" position="-1 0 0"/><Object name="locator_right"/>
        <CockpitController name="rig" driverPrefab="arms" curveForSpeed="0 10, 200 90" curveForRPM="0 0, 3000 1">
          <Object name="wheelTransform"/><Object name="pinForSpeed"/><Object name="pinForRPM"/></CockpitController>
        <SteeringWheel orthographicSize="1" fixedAspect="2"><Object name="wheelTransform" position="0 -1 3"/></SteeringWheel>)");
    // The rig learns of its bike through the run state. The lookups below search beneath the bike,
    // so they also prove that the rig was attached to it.
    runState().carController = &standingBike("hopper_250");
    bike->currentSpeed = 200.f;
    bike->object().setEuler({0.f, 20.f, 0.f});
    controls().steeringAngle = 0.5f;
    runSeconds(1.f);
    EXPECT_NEAR(part("rig").euler().y, 3.f, 0.05f);
    EXPECT_NEAR(part("wheelTransform").euler().z, 15.f, 0.05f);
    // At a speed of 200 the curve "0 10, 200 90" is at its last key, which gives 90.
    EXPECT_NEAR(part("pinForSpeed").euler().z, 90.f, 0.05f);
    // The left locator is 1 away from the wheel. Turning the wheel may change the direction of the
    // arm's offset, but not its length.
    EXPECT_NEAR(glm::length(part("wheelTransform/leftArmTransform").localPosition()), 1.f, 1e-3f);
    EXPECT_NEAR(Camera::main()->object().child(0).position().x, -0.8f, 1e-3f);
}

}  // namespace
}  // namespace brakmoor
