// The remote settings. assets/data/settings.json is the built-in copy, and the server's are laid over it.
#pragma once

#include <string>
#include <vector>

#include "core/Enums.h"
#include "platform/Process.h"
#include "platform/base/Event.h"

namespace brakmoor {

/// An advertised app. Picture addresses, here and below, are for Utilities::loadImageWithCache.
struct ExitApp {
    /// The billboard's picture and the exit dialog's.
    std::string image;
    std::string icon;
    double cpi = 0.0;
    std::string name;
    std::string url;

    bool operator==(const ExitApp&) const = default;
    void fields(auto& field) {
        field("image", image);
        field("icon", icon);
        field("cpi", cpi);
        field("name", name);
        field("url", url);
    }
};

/// One online room.
struct MultiPlayerGameType {
    int RoomID = 0;
    std::string Name;
    LevelType Level = LevelType::Village;
    int VipLevel = 0;
    int TargetPoint = 0;
    /// Kilometres.
    int TargetDistance = 0;
    /// The coins that each player stakes.
    int Bet = 0;
    brakmoor::Color Color;
    /// The number of players shown as online.
    int Online = 0;

    void fields(auto& field) {
        field("RoomID", RoomID);
        field("Name", Name);
        field("Level", Level);
        field("VipLevel", VipLevel);
        field("TargetPoint", TargetPoint);
        field("TargetDistance", TargetDistance);
        field("Bet", Bet);
        field("Color", Color);
        field("Online", Online);
    }
};

struct Promotion {
    std::string id;
    std::string imageURL;
    int coins = 0;
    int tickets = 0;
    /// The seconds that its popup counts down.
    int duration = 0;
    std::string carModel;
    /// Empty when it leads nowhere.
    std::string marketURL;

    void fields(auto& field) {
        field("id", id);
        field("imageURL", imageURL);
        field("coins", coins);
        field("tickets", tickets);
        field("duration", duration);
        field("carModel", carModel);
        field("marketURL", marketURL);
    }
};

enum class FreeOfferType { FBLIKE, SIGNIN, RATE, APP, MAIL, VIDEO, TWITTER };

struct FreeOfferData {
    FreeOfferType offerType = FreeOfferType::FBLIKE;
    int coins = 0;
    double revenue = 0.0;
    std::string appName;
    std::string appPackage;
    std::string appLink;
    std::string appIcon;

    bool operator==(const FreeOfferData&) const = default;
    void fields(auto& field) {
        field("offerType", offerType);
        field("coins", coins);
        field("revenue", revenue);
        field("appName", appName);
        field("appPackage", appPackage);
        field("appLink", appLink);
        field("appIcon", appIcon);
    }
};

struct SyncedData {
    std::vector<ExitApp> exitApps;
    /// Four rooms for each of the first four maps.
    std::vector<MultiPlayerGameType> gameTypes;
    std::vector<Promotion> promotions;
    std::vector<FreeOfferData> freeOffers;
    /// Seconds between interstitials, and the races to play before the first.
    int interstitialsMinInterval = 0;
    int interstitialsMinIntervalMulti = 0;
    int interstitialsMinPlay = 0;
    bool videosEnabled = false;
    bool multiplayerEnabled = false;
    bool mailInviteEnabled = false;
    bool newVersion = false;
    float admobCPC = 0.f;
    float rematchMaxDiff = 0.f;
    float rematchPercent = 0.f;
    int emailBatchInterval = 0;
    bool isWatchAndEarnEnable = true;
    bool isWatchAndContinueEnable = true;
    bool isWatchAndMultiplyEnable = true;
    int watchAndEarnReward = 500;
    /// Where the server thinks the player is; may be empty.
    std::string countryCode;
    std::string countryName;
    int versionCode = 0;

    void fields(auto& field) {
        field("exitApps", exitApps);
        field("gameTypes", gameTypes);
        field("promotions", promotions);
        field("freeOffers", freeOffers);
        field("interstitialsMinInterval", interstitialsMinInterval);
        field("interstitialsMinIntervalMulti", interstitialsMinIntervalMulti);
        field("interstitialsMinPlay", interstitialsMinPlay);
        field("videosEnabled", videosEnabled);
        field("multiplayerEnabled", multiplayerEnabled);
        field("mailInviteEnabled", mailInviteEnabled);
        field("newVersion", newVersion);
        field("admobCPC", admobCPC);
        field("rematchMaxDiff", rematchMaxDiff);
        field("rematchPercent", rematchPercent);
        field("emailBatchInterval", emailBatchInterval);
        field("isWatchAndEarnEnable", isWatchAndEarnEnable);
        field("isWatchAndContinueEnable", isWatchAndContinueEnable);
        field("isWatchAndMultiplyEnable", isWatchAndMultiplyEnable);
        field("watchAndEarnReward", watchAndEarnReward);
        field("countryCode", countryCode);
        field("countryName", countryName);
        field("versionCode", versionCode);
    }
};

/// The settings in force. A sync replaces the lists, so copy an entry rather than pointing at it.
SyncedData& syncedData();

struct SettingsEvents {
    Event<> offersChanged;
    Event<> exitAppsChanged;
    /// Settings from the server have been applied.
    Event<> settingsReady;
};

inline SettingsEvents& settingsEvents() {
    return state<SettingsEvents>();
}

}  // namespace brakmoor
