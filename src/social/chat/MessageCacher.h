#pragma once

// The latest messages of one chat room, kept on the device so that the chat shows at once when it opens and asks the
// backend only for what it lacks: what is newer, and the gaps inside the window.
//
// The window stands for consecutive indexes, newest last. Once it is full it is a ring whose newest entry is at the
// ring position. An empty slot is a message whose index is known but whose content is not; its index is then missing.
//
// A room's file holds two lines a slot, oldest first: the metadata as compact JSON, and the payload as received. An
// empty slot is two empty lines.

#include "data/guild/ChatData.h"
#include "engine/core/GameObject.h"

#include <filesystem>
#include <optional>

namespace Stonefray {

class MessageCacher : public Component {
public:
    static constexpr char CacheFileDir[] = "message-cache";
    static constexpr int MaxCacheSize = 100;

    /// What Load found.
    enum class LoadResult { NoRoom, Loaded, Corrupt };

    /// Any id but the empty one is a room. The id comes from the server, and names the file that is written and
    /// deleted, so only a plain file name gets one: any other room is kept in memory alone.
    void SetRoomId(const std::string& roomId);
    const std::string& RoomId() const { return m_RoomId; }
    /// Whether the room is kept in a file of its own.
    bool KeepsFile() const;
    /// An empty room when there is no file. A corrupt file is deleted, and leaves the room empty.
    LoadResult Load();
    /// Writes only what has changed since the last load or save. False if the file could not be written.
    bool Save();
    bool DeleteCache(const std::string& roomId);

    /// Adds a message, or a newer version of one that is cached. An older version than the cached one is ignored.
    void InsertMessage(const ChatData& data);

    /// Whether the cache holds a later version of that message, which it must then not be replaced by.
    bool HasNewerVersion(const ChatData& data) const;

    /// None when the cache is empty.
    const ChatData* LastData() const;
    int LastKnownIndex() const;
    /// In storage order: oldest first until the window is full.
    const std::vector<std::optional<ChatData>>& GetMessages() const { return m_Entries; }
    /// The slots oldest first, whatever the ring position.
    std::vector<const std::optional<ChatData>*> InIndexOrder() const;
    /// Ascending.
    const std::vector<int>& MissingMessages() const { return m_Missing; }

    /// Turns an expired message into a deleted one. True if it did.
    static bool CullIfExpired(ChatData& data);
    static bool IsPlainFileName(std::string_view name);

    void OnApplicationPause(bool paused) override;

private:
    std::filesystem::path FolderPath() const;
    std::optional<std::vector<std::optional<ChatData>>> ReadFile(const std::string& text) const;
    void Clear();
    void Advance(std::optional<ChatData> slot);
    void PlaceOlder(const ChatData& data);
    void AddMissing(int index);
    void RemoveMissing(int index);

    std::string m_RoomId;
    bool m_Dirty = false;
    std::vector<std::optional<ChatData>> m_Entries;
    int m_RingPosition = -1;
    std::vector<int> m_Missing;

    DESCRIBE(MessageCacher, Component);
};

} // namespace Stonefray
