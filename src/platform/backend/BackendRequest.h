#pragma once

#include "engine/core/Event.h"
#include "platform/backend/BackendMessage.h"

#include <chrono>

namespace Stonefray {

using ResponseCallback = Callback<const BackendResponse&>;

/// A request of a named class, with its attributes. docs/protocol.md lists the classes.
///
///     BackendRequest::LogEvent("OpenSlotChest").Set("SlotIndex", slot).Send({this, &ChestPopup::OnOpened});
class BackendRequest {
public:
    static constexpr std::chrono::milliseconds DefaultResponseLimit{10000};

    /// `requestClass` is a name such as "GetDownloadableRequest".
    explicit BackendRequest(std::string_view requestClass);
    /// One of the game's own events.
    static BackendRequest LogEvent(std::string_view eventKey);

    BackendRequest(const BackendRequest& other);
    BackendRequest& operator=(const BackendRequest& other);
    ~BackendRequest();

    /// Setting an attribute again replaces it.
    BackendRequest& Set(std::string_view attribute, Json value);
    /// Counted in real time, however fast the game's clock runs.
    BackendRequest& SetMaxResponseTimeInMillis(int milliseconds);
    /// A durable request has no limit. It is kept on disk and sent again until the server answers it, even after a
    /// restart, whenever the player who made it is signed in.
    BackendRequest& SetDurable(bool durable);

    /// Sends it over the game's connection. The callback runs once, in a later frame.
    void Send(ResponseCallback onResponse = {}) const;

    const Json& Body() const { return *m_Body; }
    std::chrono::milliseconds ResponseLimit() const { return m_ResponseLimit; }
    bool IsDurable() const { return m_Durable; }

private:
    std::unique_ptr<Json> m_Body;
    std::chrono::milliseconds m_ResponseLimit = DefaultResponseLimit;
    bool m_Durable = false;
};

} // namespace Stonefray
