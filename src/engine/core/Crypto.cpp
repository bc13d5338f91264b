/*
 * Wraps OpenSSL and zlib in functions that take and return standard strings and numbers. The
 * digests and random values pass through a byte buffer and leave as hexadecimal. A failing digest
 * or random generator throws, while malformed Base64 gives an empty optional.
 */
#include "engine/core/Crypto.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <zlib.h>

#include <stdexcept>
#include <vector>

namespace Stonefray::Crypto {
namespace {

using Bytes = std::vector<unsigned char>;

std::string Hex(const Bytes& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

const unsigned char* BytesOf(std::string_view data) {
    return reinterpret_cast<const unsigned char*>(data.data());
}

std::string DigestHex(std::string_view data, const EVP_MD* algorithm) {
    Bytes digest(EVP_MD_get_size(algorithm));
    if (!EVP_Digest(data.data(), data.size(), digest.data(), nullptr, algorithm, nullptr))
        throw std::runtime_error("The digest is not available");
    return Hex(digest);
}

// RAND_bytes reports success only with 1. Throwing on anything else keeps a buffer of zeros from
// passing as random.
Bytes RandomBytes(size_t count) {
    Bytes bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1)
        throw std::runtime_error("The secure random generator is not available");
    return bytes;
}

} // namespace

std::string Md5Hex(std::string_view data) {
    return DigestHex(data, EVP_md5());
}

std::string Sha256Hex(std::string_view data) {
    return DigestHex(data, EVP_sha256());
}

std::string HmacSha256Hex(const std::string& key, std::string_view data) {
    Bytes digest(EVP_MD_get_size(EVP_sha256()));
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), BytesOf(data), data.size(), digest.data(),
              nullptr))
        throw std::runtime_error("The digest is not available");
    return Hex(digest);
}

std::uint32_t Crc32(std::span<const std::uint8_t> data) {
    return static_cast<std::uint32_t>(crc32_z(0, data.data(), data.size()));
}

std::string Base64Encode(std::string_view data) {
    // Every started group of 3 bytes takes 4 characters, and EVP_EncodeBlock adds a terminating
    // zero: 4 bytes need 2 * 4 + 1 = 9. The returned length leaves that zero out.
    Bytes text((data.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), BytesOf(data), static_cast<int>(data.size()));
    return {text.begin(), text.begin() + length};
}

std::optional<std::string> Base64Decode(std::string_view text) {
    constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Everything from the first character outside the alphabet on must be "", "=" or "==". This
    // refuses "ab=c" and also white space, which EVP_DecodeBlock would skip at the ends.
    const std::string_view padding = text.substr(std::min(text.find_first_not_of(Alphabet), text.size()));
    if (text.size() % 4 != 0 || !std::string_view("==").starts_with(padding))
        return std::nullopt;
    if (text.empty())
        return "";
    Bytes data(text.size() / 4 * 3);
    if (EVP_DecodeBlock(data.data(), BytesOf(text), static_cast<int>(text.size())) < 0)
        return std::nullopt;
    // EVP_DecodeBlock decodes padding as zero bytes, which are cut off here: 8 characters ending
    // in "==" make 6 bytes, of which 4 are kept.
    return std::string(data.begin(), data.end() - std::ssize(padding));
}

std::string RandomHex(size_t byteCount) {
    return Hex(RandomBytes(byteCount));
}

std::string NewGuid() {
    Bytes bytes = RandomBytes(16);
    bytes[6] = (bytes[6] & 0x0F) | 0x40; // Version 4.
    bytes[8] = (bytes[8] & 0x3F) | 0x80; // The standard variant.
    std::string text = Hex(bytes);
    // The positions count the dashes already inserted, so they must go in ascending order.
    for (const size_t dash : {8, 13, 18, 23})
        text.insert(dash, "-");
    return text;
}

// The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both.
bool SecretsEqual(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace Stonefray::Crypto
