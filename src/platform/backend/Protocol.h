#pragma once

#include "engine/core/JsonLimits.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// What the game and the server must spell alike. docs/protocol.md describes the exchanges.
namespace Stonefray::Protocol {

/// Names the project to the backend and to the analytics endpoint. It is no secret.
constexpr std::string_view DefaultApiKey = "5701ef7a9c0ffee05701ef7a9c0ffee0";
/// The environment variable from which both ends take their shared secret.
constexpr char ApiSecretVariable[] = "STONEFRAY_API_SECRET";
constexpr size_t MaxMessageBytes = 512 << 10;

constexpr std::string_view RemoteConfigPath = "/config";
constexpr std::string_view AnalyticsPath = "/api/analytic/v2/event";
/// Carries the HMAC-SHA256 of an analytics upload's body under the shared secret, when there is one.
constexpr std::string_view SignatureHeader = "X-Signature";

/// A game gives up a durable request that the server has not answered within this time, and the server remembers
/// the requests that it has carried out for longer, so that a late copy is never carried out again.
constexpr std::int64_t DurableRequestLifetimeSeconds = 30 * 24 * 3600;

/// The error code of a refusal that the player should read, and after which the session goes on.
constexpr int SoftErrorCode = 8007;

constexpr std::string_view MatchFoundMessage = ".MatchFoundMessage";
constexpr std::string_view MatchNotFoundMessage = ".MatchNotFoundMessage";
constexpr std::string_view SessionTerminatedMessage = ".SessionTerminatedMessage";
/// To the opponent of a player who has quit a match between two people: {"matchId"}.
constexpr std::string_view OpponentQuitMessage = ".OpponentQuitMessage";

constexpr std::string_view MessageClasses[] = {MatchFoundMessage,
                                               MatchNotFoundMessage,
                                               SessionTerminatedMessage,
                                               OpponentQuitMessage,
                                               ".ScriptMessage",
                                               ".ScriptMessage_ForceRelogin",
                                               ".ScriptMessage_PushUpdate",
                                               ".ScriptMessage_ConsoleCommand",
                                               ".ScriptMessage_RequestLog",
                                               ".ScriptMessage_FriendStatusChanged",
                                               ".ScriptMessage_FriendRemoved",
                                               ".ScriptMessage_AcceptedFriendRequest",
                                               ".ScriptMessage_friendRequestMessage",
                                               ".ScriptMessage_RejectFriendRequest",
                                               ".ScriptMessage_ChatMessage",
                                               ".ScriptMessage_BulkChatMessage",
                                               ".ScriptMessage_GuildDetailsUpdated",
                                               ".ScriptMessage_InboxMessage",
                                               ".ScriptMessage_GenericPush",
                                               ".ChallengeIssuedMessage",
                                               ".ChallengeAcceptedMessage",
                                               ".ChallengeDeclinedMessage",
                                               ".ChallengeWithdrawnMessage",
                                               ".ChallengeLapsedMessage",
                                               ".ChallengeExpiredMessage",
                                               ".ChallengeDrawnMessage",
                                               ".ChallengeWonMessage",
                                               ".ChallengeStartedMessage"};

/// What one message may hold. With all its keys in one object, a message takes some 20 ms to read.
constexpr JsonLimits MessageLimits{.bytes = 16 << 20, .depth = 24, .keys = 4000, .values = 1'000'000};

/// Reads an object from an untrusted peer. Throws JsonRefused if it is malformed, or so deep or wide that handling it
/// could exhaust the stack or take seconds.
Json Read(std::string_view text, const JsonLimits& limits = MessageLimits);
/// The same, but null for what Read refuses.
Json Decode(std::string_view text, const JsonLimits& limits = MessageLimits);
/// The keys in a text, counted without reading it; none once it goes deeper than the limit.
std::optional<int> CountKeys(std::string_view text, int maxDepth);
std::string Encode(const Json& message);

} // namespace Stonefray::Protocol
