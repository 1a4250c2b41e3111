/*
 * Turns strings of bytes into other encodings and back by way of iconv, libsodium, OpenSSL and
 * zlib. The usual path is to make room for the longest possible result, let the library write into
 * it and cut the string to what was written; gunzip cannot know its length beforehand and grows in
 * steps. Malformed input gives an empty optional, or false from inflateInto.
 */
#include "platform/data/Encoding.h"

#include <stdexcept>

#define ZLIB_CONST
#include <iconv.h>
#include <openssl/evp.h>
#include <sodium.h>
#include <zlib.h>

namespace brakmoor {
namespace {

constexpr int kBase64Variant = sodium_base64_VARIANT_ORIGINAL;
/// zlib's way to ask for the gzip wrapper.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
// The step by which gunzip grows its output, and so the furthest that it can run past its limit.
constexpr std::size_t kChunkSize = 4096;

/// Between UTF-8 and UTF-16, where no text more than doubles in length.
std::optional<std::string> recode(std::string source, const char* from, const char* to) {
    const iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    // The letter "A" grows from one byte to two on the way to UTF-16; a euro sign grows from two
    // bytes to three on the way back.
    std::string result(source.size() * 2, '\0');
    char* reading = source.data();
    char* writing = result.data();
    std::size_t unread = source.size();
    std::size_t room = result.size();
    iconv(converter, &reading, &unread, &writing, &room);
    iconv_close(converter);
    // iconv stops at the first malformed or incomplete letter and leaves it unread, so this finds
    // both faults.
    if (unread > 0) return std::nullopt;
    result.resize(result.size() - room);
    return result;
}

}  // namespace

std::string encodeBase64(std::string_view bytes) {
    // The length counts a closing zero, which pop_back removes: 3 bytes ask for 5 and leave 4
    // characters.
    std::string text(sodium_base64_encoded_len(bytes.size(), kBase64Variant), '\0');
    sodium_bin2base64(text.data(), text.size(), bytesOf(bytes), bytes.size(), kBase64Variant);
    text.pop_back();
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    std::size_t size = 0;
    // With no pointer for where reading ended, libsodium fails on text it could not read to the
    // end. Empty text skips the call and decodes to no bytes.
    if (!text.empty() && sodium_base642bin(bytesOf(bytes), bytes.size(), text.data(), text.size(), " \t\r\n",
                                           &size, nullptr, kBase64Variant) != 0) {
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

std::string encodeHex(std::string_view bytes) {
    std::string text(bytes.size() * 2 + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), bytesOf(bytes), bytes.size());
    text.pop_back();
    return text;
}

std::string md5(std::string_view bytes) {
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), bytesOf(digest), &size, EVP_md5(), nullptr)) {
        throw std::runtime_error("The system does not offer MD5.");
    }
    return encodeHex(digest.substr(0, size));
}

std::optional<std::string> encodeUtf16(std::string_view text) {
    return recode(std::string(text), "UTF-8", "UTF-16LE");
}

std::optional<std::string> decodeUtf16(std::string_view bytes) {
    return recode(std::string(bytes), "UTF-16LE", "UTF-8");
}

std::string gzip(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, MAX_MEM_LEVEL,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    // With room for the bound, one call with Z_FINISH writes the whole stream.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = bytesOf(bytes);
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = bytesOf(packed);
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

std::optional<std::string> gunzip(std::string_view packed, std::size_t limit) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) return std::nullopt;
    stream.next_in = bytesOf(packed);
    stream.avail_in = static_cast<uInt>(packed.size());

    std::string bytes;
    int result = Z_OK;
    // Input that is cut short ends the loop too: once inflate can make no progress it returns
    // Z_BUF_ERROR. At exactly the limit the loop goes round again, so that a stream of just that
    // size can reach its end.
    while (result == Z_OK && stream.total_out <= limit) {
        bytes.resize(stream.total_out + kChunkSize);
        // Growing the string may move it, so the place to write is worked out anew each round.
        stream.next_out = bytesOf(bytes) + stream.total_out;
        stream.avail_out = kChunkSize;
        result = inflate(&stream, Z_NO_FLUSH);
    }
    bytes.resize(stream.total_out);
    inflateEnd(&stream);
    if (result != Z_STREAM_END || bytes.size() > limit) return std::nullopt;
    return bytes;
}

std::string deflateQuickly(std::string_view bytes) {
    // Goes in as the room there is and comes back as the length used.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    if (compress2(bytesOf(packed), &size, bytesOf(bytes), bytes.size(), Z_BEST_SPEED) != Z_OK) {
        throw std::bad_alloc();
    }
    packed.resize(size);
    // Kept a while: the room for the worst case goes.
    packed.shrink_to_fit();
    return packed;
}

bool inflateInto(std::string_view packed, std::span<unsigned char> into) {
    uLongf size = into.size();
    // Too long a result fails in zlib, but a short one succeeds, hence the comparison. On false,
    // `into` may already be partly overwritten.
    return uncompress(into.data(), &size, bytesOf(packed), packed.size()) == Z_OK && size == into.size();
}

}  // namespace brakmoor
