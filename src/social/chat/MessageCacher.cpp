/*
 * Keeps a chat room's recent messages in memory and in its file, and tracks which indexes inside
 * the window lack content. After SetRoomId, Load checks the file as a whole and rebuilds the list
 * of missing indexes. InsertMessage then goes by index: a newer message advances the ring, past
 * new gaps if need be, and an older one fills its slot. An empty slot's index is counted back from
 * the newest entry, which therefore has to hold a message. Changes set a dirty mark, without which
 * Save writes nothing.
 */
#include "social/chat/MessageCacher.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/JsonLimits.h"

#include <algorithm>

namespace Stonefray {
namespace {

constexpr size_t MaxRoomIdLength = 64;

/// Lines end with any line break, and the last one needs none.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    // A CRLF pair counts as one break, and a final break adds no further line, so an empty slot
    // stays at exactly two lines.
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

/// A message's payload is an object of a few texts and figures; the file may hold a hundred of them.
bool IsPayload(std::string_view text) {
    constexpr JsonLimits Limits{.bytes = 64 << 10, .depth = 16, .keys = 256, .values = 4096};
    try {
        return ReadJson(text, Limits).is_object();
    } catch (const JsonRefused&) {
        return false;
    }
}

std::int64_t NowMs() {
    return DateTime::UtcNow().ToUnixSeconds() * 1000;
}

} // namespace

bool MessageCacher::IsPlainFileName(std::string_view name) {
    return !name.empty() && name.size() <= MaxRoomIdLength && std::ranges::all_of(name, [](char character) {
        return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
               (character >= '0' && character <= '9') || character == '-' || character == '_';
    });
}

// Drops what the old room held in memory, so Save has to come before a change of room. The new
// room stays empty until Load or new messages fill it.
void MessageCacher::SetRoomId(const std::string& roomId) {
    if (!roomId.empty() && !IsPlainFileName(roomId))
        Log::Warning("Chat room id {} is not a plain name; the chat is not cached", Json(roomId).dump());
    m_RoomId = roomId;
    Clear();
}

bool MessageCacher::KeepsFile() const {
    return IsPlainFileName(m_RoomId);
}

std::filesystem::path MessageCacher::FolderPath() const {
    return DataFolders::Persistent() / CacheFileDir;
}

// Leaves the dirty mark alone, since InsertMessage clears the window in the middle of a change
// that still has to be saved.
void MessageCacher::Clear() {
    m_Entries.clear();
    m_RingPosition = -1;
    m_Missing.clear();
}

MessageCacher::LoadResult MessageCacher::Load() {
    if (m_RoomId.empty())
        return LoadResult::NoRoom;
    Clear();
    m_Dirty = false;
    if (!KeepsFile())
        return LoadResult::Loaded;
    const std::filesystem::path path = FolderPath() / m_RoomId;
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return LoadResult::Loaded;

    const std::optional<std::string> text = Files::Read(path);
    auto slots = text ? ReadFile(*text) : std::nullopt;
    if (!slots) {
        Log::Error("Chat cache corrupt, a cache update should be requested");
        DeleteCache(m_RoomId);
        return LoadResult::Corrupt;
    }
    if (slots->size() > MaxCacheSize)
        slots->erase(slots->begin(), slots->end() - MaxCacheSize);
    m_Entries = std::move(*slots);
    m_RingPosition = static_cast<int>(m_Entries.size()) - 1;
    const int newest = LastKnownIndex();
    // An empty slot gets its index from its distance to the newest: with three slots and newest
    // index 41, position 0 stands for 41 - (2 - 0) = 39. Culling changes the content, which then
    // has to be saved.
    for (size_t position = 0; position < m_Entries.size(); ++position) {
        std::optional<ChatData>& slot = m_Entries[position];
        if (!slot)
            AddMissing(newest - (m_RingPosition - static_cast<int>(position)));
        else if (CullIfExpired(*slot))
            m_Dirty = true;
    }
    return LoadResult::Loaded;
}

/// None for a file that does not hold a window: an odd line count, metadata that does not read, a payload that is
/// not an object, indexes that are not consecutive, or an empty newest slot.
std::optional<std::vector<std::optional<ChatData>>> MessageCacher::ReadFile(const std::string& text) const {
    const std::vector<std::string_view> lines = SplitLines(text);
    if (lines.size() % 2 != 0)
        return std::nullopt;
    std::vector<std::optional<ChatData>> slots;
    for (size_t line = 0; line < lines.size(); line += 2) {
        if (lines[line].empty() && lines[line + 1].empty()) {
            slots.emplace_back();
            continue;
        }
        const std::optional<ChatMetadata> metadata = ChatMetadata::FromJson(lines[line]);
        if (!metadata || !IsPayload(lines[line + 1]))
            return std::nullopt;
        slots.emplace_back(ChatData{*metadata, std::string(lines[line + 1])});
    }
    if (!slots.empty() && !slots.back())
        return std::nullopt;
    const int newest = slots.empty() ? 0 : slots.back()->metadata.index;
    // With newest index 41 in three slots, position 1 must hold 40. A repeated or skipped index
    // would make later lookups by distance hit the wrong slot.
    for (size_t position = 0; position < slots.size(); ++position)
        if (slots[position] &&
            slots[position]->metadata.index != newest - static_cast<int>(slots.size() - 1 - position))
            return std::nullopt;
    return slots;
}

bool MessageCacher::Save() {
    if (!m_Dirty || !KeepsFile())
        return true;
    const std::filesystem::path path = FolderPath() / m_RoomId;
    Log::Info("ChatFile Cacher saving to {}", path.string());
    std::string text;
    const int count = static_cast<int>(m_Entries.size());
    // A full ring has its oldest entry just after the newest: with the ring position at 5, writing
    // starts at 6.
    const int start = count < MaxCacheSize ? 0 : (m_RingPosition + 1) % MaxCacheSize;
    for (int step = 0; step < count; ++step) {
        std::optional<ChatData>& slot = m_Entries[(start + step) % MaxCacheSize];
        if (slot)
            CullIfExpired(*slot);
        // A message that cannot be written is kept as a gap, which the chat asks the backend to fill.
        const std::optional<std::string> metadata = slot ? slot->metadata.ToJson() : std::nullopt;
        if (!metadata) {
            text += "\n\n";
            continue;
        }
        text += *metadata + "\n";
        // A payload is kept as it came, unless a line break in it would break the file.
        text += (slot->payload.find_first_of("\r\n") == std::string::npos ? slot->payload
                                                                          : Json::parse(slot->payload).dump()) +
                "\n";
    }
    try {
        // The dirty mark goes only after a successful write, so the next call tries a failed save
        // again.
        Files::Write(path, text);
    } catch (const std::exception& fault) {
        Log::Error("ChatFile Cacher could not save {}: {}", path.string(), fault.what());
        return false;
    }
    m_Dirty = false;
    return true;
}

bool MessageCacher::DeleteCache(const std::string& roomId) {
    if (!IsPlainFileName(roomId))
        return false;
    std::error_code error;
    return std::filesystem::remove(FolderPath() / roomId, error);
}

// Null also when the newest slot is empty, as it is for a moment while InsertMessage adds gaps.
const ChatData* MessageCacher::LastData() const {
    return m_Entries.empty() || !m_Entries[m_RingPosition] ? nullptr : &*m_Entries[m_RingPosition];
}

int MessageCacher::LastKnownIndex() const {
    const ChatData* last = LastData();
    return last ? last->metadata.index : -1;
}

std::vector<const std::optional<ChatData>*> MessageCacher::InIndexOrder() const {
    std::vector<const std::optional<ChatData>*> slots;
    const int count = static_cast<int>(m_Entries.size());
    const int start = count < MaxCacheSize ? 0 : (m_RingPosition + 1) % MaxCacheSize;
    for (int step = 0; step < count; ++step)
        slots.push_back(&m_Entries[(start + step) % MaxCacheSize]);
    return slots;
}

void MessageCacher::InsertMessage(const ChatData& data) {
    m_Dirty = true;
    const int index = data.metadata.index;
    // Read before the gaps go in: they leave the newest slot empty, and LastKnownIndex gives -1
    // until the message itself is added.
    const int last = LastKnownIndex();
    if (!m_Entries.empty() && index <= last)
        return PlaceOlder(data);
    // After 40, index 43 adds gaps 41 and 42. Index 500 clears the window and adds 401 to 499,
    // which leaves the hundredth slot for the message. An empty cache gets no gaps: its first
    // message starts the window at any index.
    if (last != -1 && index > last + 1) {
        // Only the slots that stay inside the window are worth making.
        if (index - last >= MaxCacheSize)
            Clear();
        for (int gap = std::max(last + 1, index - (MaxCacheSize - 1)); gap < index; ++gap) {
            Advance(std::nullopt);
            AddMissing(gap);
        }
    }
    Advance(data);
    // Indexes that slid out of the window are no longer missing: with newest 500 it starts at 401,
    // so those up to 400 go.
    const int oldest = LastKnownIndex() - MaxCacheSize;
    std::erase_if(m_Missing, [&](int missing) { return missing <= oldest; });
}

bool MessageCacher::HasNewerVersion(const ChatData& data) const {
    const int index = data.metadata.index, newest = LastKnownIndex();
    if (m_Entries.empty() || index > newest || index <= newest - static_cast<int>(m_Entries.size()))
        return false;
    // With the ring position at 5 and newest 200, index 190 gives 5 - 10 = -5, and so position 95.
    // Only a full ring wraps, as a smaller one still starts at position 0.
    int position = m_RingPosition - (newest - index);
    if (position < 0)
        position += MaxCacheSize;
    const std::optional<ChatData>& slot = m_Entries[position];
    // An equal timestamp is not newer, so a repeated copy still replaces the cached one.
    return slot && slot->metadata.index == index && slot->metadata.ts > data.metadata.ts;
}

void MessageCacher::Advance(std::optional<ChatData> slot) {
    if (static_cast<int>(m_Entries.size()) < MaxCacheSize) {
        m_Entries.push_back(std::move(slot));
        m_RingPosition = static_cast<int>(m_Entries.size()) - 1;
    } else {
        m_RingPosition = (m_RingPosition + 1) % MaxCacheSize;
        m_Entries[m_RingPosition] = std::move(slot);
    }
}

void MessageCacher::PlaceOlder(const ChatData& data) {
    const int index = data.metadata.index;
    const int newest = LastKnownIndex();
    if (index <= newest - MaxCacheSize)
        return RemoveMissing(index);
    // Padding at the front works because a window that is not full is still in index order. From a
    // lone entry 50, index 47 adds slots for 49, 48 and 47; the first two become missing, and 47
    // is filled below.
    while (static_cast<int>(m_Entries.size()) <= newest - index && static_cast<int>(m_Entries.size()) < MaxCacheSize) {
        const int padded = newest - static_cast<int>(m_Entries.size());
        m_Entries.insert(m_Entries.begin(), std::nullopt);
        ++m_RingPosition;
        if (padded != index)
            AddMissing(padded);
    }
    int position = m_RingPosition - (newest - index);
    if (position < 0)
        position += MaxCacheSize;
    // A version that arrives late must not bring back what a newer one changed or deleted.
    if (HasNewerVersion(data))
        return;
    RemoveMissing(index);
    m_Entries[position] = data;
}

void MessageCacher::AddMissing(int index) {
    const auto at = std::ranges::lower_bound(m_Missing, index);
    if (at == m_Missing.end() || *at != index)
        m_Missing.insert(at, index);
}

void MessageCacher::RemoveMissing(int index) {
    std::erase(m_Missing, index);
}

bool MessageCacher::CullIfExpired(ChatData& data) {
    // Compared in whole seconds: an expiry of 5,400 ms still holds during second 5 and has passed
    // at second 6. Index and timestamp stay, so the message keeps its place and version.
    if (NowMs() / 1000 <= data.metadata.expiry / 1000)
        return false;
    data.metadata.type = "deleted";
    data.payload = "{}";
    return true;
}

// On phones a paused app can be ended without further notice, so changes are written now.
void MessageCacher::OnApplicationPause(bool paused) {
    if (paused)
        Save();
}

} // namespace Stonefray
