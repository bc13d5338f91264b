#pragma once

// A guild's chat room: consecutive indexes, and a time stamp that grows with every version of a message, so that a
// game keeps whichever version of a message is newest however they arrive.

#include "server/rules/Request.h"

namespace Stonefray::Server::Chat {

/// The message types. Players send only text; the server writes the others.
inline constexpr char TextType[] = "text";
inline constexpr char DeletedType[] = "deleted";
inline constexpr char ActivityType[] = "activity";
inline constexpr char JoinRequestType[] = "join_request";

/// A message lasts this long, and then reads as deleted.
inline constexpr std::int64_t LifetimeMs = 30LL * 24 * 3600 * 1000;

/// The payload of an activity line: a term, and the texts that fill it.
Json Activity(std::string_view activityType, std::string_view term, std::vector<std::string> params);

/// Adds a message to the guild's room and pushes it to every member. Gives its index. Save the guild afterwards.
int Write(Realm& realm, GuildRecord& guild, std::string_view source, std::string_view type, const Json& payload,
          std::int64_t lifetimeMs = LifetimeMs);
/// Replaces a message by a deleted version of it, and pushes that.
void Delete(Realm& realm, GuildRecord& guild, int index);

} // namespace Stonefray::Server::Chat
