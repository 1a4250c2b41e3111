/*
 * Turns the server's JSON reply into a match that can be raced, or into nothing. The JSON fills a
 * Reply, whose two base64 texts are decoded and handed to RunRecording::fromBlocks. The range
 * checks come last, on the finished match.
 */
#include "online/records/GameData.h"

#include "platform/data/Encoding.h"
#include "platform/data/Json.h"
#include "platform/text/Letters.h"

namespace brakmoor {
namespace {

constexpr float kFastestTraffic = 4.f;
/// In bytes.
constexpr std::size_t kLongestName = 64;

/// The recorded run as it travels: two blocks in base64.
struct EncodedRun {
    std::string OpponentPositions;
    std::string IngameData;

    void fields(auto& field) {
        field("OpponentPositions", OpponentPositions);
        field("IngameData", IngameData);
    }
};

struct Reply {
    GameData match;
    std::optional<EncodedRun> run;

    void fields(auto& field) {
        field("GameID", match.GameID);
        field("RoomID", match.RoomID);
        field("IsPlayer1", match.IsPlayer1);
        field("Opponent", match.Opponent);
        field("MultiplayerData", run);
        field("Seed", match.Seed);
        field("Speed", match.Speed);
    }
};

}  // namespace

std::optional<GameData> GameData::fromReply(std::string_view json) {
    std::optional<Reply> reply = readJson<Reply>(json);
    if (!reply || !reply->run) return std::nullopt;
    const auto positions = decodeBase64(reply->run->OpponentPositions);
    const auto events = decodeBase64(reply->run->IngameData);
    if (!positions || !events) return std::nullopt;

    GameData& match = reply->match;
    match.MultiplayerData = RunRecording::fromBlocks(*positions, *events);
    match.Opponent.Name = cutBetweenLetters(match.Opponent.Name, kLongestName);
    const bool hasBike = !match.Opponent.CarData.CarModel.empty();
    // Written as a negated range so that a NaN speed, which fails both comparisons, is turned away
    // too; 0 and 4 pass.
    if (!hasBike || !(match.Speed >= 0.f && match.Speed <= kFastestTraffic) ||
        !match.MultiplayerData.isSane())
        return std::nullopt;
    // `match` is a reference into `reply`, so a plain return would copy the whole recording.
    return std::move(match);
}

}  // namespace brakmoor
