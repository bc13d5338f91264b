#pragma once

#include <cstddef>
#include <string_view>

/// What the game and the server must spell alike. docs/protocol.md describes the exchanges.
namespace Stonefray::Protocol {

/// Names the project to the backend and to the analytics endpoint. It is no secret.
constexpr std::string_view DefaultApiKey = "stonefray";
constexpr size_t MaxMessageBytes = 512 << 10;

constexpr std::string_view RemoteConfigPath = "/config";
constexpr std::string_view AnalyticsPath = "/api/analytic/v2/event";

/// The error code of a refusal that the player should read, and after which the session goes on.
constexpr int SoftErrorCode = 8007;

constexpr std::string_view MatchFoundMessage = ".MatchFoundMessage";
constexpr std::string_view MatchNotFoundMessage = ".MatchNotFoundMessage";
constexpr std::string_view SessionTerminatedMessage = ".SessionTerminatedMessage";

} // namespace Stonefray::Protocol
