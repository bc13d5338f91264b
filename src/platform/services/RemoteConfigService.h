#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "platform/WebRequest.h"
#include "platform/services/OutsideService.h"

namespace Stonefray {

/// Values that the operators can change without a new build. On a desktop they come from our own server.
class RemoteConfigService : public OutsideService<RemoteConfigService> {
public:
    enum class FetchStatus { Pending, Success, Error, Throttled, Invalid };

    struct FetchInfo {
        FetchStatus Status = FetchStatus::Pending;
        DateTime ThrottledEndTime;
    };

    /// Values up to `cacheAge` old will do. Our server is cheap to ask, so it is always asked: that way the end of
    /// maintenance is seen at the player's next try.
    virtual void Fetch(TimeSpan cacheAge);
    /// The outcome of the oldest fetch, once, when it has finished.
    virtual std::optional<FetchInfo> TakeFinishedFetch();
    /// Fetched values are not seen until this is called, so they never change in mid-frame.
    void ActivateFetched() { m_Active = m_Fetched; }

    /// As text, whatever its type; none for a key that the service has not given.
    std::optional<std::string> GetValue(std::string_view key) const;

protected:
    /// Takes the values from the server's reply into m_Fetched, unless the reply is refused.
    FetchStatus ReadValues(std::string_view body);

    OrderedMap<std::string, std::string> m_Fetched;

private:
    FetchStatus Read(const WebRequest& reply);

    OrderedMap<std::string, std::string> m_Active;
    std::vector<WebRequest> m_Fetches;
};

} // namespace Stonefray
