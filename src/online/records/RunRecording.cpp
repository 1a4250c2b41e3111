/*
 * Converts a run between its lists in memory and the two byte blocks that travel, and checks the
 * numbers of a run. Both directions go through `put` and `take` and share the offsets and the
 * field order below, so a change to either makes runs already stored unreadable. Reading accepts
 * any bit pattern as a number, which is why isSane has to follow it.
 */
#include "online/records/RunRecording.h"

#include <bit>
#include <utility>

namespace brakmoor {
namespace {

// Where the fields of an event lie.
constexpr std::size_t kTimeAt = 1;
// Four bytes for a crash's AIIndex or a multiplier, but only the first of them for the nitro and
// lift switches.
constexpr std::size_t kValueAt = 5;
constexpr std::size_t kSideAt = 9;
constexpr std::size_t kCrashedAt = 10;

// Far beyond any ride, and far within what the replay can work with.
constexpr float kLongestRide = 36000.f;
constexpr float kWidestRoad = 20.f;
constexpr float kLongestRoad = 1e6f;
constexpr float kHighestScore = 1e9f;

// Word must be four bytes wide, or the bit_cast does not compile. The lowest byte goes first on
// any machine: 300, or 0x12C, becomes 2C 01 00 00.
template <class Word>
void put(std::string& bytes, std::size_t at, Word value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (std::size_t byte = 0; byte < sizeof bits; ++byte) {
        bytes[at + byte] = static_cast<char>(bits >> 8 * byte);
    }
}

template <class Word>
Word take(std::string_view bytes, std::size_t at) {
    std::uint32_t bits = 0;
    for (std::size_t byte = 0; byte < sizeof bits; ++byte) {
        // Without the step through unsigned char, a byte such as 0xC8 would be sign-extended where
        // char is signed, and its ones would spoil the higher bytes.
        bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + byte])) << 8 * byte;
    }
    return std::bit_cast<Word>(bits);
}

// The order within a sample: five floats at offsets 0, 4, 8, 12 and 16, which together fill
// LENGTH.
constexpr float CarPositionData::*kSampleFields[] = {&CarPositionData::Time, &CarPositionData::PosX,
                                                     &CarPositionData::PosZ, &CarPositionData::RotationX,
                                                     &CarPositionData::Score};

/// False for NaN too.
bool isWithin(float value, float limit) {
    return std::abs(value) <= limit;
}

}  // namespace

std::string IngameData::Serialize() const {
    std::string record(LENGTH, '\0');
    // The variant's index counts from 0, so a crash is written as 1 and a lift change as 5.
    record[0] = static_cast<char>(what.index() + 1);
    put(record, kTimeAt, Time);
    if (const auto* crash = std::get_if<IngameDataCrash>(&what)) {
        put(record, kValueAt, crash->AIIndex);
        record[kSideAt] = static_cast<char>(crash->CollisionType);
        record[kCrashedAt] = static_cast<char>(crash->CarCrashed);
    }
    if (const auto* multiplier = std::get_if<IngameDataMultiplierChanged>(&what))
        put(record, kValueAt, multiplier->Multiplier);
    if (const auto* nitro = std::get_if<IngameDataNitroChanged>(&what))
        record[kValueAt] = static_cast<char>(nitro->isOn);
    if (const auto* lift = std::get_if<IngameDataLiftChanged>(&what))
        record[kValueAt] = static_cast<char>(lift->isOn);
    return record;
}

// Builds an event of every kind from the same bytes, then picks one by the first byte. The record
// may be longer than LENGTH; the rest is ignored.
std::optional<IngameData> IngameData::Deserialize(std::string_view record) {
    if (record.size() < LENGTH) return std::nullopt;
    const auto time = take<float>(record, kTimeAt);
    const auto value = take<std::int32_t>(record, kValueAt);
    const bool isOn = record[kValueAt] != 0;
    const auto side = static_cast<CollisionType>(static_cast<unsigned char>(record[kSideAt]));
    // Must stay in the order of the variant in IngameData, since Serialize writes that index.
    const decltype(what) kinds[] = {IngameDataCrash{value, side, record[kCrashedAt] == 1},
                                    IngameDataMultiplierChanged{value}, IngameDataFinished{},
                                    IngameDataNitroChanged{isOn}, IngameDataLiftChanged{isOn}};
    // A first byte of 0 gives -1 and one of 6 gives 5; both fall outside the five kinds.
    const int kind = record[0] - 1;
    return kind >= 0 && kind < std::ssize(kinds) ? std::optional(IngameData{time, kinds[kind]})
                                                 : std::nullopt;
}

std::string RunRecording::positionBlock() const {
    std::string block(positions.size() * CarPositionData::LENGTH, '\0');
    std::size_t at = 0;
    for (const CarPositionData& sample : positions) {
        for (const auto field : kSampleFields) {
            put(block, std::exchange(at, at + sizeof(float)), sample.*field);
        }
    }
    return block;
}

std::string RunRecording::eventBlock() const {
    std::string block;
    for (const IngameData& event : events) {
        block += event.Serialize();
    }
    return block;
}

RunRecording RunRecording::fromBlocks(std::string_view positionBlock, std::string_view eventBlock) {
    RunRecording run;
    // The division drops a partial sample: 50 bytes make two samples, and the last ten are never
    // read.
    run.positions.resize(positionBlock.size() / CarPositionData::LENGTH);
    std::size_t at = 0;
    for (CarPositionData& sample : run.positions) {
        for (const auto field : kSampleFields) {
            sample.*field = take<float>(positionBlock, std::exchange(at, at + sizeof(float)));
        }
    }
    // Moves on by a whole record even when the kind is unknown, so the events after it stay
    // aligned.
    for (; eventBlock.size() >= IngameData::LENGTH; eventBlock.remove_prefix(IngameData::LENGTH)) {
        if (const auto event = IngameData::Deserialize(eventBlock)) run.events.push_back(*event);
    }
    return run;
}

bool RunRecording::isSane() const {
    const auto isSaneSample = [](const CarPositionData& sample) {
        return isWithin(sample.Time, kLongestRide) && isWithin(sample.PosX, kWidestRoad) &&
               isWithin(sample.PosZ, kLongestRoad) && isWithin(sample.RotationX, 1.f) &&
               isWithin(sample.Score, kHighestScore);
    };
    // An empty list passes, so a run without samples or events counts as sane.
    return std::ranges::all_of(positions, isSaneSample) &&
           std::ranges::all_of(events,
                               [](const IngameData& event) { return isWithin(event.Time, kLongestRide); });
}

}  // namespace brakmoor
