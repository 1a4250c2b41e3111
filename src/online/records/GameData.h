// The match that the game server hands out: an opponent, their recorded run, and the traffic it was ridden
// in.
#pragma once

#include "core/catalogue/MultiPlayerCarData.h"
#include "online/records/RunRecording.h"

namespace brakmoor {

struct GameUserData {
    int UserID = 0;
    /// From outside: never show it as markup.
    std::string Name;
    std::string Country;
    int Level = 0;
    int Wins = 0;
    std::string PictureURL;
    MultiPlayerCarData CarData;

    void fields(auto& field) {
        field("UserID", UserID);
        field("Name", Name);
        field("Country", Country);
        field("Level", Level);
        field("Wins", Wins);
        field("PictureURL", PictureURL);
        field("CarData", CarData);
    }
};

struct GameData {
    int GameID = 0;
    int RoomID = 0;
    /// The player starts on the right.
    bool IsPlayer1 = false;
    GameUserData Opponent;
    RunRecording MultiplayerData;
    int Seed = 0;
    /// The traffic's speed factor.
    float Speed = 0.f;

    /// Nothing for a reply that holds no match, or one that could not be raced.
    static std::optional<GameData> fromReply(std::string_view json);
};

}  // namespace brakmoor
