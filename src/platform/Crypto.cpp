/*
 * Wraps OpenSSL's digests, HMAC and random bytes. The functions that produce text all end in Hex,
 * which turns the binary result into digits. A failure in OpenSSL becomes an exception rather than
 * an empty string.
 */
#include "platform/Crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

namespace Stonefray::Crypto {
namespace {

using DigestBuffer = std::array<unsigned char, EVP_MAX_MD_SIZE>;

// Two digits for each byte, with the leading zero kept: the bytes 10 and 255 give 0aff.
std::string Hex(std::span<const unsigned char> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Digest(const EVP_MD* algorithm, std::string_view bytes) {
    DigestBuffer digest;
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, algorithm, nullptr))
        throw std::runtime_error("The digest is not available");
    // The buffer has room for the longest digest, but only the first size bytes were written: 16
    // for MD5, 32 for SHA-256.
    return Hex({digest.data(), size});
}

} // namespace

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}

std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    DigestBuffer digest;
    unsigned size = 0;
    if (!HMAC(EVP_sha256(), key.empty() ? "" : key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data(), &size))
        throw std::runtime_error("The digest is not available");
    return Hex({digest.data(), size});
}

std::string RandomHex(int digits) {
    // Rounds up for an odd count: 5 digits take 3 bytes, which give 6 digits, and the last is cut
    // off.
    std::vector<unsigned char> bytes((digits + 1) / 2);
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("The system has no randomness to give");
    return Hex(bytes).substr(0, digits);
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    // The lengths are compared first because CRYPTO_memcmp reads a.size() bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace Stonefray::Crypto
