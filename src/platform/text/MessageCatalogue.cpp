/*
 * Walks the two parallel tables of a catalogue, one of originals and one of translations, and
 * pairs their texts by index; each read passes one bounds check, so a truncated file ends in
 * LoadError.
 */
#include "platform/text/MessageCatalogue.h"

#include <cstdint>
#include <cstring>

#include "platform/base/Assets.h"

namespace brakmoor {

MessageCatalogue readMessageCatalogue(std::string_view bytes) {
    constexpr std::uint32_t kMagic = 0x950412de;
    constexpr std::size_t kCountAt = 8;
    constexpr std::size_t kOriginalsAt = 12;
    constexpr std::size_t kTranslationsAt = 16;

    const auto piece = [&](std::size_t offset, std::size_t length) {
        if (offset + length > bytes.size()) throw LoadError("a message catalogue is cut short");
        return bytes.substr(offset, length);
    };
    const auto number = [&](std::size_t offset) {
        std::uint32_t value = 0;
        // Copied out because the offset need not be aligned; the bytes are taken in the machine's
        // own order.
        std::memcpy(&value, piece(offset, sizeof value).data(), sizeof value);
        return value;
    };
    // A table holds the length and the offset of each text.
    const auto text = [&](std::size_t tableAt, std::size_t index) {
        // With a table at 28, entry 2 begins at 28 + 2 * 8 = 44: its length is at 44, its offset
        // at 48.
        const std::size_t entry = number(tableAt) + index * 8;
        return piece(number(entry + 4), number(entry));
    };

    if (number(0) != kMagic) throw LoadError("a message catalogue has an unknown format");
    MessageCatalogue catalogue;
    for (std::size_t index = 0; index < number(kCountAt); ++index) {
        catalogue.emplace(text(kOriginalsAt, index), text(kTranslationsAt, index));
    }
    return catalogue;
}

}  // namespace brakmoor
