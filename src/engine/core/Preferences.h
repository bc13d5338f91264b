#pragma once

#include <string>
#include <string_view>

/// Small settings that outlive the process, in preferences.json in the persistent data folder. Every change is
/// written at once. A damaged file is reported and set aside. A key that holds another type reads as absent.
namespace Stonefray::Preferences {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Forgets the cached values; the next use reads the file again.
void Reload();

} // namespace Stonefray::Preferences
