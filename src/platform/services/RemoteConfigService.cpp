/*
 * Fetches settings over HTTP and keeps them as text by key. Fetch queues a request,
 * TakeFinishedFetch reads the oldest reply into m_Fetched, and GetValue sees those values only
 * once ActivateFetched has copied them to m_Active.
 */
#include "platform/services/RemoteConfigService.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "platform/ServerAddress.h"
#include "platform/backend/Protocol.h"

#include <nlohmann/json.hpp>

namespace Stonefray {

void RemoteConfigService::Fetch(TimeSpan cacheAge) {
    const std::optional<ServerAddress>& server = ServerAddress::Current();
    m_Fetches.push_back(WebRequest::Get(server ? server->HttpUrl(Protocol::RemoteConfigPath) : ""));
}

std::optional<RemoteConfigService::FetchInfo> RemoteConfigService::TakeFinishedFetch() {
    // Only the front is examined, so a later request that finishes first waits its turn and
    // outcomes keep the order of the calls.
    if (m_Fetches.empty() || !m_Fetches.front().IsDone())
        return {};
    const FetchStatus status = Read(m_Fetches.front());
    m_Fetches.erase(m_Fetches.begin());
    return FetchInfo{status};
}

std::optional<std::string> RemoteConfigService::GetValue(std::string_view key) const {
    const std::string* value = m_Active.Find(key);
    return value ? std::optional(*value) : std::nullopt;
}

RemoteConfigService::FetchStatus RemoteConfigService::Read(const WebRequest& reply) {
    return reply.Error().empty() ? ReadValues(reply.Body()) : FetchStatus::Error;
}

RemoteConfigService::FetchStatus RemoteConfigService::ReadValues(std::string_view body) {
    Json values;
    try {
        // Parsed before m_Fetched is cleared, so a refused reply leaves the earlier values in
        // place.
        values = Protocol::Read(body);
    } catch (const JsonRefused& refusal) {
        Log::Error("Refused the remote configuration: {}", refusal.what());
        return FetchStatus::Invalid;
    }
    m_Fetched.clear();
    // A string is stored without its quotes, other values as their JSON text: the array [1,2]
    // becomes the text "[1,2]".
    for (const auto& [key, value] : values.items())
        m_Fetched.Set(key, value.is_string() ? value.get<std::string>() : value.dump());
    return FetchStatus::Success;
}

} // namespace Stonefray
