/*
 * Assembles the game: it checks the data folder, creates the Runtime, connects the server
 * addresses, provides the services, registers the components and asks for the first scene. The
 * order matters, since the later steps use the Runtime's state and the configured addresses. A
 * push payload given in the options is held back until the menu is showing.
 */
#include "app/Game.h"

#include <cstring>
#include <filesystem>

#include <unistd.h>

#include "analytics/Components.h"
#include "core/Components.h"
#include "core/player/DataController.h"
#include "core/settings/Config.h"
#include "economy/Components.h"
#include "menus/Components.h"
#include "online/Components.h"
#include "platform/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/net/Http.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Database.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Browser.h"
#include "platform/system/Clock.h"
#include "race/Components.h"
#include "race/director/RaceScreens.h"
#include "race_ui/Components.h"
#include "race_ui/SceneScreens.h"
#include "services/Components.h"
#include "services/application/ApplicationController.h"
#include "standins/Components.h"
#include "standins/LocalSocialService.h"
#include "standins/ads/LocalAdService.h"
#include "standins/games/LocalGameService.h"
#include "standins/notifications/LocalNotificationService.h"
#include "standins/server/LocalServer.h"
#include "standins/share/LocalShareService.h"
#include "widgets/Components.h"

namespace brakmoor {
namespace {

constexpr const char* kFirstScene = "loader";
constexpr const char* kMenuScene = "mainmenu";
constexpr float kSecondsUntilMenuIsUp = 0.5f;

// Runs while runtime_ is being initialised, so the folder is checked before a Runtime exists.
RuntimeOptions runtimeOptions(const Options& options, const GameSetting& setting) {
    std::error_code error;
    std::filesystem::create_directories(options.dataFolder, error);
    // Creating a folder that already exists is no error, so access must still test whether it can
    // be used. If only that test fails, error is empty and the reason comes from errno.
    if (error || access(options.dataFolder.c_str(), R_OK | W_OK | X_OK) != 0) {
        throw StorageError(error ? error.message() : std::strerror(errno));
    }
    return {.dataFolder = options.dataFolder,
            .screenSize = options.size,
            .hasGraphics = setting.hasGraphics,
            .seed = setting.seed};
}

/// The local server starts only if some endpoint is left without an address.
void connectServers(std::string base) {
    // Callers add paths with their own slash, as EventPump does with "/eventv5". A base made only
    // of slashes ends up empty and counts as not given.
    while (base.ends_with('/')) {
        base.pop_back();
    }
    if (!base.empty() && !isAllowedAddress(base)) {
        throw std::runtime_error("--server needs an https address, or an http one on this machine");
    }
    for (std::string* address : {&config().gameServer, &config().configServer, &config().analyticsServer}) {
        // A given base replaces all three addresses. Without one, configured addresses stay, and
        // the empty ones share a single local server, created for the first of them.
        if (!base.empty()) *address = base;
        if (!address->empty()) continue;
        if (!findService<LocalServer>()) provide(std::make_shared<LocalServer>(dataFolder(), assets()));
        *address = service<LocalServer>().address();
    }
}

}  // namespace

void provideStandIns() {
    provide<AdService>(std::make_shared<LocalAdService>());
    provide<NotificationService>(std::make_shared<LocalNotificationService>());
    // The name is passed as a function, so it is looked up when the service asks and not at this
    // point, before any scene is loaded.
    provide<GameService>(std::make_shared<LocalGameService>(GameServiceSetup{
        config().achievements, config().leaderboards, [] { return DataController::playerName(); }}));
    provide<ShareService>(std::make_shared<LocalShareService>());
    provide<SocialService>(std::make_shared<LocalSocialService>());
}

void registerGameComponents() {
    for (const auto registerFolder :
         {registerStandInComponents, registerAnalyticsComponents, registerCoreComponents,
          registerServiceComponents, registerWidgetComponents, registerRaceComponents,
          registerRaceUiComponents, registerOnlineComponents, registerEconomyComponents,
          registerMenuComponents}) {
        // The registry belongs to the Runtime's state, so a Runtime must be alive.
        registerFolder(state<ComponentRegistry>());
    }
    provide(makeSceneScreens());
}

Game::Game(const Options& options, const GameSetting& setting) : runtime_(runtimeOptions(options, setting)) {
    // First of all, as it refuses a folder that another process is using.
    prefs();
    // Provided ahead of the steps below, so that they already find the given clock and not the
    // device's.
    if (setting.clock) provide(setting.clock);
    if (!setting.scripted) provide<Browser>(std::make_shared<SystemBrowser>());
    connectServers(options.server);
    // A scripted game stops at the first test and never opens the speakers. A missing sound device
    // is only logged, and the game goes on.
    if (!setting.scripted && !audio().open(AudioOutput::Speakers)) logWarning("there is no sound device");
    provideStandIns();
    registerGameComponents();
    loadScene(kFirstScene);

    if (options.push.empty()) return;
    // The payload is copied into the callback, as options may be gone by then. The callback also
    // keeps this, so the Game must stay at its address while a push is pending.
    pendingPush_ = state<FrameEvents>().answersDue.subscribe([this, payload = options.push] {
        // Tried again each time answers are due, until the menu scene has been loaded for half a
        // second.
        if (sceneName() != kMenuScene || frameTime().sinceSceneLoad < kSecondsUntilMenuIsUp) return;
        // Ends the subscription, so the push is delivered only once.
        pendingPush_.reset();
        ApplicationController::instance()->pushNotificationReceived(payload);
    });
}

}  // namespace brakmoor
