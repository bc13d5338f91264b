/*
 * Holds the settings as one JSON object in memory, loaded on first use, and writes the whole
 * object out after a change. The typed getters read through Get and the setters write through Set,
 * and both reach the data through Loaded. The cache belongs to one thread, so a change is not seen
 * by another thread that has already loaded its own.
 */
#include "engine/core/Preferences.h"

#include "engine/core/Files.h"
#include "engine/core/JsonLimits.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace Stonefray::Preferences {
namespace {

namespace fs = std::filesystem;

struct Store {
    fs::path path;
    Json values = Json::object();
    /// False while a file that we could neither read nor move is in the way.
    bool writable = true;
};

thread_local std::optional<Store> s_Store;

bool SetAside(const fs::path& path, std::string_view reason) {
    try {
        const fs::path aside = Files::SetAside(path);
        Log::Error("The preferences in {} are damaged ({}); they were moved to {}", path.string(), reason,
                   aside.string());
        return true;
    } catch (const fs::filesystem_error& error) {
        Log::Error("The preferences in {} are damaged ({}) and cannot be moved; changes will not be saved",
                   path.string(), reason);
        return false;
    }
}

/// The stored values, or why they cannot be used.
Json ReadValues(const fs::path& path) {
    const std::optional<std::string> text = Files::Read(path);
    if (!text)
        throw JsonRefused("the file cannot be read");
    Json values = ReadJson(*text);
    if (!values.is_object())
        throw JsonRefused("not an object");
    return values;
}

Store& Loaded() {
    if (s_Store)
        return *s_Store;
    Store& store = s_Store.emplace(Store{DataFolders::Persistent() / "preferences.json"});
    // symlink_status looks at the link itself, so a link whose target is gone counts as a file in
    // the way, not as no file.
    if (std::error_code ignored; !fs::exists(fs::symlink_status(store.path, ignored)))
        return store;
    try {
        store.values = ReadValues(store.path);
    } catch (const JsonRefused& refusal) {
        store.writable = SetAside(store.path, refusal.what());
    }
    return store;
}

void Save() {
    const Store& store = Loaded();
    // While the old file is stuck in place, changes live in memory only. The replace handler
    // writes invalid UTF-8 as replacement characters, where dump would throw by default.
    if (store.writable)
        Guarded([&] { Files::Write(store.path, store.values.dump(1, ' ', false, Json::error_handler_t::replace)); });
}

Json Get(std::string_view key) {
    return Loaded().values.value(std::string(key), Json());
}

void Set(std::string_view key, Json value) {
    Json& stored = Loaded().values[std::string(key)];
    // JSON numbers compare by value, so 1 == 1.0. Without the second test, SetFloat(key, 1) over a
    // stored integer 1 would change nothing, and GetFloat would go on giving its fallback.
    if (stored == value && stored.is_number_float() == value.is_number_float())
        return;
    stored = std::move(value);
    Save();
}

} // namespace

bool HasKey(std::string_view key) {
    return !Get(key).is_null();
}

int GetInt(std::string_view key, int fallback) {
    const Json value = Get(key);
    return value.is_number_integer() ? value.get<int>() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Json value = Get(key);
    // A 1 typed into the file is an integer and gives the fallback; 1.0 is read.
    return value.is_number_float() ? value.get<float>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json value = Get(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void DeleteKey(std::string_view key) {
    if (Loaded().values.erase(std::string(key)) != 0)
        Save();
}

void DeleteAll() {
    Loaded().values = Json::object();
    Save();
}

void Reload() {
    // This drops `writable` too, so the next use tries again a file that could not be moved.
    s_Store.reset();
}

} // namespace Stonefray::Preferences
