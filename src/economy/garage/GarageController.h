// The garage: one bike of the catalogue at a time on a stand, to be bought, upgraded and dressed.
#pragma once

#include "economy/garage/GarageItems.h"
#include "economy/garage/GarageStats.h"
#include "platform/scene/Scene.h"
#include "widgets/navigation/MenuScreen.h"

namespace brakmoor {

enum class GarageTabType { Color, Decal, Upgrades, Tires };

struct GarageTab {
    GarageTabType type = GarageTabType::Color;
    Handle<Image> button;
    Handle<Object> highlight;
    Handle<Image> icon;
    Handle<Object> container;

    void bind(Bindings& scene);
};

class GarageController : public GarageScreen, public Singleton<GarageController> {
public:
    void display() override;
    void hide() override;
    void displayCarModel(const std::string& model) override;
    void buttonCancelClicked() override;
    void deactivateAllTabs();

    /// A tab has opened (true) or closed.
    Event<bool> bottomMenuExpanded;

private:
    void bind(Bindings& scene) override;
    void onEnable() override;
    void start() override { displayCarModel(selectedModel()); }

    static std::string selectedModel();
    const CarData& bike() const { return cars()[currentCarIndex]; }
    void currentCarChanged(const std::string& model);
    void showBike();
    void showOwnership();
    /// Shows the buy bar while something is for sale (the bike on the stand, or a look being tried on), and
    /// otherwise the tabs and the way on to the races.
    void updatePurchaseBar();
    /// Ends the preview of a look, and so closes the buy bar unless the bike itself is for sale.
    void disablePurchaseBar();

    void browse(int step);
    void buttonNextClicked();
    void buttonBuyClicked();
    void buyBike();
    Routine guideAfterFirstBike();
    void buttonUpgradeClicked(const std::string& upgradeType);
    void guideUpgrade(UpgradeKind kind);
    void lookClicked(Look look);

    GarageTab& upgradesTab();
    void tabClicked(Object& button);
    void openTab(GarageTab& tab);
    void closeTab(GarageTab& tab);

    Handle<Object> showroom;
    Handle<Object> carContainer;
    Handle<Object> currentCarGO;
    Handle<Text> carName;
    Handle<Text> carNumber;
    Handle<RectTransform> extraLifeSprite;
    Handle<Object> testDriveGO;
    Handle<Text> testDriveText;
    Handle<Object> shareIconGO;
    Handle<Object> carProperties;
    Handle<Object> purchasePriceContainerGO;
    Handle<Text> purchasePrice;
    /// Buttons, whose pictures the guide points at.
    Handle<Object> nextButtonGO;
    Handle<Object> buyButtonGO;
    Handle<Object> cancelButtonGO;
    std::vector<GarageTab> tabs_;
    Color selectedTabColor;
    Color normalTabColor;

    GarageStats stats_;
    GarageItems items_;
    int currentCarIndex = 0;
    /// The last owned bike on the stand, to which cancelling returns.
    int lastSelectedUsableCarIndex = 0;
};

}  // namespace brakmoor
