// Enciphers short secrets with a key file that only the user's account can read, so that a copy of the
// preference store gives nothing away.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brakmoor {

/// Printable text. Makes the folder's key on first use; nothing when that fails.
std::optional<std::string> sealSecret(const std::string& folder, std::string_view secret);
/// Nothing when the text was altered or sealed with another key.
std::optional<std::string> unsealSecret(const std::string& folder, std::string_view sealed);

/// Unpredictable, unlike rng(); as lower-case hexadecimal digits, two for each byte.
std::string randomHex(std::size_t byteCount);

}  // namespace brakmoor
