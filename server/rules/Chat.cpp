/*
 * Keeps guild chat: players post lines, the server writes or deletes messages, and games fetch
 * what they lack. Write and Delete both go through Publish, which stores a version and posts the
 * same one to each member. They also advance counters in the caller's GuildRecord, which the
 * caller must save, as SendGuildChat does. The two fetching handlers begin with RoomOf and pass
 * stored entries through AsOfNow, so expiry is worked out on reading and needs no clean-up job.
 */
#include "server/rules/Chat.h"

#include "data/guild/ChatMarkup.h"
#include "engine/core/Text.h"
#include "engine/core/TextSafety.h"
#include "server/rules/Rules.h"
#include "server/storage/Account.h"
#include "server/storage/GuildRecord.h"

#include <fmt/format.h>

#include <chrono>

namespace Stonefray::Server::Chat {
namespace {

/// As many as a game's cache holds.
constexpr int MaxMessagesPerReply = 100;
/// As many as the game's chat field takes.
constexpr size_t MaxTextCharacters = 200;
/// A player may post a few lines at once, and then one for each interval.
constexpr int PaceBurst = 5;
constexpr std::int64_t PaceIntervalMs = 500;

std::int64_t NowMs(const Realm& realm) {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() +
           realm.store.Settings().clockOffsetSeconds * 1000;
}

/// Later than anything that the room has said, even within one millisecond.
std::int64_t NextTs(const Realm& realm, GuildRecord& guild) {
    // If the last stamp was 5000 and the clock reads 5000, or has been set back to 4000, the
    // result is 5001. The new value lives in the guild record, so it lasts only once the guild is
    // saved.
    guild.lastTs = std::max(NowMs(realm), guild.lastTs + 1);
    return guild.lastTs;
}

Json Metadata(const GuildRecord& guild, int index, std::string_view source, std::string_view type, std::int64_t ts,
              std::int64_t expiry) {
    return {{"index", index}, {"source", source}, {"type", type}, {"roomId", guild.id}, {"ts", ts}, {"expiry", expiry}};
}

void Publish(Realm& realm, GuildRecord& guild, const ChatEntry& message) {
    realm.store.Save(message);
    Json data{{"category", "guild"}};
    data.update(message.entry);
    for (const auto& [playerId, member] : guild.members)
        realm.store.Post(playerId, NewMessage(".ScriptMessage_ChatMessage", {{"data", data}}));
}

/// An expired message is sent as deleted, with its slot kept.
Json AsOfNow(const Realm& realm, Json entry) {
    // An entry without an expiry reads as 0 and so counts as expired. Only this copy changes: the
    // stored message keeps its text, and the time stamp stays as it was.
    if (entry.is_object() && entry["metadata"].value("expiry", std::int64_t{0}) < NowMs(realm)) {
        entry["metadata"]["type"] = DeletedType;
        entry["payload"] = Json::object();
    }
    return entry;
}

/// Refuses a line that comes too soon after the player's others, and tells when the next may come. The pace moves on
/// only for a line that is taken.
std::int64_t RequirePace(Request& request) {
    const std::int64_t now = NowMs(request.realm);
    const auto pace = request.realm.chatPace.find(request.account.id);
    // A pace that lies in the past is raised to now, so a long silence earns no more than the
    // usual burst.
    const std::int64_t caughtUp = pace == request.realm.chatPace.end() ? now : std::max(pace->second, now);
    // With now at 10000 and no earlier lines, five lines at once see caughtUp at 10000, 10500,
    // 11000, 11500 and 12000. The fifth gives early = 0 and passes. A sixth sees 12500, is 500 ms
    // early and is refused. Its text rounds up to 1 s, while retryAfterMs keeps the exact wait.
    const std::int64_t early = caughtUp - now - (PaceBurst - 1) * PaceIntervalMs;
    if (early > 0)
        throw Refusal(fmt::format("You are sending lines too fast. Try again in {} s.", (early + 999) / 1000),
                      {{"retryAfterMs", early}});
    return caughtUp + PaceIntervalMs;
}

/// Null for anyone who is not a member: they are told of no messages.
std::optional<GuildRecord> RoomOf(Request& request) {
    // Set before the membership checks, so that a reply to a non-member still holds an empty list.
    request.scriptData["messages"] = Json::array();
    if (request.account.guildId.empty())
        return std::nullopt;
    std::optional<GuildRecord> guild = request.realm.store.FindGuild(request.account.guildId);
    // The account's guild id alone is not enough: the guild must still exist and list the player
    // among its members.
    return guild && guild->members.Contains(request.account.id) ? guild : std::nullopt;
}

} // namespace

Json Activity(std::string_view activityType, std::string_view term, std::vector<std::string> params) {
    return {{"activity_type", activityType}, {"translation_term", term}, {"translation_params", std::move(params)}};
}

int Write(Realm& realm, GuildRecord& guild, std::string_view source, std::string_view type, const Json& payload,
          std::int64_t lifetimeMs) {
    // nextIndex is one past the newest message, and RequestChatMessages relies on it as its upper
    // bound.
    const int index = guild.nextIndex++;
    const std::int64_t ts = NextTs(realm, guild);
    Publish(realm, guild,
            {guild.id,
             index,
             {{"metadata", Metadata(guild, index, source, type, ts, ts + lifetimeMs)}, {"payload", payload}}});
    return index;
}

void Delete(Realm& realm, GuildRecord& guild, int index) {
    const Json old = realm.store.FindChatMessage(guild.id, index);
    // An index with no stored message is passed over without a push or a new time stamp.
    if (!old.is_object())
        return;
    const Json& metadata = old["metadata"];
    // The deleted version keeps the index, source and expiry but takes a later time stamp, by
    // which games prefer it to the text they hold. NextTs changes the guild here too, so save the
    // guild after a deletion as well.
    Publish(realm, guild,
            {guild.id,
             index,
             {{"metadata", Metadata(guild, index, metadata.value("source", ""), DeletedType, NextTs(realm, guild),
                                    metadata.value("expiry", std::int64_t{0}))},
              {"payload", Json::object()}}});
}

} // namespace Stonefray::Server::Chat

namespace Stonefray::Server {

void Rules::SendGuildChat(Request& request) {
    Require(request.Text("MessageType", 16) == Chat::TextType, "Only text can be sent to the chat.");
    std::optional<GuildRecord> guild;
    if (!request.account.guildId.empty())
        guild = request.realm.store.FindGuild(request.account.guildId);
    Require(guild && guild->members.Contains(request.account.id), "You are not in a guild.");

    const Attributes payload(request.Object("MessagePayload", 4 << 10));
    // A character takes up to four bytes in UTF-8, so 800 bytes leave room for any 200 characters.
    // The exact count follows once the text is known to be valid.
    const std::string typed = payload.Text("text", Chat::MaxTextCharacters * 4);
    Require(Text::IsValidUtf8(typed), "That line is not valid text.");
    Require(Text::CharacterCount(typed) <= Chat::MaxTextCharacters,
            fmt::format("A line has at most {} characters.", Chat::MaxTextCharacters));
    const std::string text = ChatMarkup::Filter(Text::WithoutControls(typed), ChatMarkup::StandardTags());
    // Checked after the filtering, since a line made up of control characters is not empty until
    // they are removed.
    Require(!Text::IsBlank(text), "There is nothing to send.");
    // The last check, so a line refused for its content costs the player no pace. The new pace is
    // stored only after the message and the guild are saved.
    const std::int64_t paced = Chat::RequirePace(request);
    request.RememberOnce();
    Chat::Write(request.realm, *guild, request.account.id, Chat::TextType, {{"text", text}});
    request.realm.store.Save(*guild);
    request.realm.chatPace[request.account.id] = paced;
}

void Rules::RequestNewerMessages(Request& request) {
    const std::optional<GuildRecord> guild = Chat::RoomOf(request);
    if (!guild)
        return;
    const int limit = request.Clamped("MessageLimit", 1, Chat::MaxMessagesPerReply);
    // The lower bound of -1 lets a game that knows no message ask for everything from index 0.
    for (Json& entry : request.realm.store.ChatMessagesAfter(
             guild->id, request.Clamped("LastKnownMessage", -1, std::numeric_limits<int>::max()), limit))
        request.scriptData["messages"].push_back(Chat::AsOfNow(request.realm, std::move(entry)));
}

void Rules::RequestChatMessages(Request& request) {
    const std::optional<GuildRecord> guild = Chat::RoomOf(request);
    if (!guild)
        return;
    const Json& indices = Attributes(request.Object("Messages")).Any("indices");
    Require(indices.is_array(), "The request has no valid indices.");
    const int limit = request.Clamped("MessageLimit", 1, Chat::MaxMessagesPerReply);
    Json& messages = request.scriptData["messages"];
    for (const Json& index : indices) {
        // The limit counts messages found, so indices that are skipped below do not use it up.
        if (static_cast<int>(messages.size()) >= limit)
            break;
        // Compared in 64 bits before narrowing: 4294967296 is rejected here, where a conversion to
        // int first could have turned it into index 0.
        if (!index.is_number_integer() || index.get<std::int64_t>() < 0 ||
            index.get<std::int64_t>() >= guild->nextIndex)
            continue;
        if (Json entry = request.realm.store.FindChatMessage(guild->id, index.get<int>()); entry.is_object())
            messages.push_back(Chat::AsOfNow(request.realm, std::move(entry)));
    }
}

} // namespace Stonefray::Server
