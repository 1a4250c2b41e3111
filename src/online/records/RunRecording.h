// A ridden run as online races store and send it: 20-byte position samples and 11-byte events, little-endian.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "race/director/RunState.h"

namespace brakmoor {

struct CarPositionData {
    static constexpr std::size_t LENGTH = 20;

    /// On the race clock.
    float Time = 0.f;
    float PosX = 0.f;
    /// Metres from the start.
    float PosZ = 0.f;
    /// The steering angle.
    float RotationX = 0.f;
    float Score = 0.f;

    bool operator==(const CarPositionData&) const = default;
};

struct IngameDataCrash {
    /// The vehicle's place in the seeded traffic.
    std::int32_t AIIndex = 0;
    brakmoor::CollisionType CollisionType = CollisionType::NONE;
    /// The bike crashed, rather than only touching the vehicle.
    bool CarCrashed = false;

    bool operator==(const IngameDataCrash&) const = default;
};

struct IngameDataMultiplierChanged {
    std::int32_t Multiplier = 1;
    bool operator==(const IngameDataMultiplierChanged&) const = default;
};

struct IngameDataFinished {
    bool operator==(const IngameDataFinished&) const = default;
};

struct IngameDataNitroChanged {
    bool isOn = false;
    bool operator==(const IngameDataNitroChanged&) const = default;
};

struct IngameDataLiftChanged {
    bool isOn = false;
    bool operator==(const IngameDataLiftChanged&) const = default;
};

struct IngameData {
    static constexpr std::size_t LENGTH = 11;

    /// On the race clock.
    float Time = 0.f;
    /// In the order of the record's first byte, which counts from 1.
    std::variant<IngameDataCrash, IngameDataMultiplierChanged, IngameDataFinished, IngameDataNitroChanged,
                 IngameDataLiftChanged>
        what;

    std::string Serialize() const;
    /// Nothing when the first byte names no kind.
    static std::optional<IngameData> Deserialize(std::string_view record);
    bool operator==(const IngameData&) const = default;
};

struct RunRecording {
    std::vector<CarPositionData> positions;
    std::vector<IngameData> events;

    std::string positionBlock() const;
    std::string eventBlock() const;
    /// A partial record at the end of a block, and an event of no known kind, are left out.
    static RunRecording fromBlocks(std::string_view positionBlock, std::string_view eventBlock);

    /// Every number is finite and could have come from a ride.
    bool isSane() const;
};

}  // namespace brakmoor
