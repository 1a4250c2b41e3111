// The steps of a new player's first guided run, each reported to analytics once per installation.
#pragma once

namespace brakmoor {

/// A value's name is its preference key, and its place among those of its prefix is its index.
enum class FunnelStep {
    Landing_CharacterShown,
    Landing_GarageButtonShown,
    Landing_GarageButtonClicked,
    Landing_MotoBuyButtonShown,
    Landing_MotoBuyButtonClicked,
    Landing_NextButtonShown,
    Landing_NextButtonClicked,
    Landing_FirstGangButtonShown,
    Landing_FirstGangButtonClicked,
    Landing_RaceSelectButtonShown,
    Landing_RaceSelectButtonClicked,
    Landing_RaceButtonShown,
    Landing_RaceButtonClicked,
    Upgrade_GarageButtonShown,
    Upgrade_GarageButtonClicked,
    Upgrade_UpgradeButtonsShown,
    Upgrade_UpgradeButtonsClicked,
    Upgrade_UpgradeMaxSpeedButtonShown,
    Upgrade_UpgradeMaxSpeedButtonClicked,
    Upgrade_UpgradeMaxAccelerationButtonShown,
    Upgrade_UpgradeMaxAccelerationButtonClicked,
    Upgrade_NextButtonShown,
    Upgrade_NextButtonClicked,
};

/// Logs the step's event, unless the step has been reached before.
void reachFunnelStep(FunnelStep step);
/// Several steps count only while the current race is the first of the first map.
bool isAtFirstRace();

}  // namespace brakmoor
