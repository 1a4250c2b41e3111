#include "app/Game.h"

#include <filesystem>

#include <unistd.h>

#include "analytics/Components.h"
#include "core/Components.h"
#include "economy/Components.h"
#include "menus/Components.h"
#include "online/Components.h"
#include "platform/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Browser.h"
#include "platform/system/Clock.h"
#include "race/Components.h"
#include "race_ui/Components.h"
#include "services/Components.h"
#include "standins/Components.h"
#include "widgets/Components.h"

namespace brakmoor {
namespace {

constexpr const char* kFirstScene = "loader";

RuntimeOptions runtimeOptions(const Options& options, const GameSetting& setting) {
    std::error_code error;
    std::filesystem::create_directories(options.dataFolder, error);
    if (error || access(options.dataFolder.c_str(), R_OK | W_OK | X_OK) != 0) {
        throw std::runtime_error("cannot use the data folder " + options.dataFolder);
    }
    return {.dataFolder = options.dataFolder,
            .screenSize = options.size,
            .hasGraphics = setting.hasGraphics,
            .seed = setting.seed};
}

}  // namespace

void registerGameComponents() {
    for (const auto registerFolder :
         {registerStandInComponents, registerAnalyticsComponents, registerCoreComponents,
          registerServiceComponents, registerWidgetComponents, registerRaceComponents,
          registerRaceUiComponents, registerOnlineComponents, registerEconomyComponents,
          registerMenuComponents}) {
        registerFolder(state<ComponentRegistry>());
    }
}

Game::Game(const Options& options, const GameSetting& setting) : runtime_(runtimeOptions(options, setting)) {
    if (!setting.scripted && !audio().open(AudioOutput::Speakers)) logWarning("there is no sound device");
    // First of all, as it refuses a folder that another process is using.
    prefs();
    if (setting.clock) provide(setting.clock);
    if (!setting.scripted) provide<Browser>(std::make_shared<SystemBrowser>());
    registerGameComponents();
    loadScene(kFirstScene);
}

}  // namespace brakmoor
