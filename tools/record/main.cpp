// Lets the autopilot ride the runs that the local server offers as a new player's first online opponents.
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/Game.h"
#include "autopilot/Autopilot.h"
#include "core/AppState.h"
#include "core/player/DataController.h"
#include "online/client/MultiplayerConnection.h"
#include "online/race/OnlineRaceController.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/data/Encoding.h"
#include "platform/data/Json.h"
#include "race/traffic/TrafficController.h"

using namespace brakmoor;

namespace {

constexpr float kStep = 1.f / 60.f;
// 36,000 frames, which is ten minutes of riding at kStep.
constexpr int kMostFrames = 60 * 600;
constexpr int kMostAttempts = 200;
/// The two first bikes ride in every room, and every other one of the rest.
constexpr int kStarterBikes = 2;

struct Rider {
    const char* name;
    const char* country;
};

// Riders are picked by index modulo the table's size, so adding or removing one changes who rides
// in most runs.
constexpr Rider kRiders[] = {
    {"Mika", "FI"},   {"LaneSplit", "US"}, {"Paloma", "ES"},    {"Jonas_K", "DE"}, {"Aiko", "JP"},
    {"Tiago", "BR"},  {"Noor", "NL"},      {"Redline77", "GB"}, {"Chiara", "IT"},  {"Emre", "TR"},
    {"Priya", "IN"},  {"Kofi", "GH"},      {"Maëlle", "FR"},    {"Dusty", "AU"},   {"Ximena", "MX"},
    {"Wojtek", "PL"}, {"Sunny", "KR"},     {"NightOwl", "CA"},  {"Ingrid", "NO"},  {"Bayu", "ID"},
    {"Thandi", "ZA"}, {"Mateo", "AR"},     {"Linh", "VN"},
};

/// Neither bike may have a vehicle on top of it, or running into it, as the race begins.
bool startIsClear() {
    return std::ranges::none_of(TrafficController::instance()->activeAI(), [](const auto& vehicle) {
        // The stretch is lopsided along z, reaching 55 to the negative side and 20 to the
        // positive. A vehicle at x 2 and z -40 spoils the start; one at x 4 does not.
        return std::abs(vehicle->x()) < 3.f && vehicle->z() > -55.f && vehicle->z() < 20.f;
    });
}

/// The run, when the start was fair and the ride ended without touching anything.
std::optional<RunRecording> ride(Runtime& runtime, const GameData& match, float skill) {
    // The session gets the match before the scene loads, so that the race is set up with its seed,
    // speed and opponent.
    onlineSession().match = match;
    loadScene(appState().raceSceneName());
    // The traffic and the race controller are looked up only after these frames, once the loaded
    // scene has had time to set itself up.
    runtime.frame(kStep);
    runtime.frame(kStep);
    // A blocked start costs two frames instead of a whole ride; the caller tries again with
    // another seed.
    if (!startIsClear()) return std::nullopt;

    const RunRecorder& recorder = OnlineRaceController::instance()->recorder();
    Autopilot pilot({.skill = skill, .close = true});
    // The recorder stops by itself when the run is over. The frame limit catches a ride that does
    // not end, which then fails the selfFinished test below.
    for (int frame = 0; frame < kMostFrames && recorder.isRecording(); ++frame) {
        pilot.pressKeys();
        runtime.frame(kStep);
    }
    const auto isCrash = [](const IngameData& event) {
        return std::holds_alternative<IngameDataCrash>(event.what);
    };
    const bool clean = runState().selfFinished && runState().crashCount == 0 &&
                       std::ranges::none_of(recorder.recording().events, isCrash);
    // Returned as a copy, so the run no longer depends on the scene, which the next attempt loads
    // anew.
    return clean ? std::optional(recorder.recording()) : std::nullopt;
}

Json recordRun(const MultiPlayerGameType& room, int bikeIndex) {
    // A new folder for each run, so upgrades and choices made for one bike do not reach the next.
    // It is declared before the game and so outlives it.
    const TemporaryFolder folder;
    Game game({.dataFolder = folder.path()}, {});
    engineLog().echo = false;
    const CarData& bike = cars().at(bikeIndex);
    // Room 3 with bike 4 gives seed 3004, so the same pair repeats the same draws. All draws below
    // share this sequence: adding one or moving one changes every later one.
    Random random(room.RoomID * 1000 + bikeIndex);
    for (const UpgradeKind kind : enumValues<UpgradeKind>()) {
        // The upper limit passed to range is about two thirds of the bike's upgrades, in whole
        // numbers: 9 of them give 9 * 2 / 3 + 1 = 7. The level is drawn once for each kind and
        // then counted down.
        for (int level = random.range(0, bike.maxUpgrades(kind) * 2 / 3 + 1); level > 0; --level) {
            bike.increaseUpgradeLevel(kind);
        }
    }
    bike.select(random.pick(bike.availableColors));
    bike.select(random.pick(bike.availableDecals));
    bike.select(random.pick(bike.availableTires));
    DataController::lastSelectedCarModel.set(bike.model);
    DataController::selectedGameType.set(GameType::Multiplayer);
    DataController::shouldDisplayTutorialForControls.set(false);
    onlineSession().SelectedRoomType = room;

    // Room 2 with bike 3 gives (10 + 3) % 23 = 13, and the user ID -14. Neighbouring bikes in a
    // room get different riders, and the IDs stay below zero.
    const int riderIndex = (room.RoomID * 5 + bikeIndex) % static_cast<int>(std::size(kRiders));
    const GameUserData rider{.UserID = -1 - riderIndex,
                             .Name = kRiders[riderIndex].name,
                             .Country = kRiders[riderIndex].country,
                             .Level = 2 + 3 * bikeIndex + random.range(0, 4),
                             .CarData = MultiPlayerCarData::of(bike)};
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        // Attempts take the two sides in turn. The speed is rounded to hundredths: a maxSpeed of
        // 250 gives 20 + 20.83, rounded to 41, and so 0.41.
        GameData match{.IsPlayer1 = attempt % 2 == 0,
                       .Opponent = rider,
                       .Speed = std::round(20.f + bike.maxSpeed / 12.f) / 100.f};
        // Seed and skill are drawn anew each time, so a failed attempt is not simply repeated.
        match.Seed = random.range(1, 1000000);
        const auto run = ride(game.runtime(), match, random.range(0.45f, 0.8f));
        if (engineLog().errorCount > 0) throw std::runtime_error("the engine logged an error");
        if (!run) continue;
        fmt::print("{:<16}{:<22}{:6.1f} s\n", room.Name, bike.name,
                   OnlineRaceController::instance()->finishTimes().self);
        // The side is flipped because the rider recorded here becomes the opponent of whoever gets
        // this match. Seed and speed are those of the ride that succeeded.
        return {{"IsPlayer1", !match.IsPlayer1},
                {"Opponent", toJson(rider)},
                {"MultiplayerData",
                 {{"OpponentPositions", encodeBase64(run->positionBlock())},
                  {"IngameData", encodeBase64(run->eventBlock())}}},
                {"Seed", match.Seed},
                {"Speed", toJson(match.Speed)}};
    }
    throw std::runtime_error("the autopilot never finished a clean run on " + bike.name);
}

}  // namespace

int main(int count, char** arguments) {
    try {
        std::string folderOfRuns;
        CLI::App program("Rides every room's runs anew with the autopilot; see docs/career.md.",
                         "brakmoor-record");
        program
            .add_option("FOLDER", folderOfRuns,
                        "Where the runs are written (the game's are in assets/server/runs)")
            ->required()
            ->check(CLI::ExistingDirectory);
        if (const auto exitCode = parseArguments(program, count, arguments)) return *exitCode;

        std::vector<MultiPlayerGameType> rooms;
        int bikeCount = 0;
        {
            // This runtime serves only to read the rooms and count the bikes. Both are copied out,
            // and the block closes it before recordRun starts a game of its own.
            const TemporaryFolder folder;
            const Runtime catalogue({.dataFolder = folder.path()});
            rooms = syncedData().gameTypes;
            bikeCount = static_cast<int>(cars().size());
        }
        for (const MultiPlayerGameType& room : rooms) {
            std::string runs;
            for (int bike = 0; bike < bikeCount; ++bike) {
                // Of the later bikes, room 3 takes 3, 5, 7 and room 4 takes 2, 4, 6. Bike 0 always
                // rides, so its entry opens the JSON array that is closed when the file is
                // written.
                if (bike < kStarterBikes || (bike + room.RoomID) % 2 == 0)
                    runs += (runs.empty() ? "[\n" : ",\n") + jsonText(recordRun(room, bike));
            }
            const std::string file = fmt::format("{}/{}.json", folderOfRuns, room.RoomID);
            // Written once all the room's runs are done, so a failure midway leaves this room's
            // file as it was, while earlier rooms already have their new ones.
            if (!writeFile(file, runs + "\n]\n")) throw std::runtime_error("cannot write " + file);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "brakmoor-record: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
