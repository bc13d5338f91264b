#pragma once

// Digests, encodings and secure random values. Any thread may use them.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Stonefray::Crypto {

/// Digests are lower-case hexadecimal. MD5 only tells files apart; it protects nothing.
std::string Md5Hex(std::string_view data);
std::string Sha256Hex(std::string_view data);
std::string HmacSha256Hex(const std::string& key, std::string_view data);
/// The IEEE polynomial.
std::uint32_t Crc32(std::span<const std::uint8_t> data);

std::string Base64Encode(std::string_view data);
std::optional<std::string> Base64Decode(std::string_view text);

/// `byteCount` bytes from the system's secure generator, as twice as many hexadecimal digits.
std::string RandomHex(size_t byteCount);
/// A random GUID: 8-4-4-4-12 lower-case hexadecimal digits.
std::string NewGuid();
/// Takes as long wherever the two differ, so that timing gives no secret away.
bool SecretsEqual(std::string_view a, std::string_view b);

} // namespace Stonefray::Crypto
