/*
 * Races from the first map are started by id, and the rules of their modes are tried by reporting
 * a crash, holding the nitro key or making close passes. Every rule is also tried in a normal
 * race, which shows that the limit belongs to the mode and not to the race in general.
 */
#include "core/racing/RacingController.h"
#include "race/director/GameController.h"
#include "race/director/Stunts.h"
#include "race_ui/offer/ExtraLifeUIController.h"
#include "race_ui/standings/RaceEndScreen.h"
#include "support/RaceFixture.h"

namespace brakmoor {
namespace {

class RaceRulesTest : public RaceFixture {
protected:
    /// Race `id` of the first map, from its start.
    void startRace(int id, RaceMode mode) {
        RacingController& races = *RacingController::instance();
        races.setCurrentMap(0);
        races.currentRacingType = RacingType::NormalRacing;
        races.currentMap().currentRaceId = id;
        // Catches a change in the map's list of races. A failure here leaves only this method, and
        // the test that called it goes on.
        ASSERT_EQ(races.currentRace()->raceMode, mode);
        startRun(GameType::Racing);
        runSeconds(2.f);
    }
};

TEST_F(RaceRulesTest, ACrashLosesARaceThatAllowsNoneAndOnlyThatOne) {
    for (const auto& [id, mode] : {std::pair(8, RaceMode::NoCrash), std::pair(0, RaceMode::Normal)}) {
        startRace(id, mode);
        const bool lost = mode == RaceMode::NoCrash;
        GameController::instance()->playerMadeCrash();
        runSeconds(1.6f);
        // Either screen counts as a loss, since the offer of an extra life may come before the end
        // screen.
        EXPECT_EQ(ExtraLifeUIController::isOpen() || RaceEndScreen::isOpen(), lost) << enumName(mode);
        EXPECT_EQ(bike().carStatus == CarStatus::CRASHED, lost) << "a respawn in " << enumName(mode);
    }
}

TEST_F(RaceRulesTest, NitroNeverBurnsInARaceWithoutItAndClosePassesGiveNone) {
    DataController::controlMode.set(ControlMode::JOYSTICK);
    for (const auto& [id, mode] : {std::pair(6, RaceMode::NoNitro), std::pair(0, RaceMode::Normal)}) {
        startRace(id, mode);
        const bool allowed = mode != RaceMode::NoNitro;
        // The key stays down through the passes, so nitro gained from them would start to burn at
        // once.
        input().feedKey(Key::LeftShift, true);
        runFrames();
        EXPECT_EQ(stunts().isNitroActive, allowed) << enumName(mode);
        for (int pass = 0; pass < 3; ++pass) {
            GameController::instance()->playerMadeNearPass(1.f, "car");
            runFrames();
        }
        EXPECT_EQ(stunts().isNitroActive, allowed) << enumName(mode);
        EXPECT_EQ(stunts().nitroTimeLeft > 0.f, allowed) << enumName(mode);
        // Releases the key before the next race, which would otherwise begin with it held.
        input().feedKey(Key::LeftShift, false);
        runFrames();
    }
}

}  // namespace
}  // namespace brakmoor
