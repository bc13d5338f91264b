#pragma once

#include <string>
#include <string_view>

/// Digests and secrets, all as lower-case hexadecimal text.
namespace Stonefray::Crypto {

/// For telling files apart, never for secrets.
std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);
/// Unguessable, unlike the engine's seeded generator.
std::string RandomHex(int digits);
/// Takes the same time wherever the two differ.
bool SecretsEqual(std::string_view a, std::string_view b);

} // namespace Stonefray::Crypto
