/*
 * Works the garage screen through its buttons and checks what is shown, stored, charged and
 * logged. Tests set up ownership and the guide's flag before enterGarage, then press widgets by
 * name and compare coins and labels before and after. The paint is read from the bike on the stand
 * and the chosen colour from CarData, so a preview can be told from a purchase.
 */
#include "core/catalogue/CarData.h"
#include "platform/render/Camera.h"
#include "support/MenuTest.h"
#include "widgets/bikes/BikeLooks.h"
#include "widgets/navigation/MenuNavigation.h"

namespace brakmoor {
namespace {

class GarageTest : public MenuTest {
protected:
    void enterGarage() {
        enterMenu();
        menuNavigation()->switchTo(MenuState::CARSELECT);
        runFrames(2);
    }
    // Reads the material of the bike that is on show, so it also sees a colour that is merely
    // being tried.
    Color paintOnStand() {
        return at("carContainer").getInChildren<BikeLooks>()->bodyColorMat->color("_Color");
    }
    std::vector<int> indexesOf(std::string_view event) {
        std::vector<int> indexes;
        for (const Json& logged : events(event)) {
            indexes.push_back(logged["index"]);
        }
        return indexes;
    }
};

TEST_F(GarageTest, APreviewIsOnlyKeptWhenItIsBought) {
    const CarData& bike = cars().front();
    bike.setPurchased(true);
    enterGarage();
    const int coins = DataController::coins();
    // The bike is already owned, so this press leads on to the tabs and costs nothing, as the
    // unchanged coins below confirm.
    press("buyButtonGO");
    press("ColorTab");
    press("color2");
    press("color3");
    EXPECT_EQ(paintOnStand(), bike.availableColors[3].mainColor);
    // Leaving the colour tab drops the preview: the stand goes from colour 3 back to colour 0, the
    // one in use.
    press("UpgradesTab");
    EXPECT_EQ(paintOnStand(), bike.availableColors[0].mainColor);
    EXPECT_EQ(DataController::coins(), coins);

    press("ColorTab");
    press("color2");
    press("buyButtonGO");
    press("color0");
    press("color2");
    // Colour 2 was bought a moment ago, so coming back to it from colour 0 offers no purchase.
    EXPECT_FALSE(shown("buyButtonGO"));
    press("color4");
    back();
    EXPECT_EQ(bike.lastSelectedColor().index, 2);
    EXPECT_EQ(paintOnStand(), bike.availableColors[2].mainColor);
    EXPECT_EQ(DataController::coins(), coins - bike.availableColors[2].price);
    // Six presses on colours give two events: trying a colour on is not logged as applying it.
    EXPECT_EQ(events("body_color_applied").size(), 2u);
}

TEST_F(GarageTest, UpgradesStopAtTheirCapAndTheGuidesStepsComeInOrder) {
    const CarData& bike = cars().front();
    bike.setPurchased(true);
    DataController::shouldDisplayTrainerForUpgrade.set(true);
    enterGarage();
    for (const char* button :
         {"UpgradesTab", "maxSpeedUpgrade", "accelerationUpgrade", "nitroUpgrade", "nitroUpgrade"}) {
        press(button);
    }
    const int coins = DataController::coins();
    // The two presses in the loop have already filled the nitro upgrade, so this third one must
    // neither raise the level nor cost coins.
    press("nitroUpgrade");
    EXPECT_EQ(bike.upgradeLevel(UpgradeKind::Nitro), bike.maxUpgrades(UpgradeKind::Nitro));
    EXPECT_EQ(DataController::coins(), coins);
    EXPECT_EQ(label("nitroUpgrade/coinLabel"), "Done");
    press("nextButtonGO");
    EXPECT_THAT(indexesOf("upgrade_tutorial"), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
}

TEST_F(GarageTest, WithoutABikeThereIsNoWayOnToTheRaces) {
    enterGarage();
    press("cancelButtonGO");
    EXPECT_TRUE(shown("buyButtonGO"));
    EXPECT_FALSE(shown("nextButtonGO"));
}

TEST_F(GarageTest, ADragTurnsTheShowroomUnlessItBeginsOnAButton) {
    enterGarage();
    const auto turnByDragFrom = [&](Vec2 pixel) {
        const float before = Camera::main()->object().euler().y;
        input().feedPointer({kMousePointer, PointerPhase::Down, pixel});
        runFrames();
        // The long vertical part of the drag pushes the camera's tilt against its limit, which the
        // last check holds below 60 degrees.
        input().feedPointer({kMousePointer, PointerPhase::Move, pixel + Vec2(100.f, -2000.f)});
        runFrames();
        input().feedPointer({kMousePointer, PointerPhase::Up, pixel + Vec2(100.f, -2000.f)});
        runSeconds(2.f);
        // Angles wrap at a full turn, so the plain difference can mislead: from 350 to 10 degrees
        // it is -340, though the camera turned by 20.
        return signedAngle(Camera::main()->object().euler().y - before);
    };
    EXPECT_NEAR(turnByDragFrom(at("nextCarGO").get<RectTransform>()->screenPoint()), 0.f, 0.01f);
    EXPECT_GT(turnByDragFrom(Vec2(screen().size) * 0.5f), 10.f);
    EXPECT_LT(Camera::main()->object().euler().x, 60.f);
}

}  // namespace
}  // namespace brakmoor
