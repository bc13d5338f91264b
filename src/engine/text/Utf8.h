#pragma once

#include <string>
#include <string_view>

/// Text is UTF-8 everywhere. Limits that a player sees count characters (code points), never bytes.
namespace Stonefray::Utf8 {

/// Each malformed byte becomes the replacement character.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

int Length(std::string_view text);
/// The first `count` characters, or all of a shorter text.
std::string Prefix(std::string_view text, int count);

} // namespace Stonefray::Utf8
