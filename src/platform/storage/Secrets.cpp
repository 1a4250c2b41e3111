/*
 * Seals texts with libsodium's secretbox under a key kept in the folder. A sealed text is the
 * Base64 of the nonce, the authentication tag and the ciphertext, in that order, and unsealing
 * takes the same layout apart. Sealing makes the key file when no usable one is there; unsealing
 * only reads it.
 */
#include "platform/storage/Secrets.h"

#include <stdexcept>

#include <sodium.h>

#include "platform/base/Files.h"
#include "platform/data/Encoding.h"

namespace brakmoor {
namespace {

constexpr std::size_t kNonceSize = crypto_secretbox_NONCEBYTES;
// 24 bytes of nonce and 16 of tag make 40, so a 10-byte secret gives a box of 50.
constexpr std::size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

void startSodium() {
    if (sodium_init() < 0) throw std::runtime_error("The system has no source of random numbers.");
}

std::string randomBytes(std::size_t count) {
    startSodium();
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

std::filesystem::path keyFile(const std::string& folder) {
    return std::filesystem::path(folder) / "player.key";
}

std::optional<std::string> readKey(const std::string& folder) {
    auto key = readFile(keyFile(folder), crypto_secretbox_KEYBYTES);
    return key && key->size() == crypto_secretbox_KEYBYTES ? key : std::nullopt;
}

}  // namespace

std::optional<std::string> sealSecret(const std::string& folder, std::string_view secret) {
    std::optional<std::string> key = readKey(folder);
    if (!key) {
        key = randomBytes(crypto_secretbox_KEYBYTES);
        // Stored before use, so nothing is sealed under a key that could not be written.
        if (!writeFile(keyFile(folder), *key, FileAccess::OwnerOnly)) return std::nullopt;
    }
    std::string box = randomBytes(kNonceSize);
    box.resize(kOverhead + secret.size());
    crypto_secretbox_easy(bytesOf(box) + kNonceSize, bytesOf(secret), secret.size(), bytesOf(box),
                          bytesOf(*key));
    return encodeBase64(box);
}

std::optional<std::string> unsealSecret(const std::string& folder, std::string_view sealed) {
    const std::string box = decodeBase64(sealed).value_or("");
    // A shorter box would make the subtraction below wrap around; exactly 40 bytes is a sealed
    // empty text.
    const std::optional<std::string> key = box.size() >= kOverhead ? readKey(folder) : std::nullopt;
    if (!key) return std::nullopt;
    startSodium();
    std::string secret(box.size() - kOverhead, '\0');
    const int result = crypto_secretbox_open_easy(bytesOf(secret), bytesOf(box) + kNonceSize,
                                                  box.size() - kNonceSize, bytesOf(box), bytesOf(*key));
    // Opening fails when the box was altered or sealed under another key.
    return result == 0 ? std::optional(secret) : std::nullopt;
}

std::string randomHex(std::size_t byteCount) {
    return encodeHex(randomBytes(byteCount));
}

}  // namespace brakmoor
