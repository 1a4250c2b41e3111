/*
 * Enters the menu component classes in the registry passed in, each under a string that repeats
 * its class name. The string is written by hand beside the type, so the two have to be kept alike
 * by whoever renames a class. Two of the entries also hand over a list with one more name. The
 * function only makes these calls and keeps nothing itself.
 */
#include "menus/Components.h"

#include "menus/custom/CustomizeUIController.h"
#include "menus/custom/Numerator.h"
#include "menus/decor/BillboardController.h"
#include "menus/decor/Globe.h"
#include "menus/decor/LineRenderer.h"
#include "menus/director/ExitController.h"
#include "menus/director/HighlightController.h"
#include "menus/director/MenuController.h"
#include "menus/home/HomeOffers.h"
#include "menus/home/HomeScreen.h"
#include "menus/home/MainMenuController.h"
#include "menus/home/RoadCameraController.h"
#include "menus/map/MapController.h"
#include "menus/map/RaceCard.h"
#include "menus/map/RoomPanel.h"
#include "menus/map/WeatherPanel.h"
#include "menus/missions/MissionsController.h"
#include "menus/modes/DailyRacesController.h"
#include "menus/modes/ModeScreens.h"
#include "menus/modes/ScrollSnap.h"
#include "menus/online/MultiPlayerController.h"
#include "menus/online/OnlineRacesController.h"
#include "menus/online/Room.h"
#include "menus/online/RoomSearch.h"
#include "menus/playcenter/PlayCenterController.h"
#include "menus/profile/ProfileEditorController.h"
#include "menus/story/GPUCacher.h"
#include "menus/story/ScenarioController.h"
#include "menus/story/SceneFlow.h"
#include "menus/story/StoryBike.h"
#include "platform/scene/ComponentRegistry.h"

namespace brakmoor {

void registerMenuComponents(ComponentRegistry& registry) {
    registry.add<OnlineRacesController>("OnlineRacesController");
    registry.add<RoomSearch>("RoomSearch");
    registry.add<MultiPlayerController>("MultiPlayerController");
    registry.add<Room>("Room");
    registry.add<CustomizeUIController>("CustomizeUIController");
    registry.add<Numerator>("Numerator");
    registry.add<BillboardController>("BillboardController");
    registry.add<Globe>("Globe");
    // The braces add a list of names to the entry, here just "Rect"; an entry without braces
    // leaves that argument at its default.
    registry.add<LineRenderer>("LineRenderer", {"Rect"});
    registry.add<ExitController>("ExitController");
    registry.add<HighlightController>("HighlightController");
    registry.add<MenuController>("MenuController");
    registry.add<HomeOffers>("HomeOffers");
    registry.add<HomeScreen>("HomeScreen");
    registry.add<MainMenuController>("MainMenuController");
    registry.add<RoadCameraController>("RoadCameraController");
    registry.add<MapController>("MapController");
    registry.add<RaceCard>("RaceCard");
    registry.add<RoomPanel>("RoomPanel");
    registry.add<WeatherPanel>("WeatherPanel");
    registry.add<MissionsController>("MissionsController");
    registry.add<DailyRacesController>("DailyRacesController");
    // No include above bears this name: the class arrives through another component's header. The
    // same goes for GangsController, FreeRideController, PoliceController, ScrollElement,
    // AssetGPULoader, LoaderController and IntroController, so an include that seems to serve one
    // class may be needed by several lines.
    registry.add<DailyRaceCard>("DailyRaceCard");
    registry.add<GangsController>("GangsController");
    registry.add<FreeRideController>("FreeRideController");
    registry.add<PoliceController>("PoliceController");
    registry.add<ScrollSnap>("ScrollSnap", {"ScrollView"});
    registry.add<ScrollElement>("ScrollElement");
    registry.add<ProfileEditorController>("ProfileEditorController");
    registry.add<GPUCacher>("GPUCacher");
    // The text in quotes is not checked against the type in angle brackets. A slip in either still
    // compiles as long as the type exists, and would enter one class under the name of another.
    registry.add<AssetGPULoader>("AssetGPULoader");
    registry.add<ScenarioController>("ScenarioController");
    registry.add<LoaderController>("LoaderController");
    registry.add<IntroController>("IntroController");
    registry.add<StoryBike>("StoryBike");
    registry.add<PlayCenterController>("PlayCenterController");
}

}  // namespace brakmoor
