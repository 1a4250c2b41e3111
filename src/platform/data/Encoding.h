// Base64, hexadecimal, MD5, gzip and zlib over strings of bytes.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace brakmoor {

inline constexpr std::size_t kLargestUnpackedSize = 8u << 20;

std::string encodeBase64(std::string_view bytes);
/// White space is skipped; nothing for any other fault.
std::optional<std::string> decodeBase64(std::string_view text);
/// Two lower-case digits for each byte.
std::string encodeHex(std::string_view bytes);
/// 32 lower-case hexadecimal digits. For telling things apart, not for keeping them secret.
std::string md5(std::string_view bytes);

/// UTF-8 to UTF-16 code units, low byte first and without a byte-order mark, and back. Nothing for a text
/// that is not well formed.
std::optional<std::string> encodeUtf16(std::string_view text);
std::optional<std::string> decodeUtf16(std::string_view bytes);

std::string gzip(std::string_view bytes);
/// Nothing when the stream is corrupt, cut short or unpacks to more than the limit.
std::optional<std::string> gunzip(std::string_view packed, std::size_t limit = kLargestUnpackedSize);

/// zlib's quickest deflating, for bytes that the process keeps a while and inflates into room of a known
/// size.
std::string deflateQuickly(std::string_view bytes);
/// Whether the deflated bytes filled `into` exactly.
bool inflateInto(std::string_view packed, std::span<unsigned char> into);

// For C libraries that want unsigned bytes.
inline const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
inline unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace brakmoor
