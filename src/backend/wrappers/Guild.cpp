/*
 * Sends guild actions, searches and chat to the backend and keeps the guild records that come
 * back. A record, whether in a reply or pushed as a message, passes through one function that
 * caches it, tells the profile and raises the event. Lookups therefore read their answer from the
 * cache instead of the reply. The cache and the list of join requests sent live in EngineLocal
 * storage, shared by the functions here. Chat goes its own way: errors there still end in an
 * answer to the caller.
 */
#include "backend/wrappers/Guild.h"

#include "backend/core/BackendDataCache.h"
#include "backend/core/GameRequest.h"
#include "backend/core/PlayerUpdate.h"
#include "backend/wrappers/PlayerDetails.h"
#include "data/GlobalConfig.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/Log.h"

namespace Stonefray::BackendWrapper::Guild {

using namespace BackendData;

namespace {

// Also the prefix for search results that cannot be read, not just for whole guild records.
constexpr char UnreadableGuild[] = "Failed to parse guildData object: ";

struct GuildCache : BackendDataCache<std::string, GuildData> {
    // Records are kept by guild id for five seconds. That bounds how old an answer from
    // GetGuildData can be, and spares the server repeated requests from screens opened in quick
    // succession.
    GuildCache() : BackendDataCache(TimeSpan::FromSeconds(5)) {}
};

/// The guilds asked to let the player in since the game started.
struct JoinRequestsSent {
    // Holds an id once however often the guild is asked, and no code here takes one out again.
    std::vector<std::string> guildIds;
};

/// Keeps and announces a guild's record. True if it is the player's own guild.
bool OnGuildDataUpdated(const Json& data) {
    std::optional<GuildData> guild = Parse<GuildData>(data, UnreadableGuild);
    // An unreadable record leaves the cache, the profile and the listeners untouched.
    if (!guild)
        return false;
    // The record names its members by the key of the map; the id is copied into the member so that
    // it is still known when the member is passed around alone.
    for (auto& [playerId, member] : guild->meta.players)
        member.id = playerId;

    // Cached before anyone is told, so a listener that calls GetGuildData from its handler is
    // answered with this very record.
    EngineLocal<GuildCache>().Cache(guild->id, *guild);
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    user.OnUserGuildDataUpdated(*guild);
    OnGuildDataChanged(*guild);
    // Compared after the profile has seen the record, so the guild id is the one that holds after
    // that update.
    return guild->id == user.GuildId();
}

/// Whatever messages came are handed on even if the reply is an error. A reply without any still answers, with none,
/// so that the caller's loading ends.
void RequestChat(const GameRequest& request, const std::string& name, const ChatCallback& onComplete) {
    request.Send([=](const BackendResponse& response) {
        // The result of the check is dropped on purpose: an error must not keep the messages, or
        // the answer, from the caller.
        Backend::Instance().CheckError(response, name);
        if (!response.ScriptData().is_object())
            return onComplete(std::nullopt);
        const Json& messages = At(response.ScriptData(), "messages");
        // An empty list is not the same as none: {"messages": []} answers with a list of no
        // entries, while a reply without the key answers with none.
        onComplete(messages.is_array() ? std::optional(GetMessageList(messages)) : std::nullopt);
    });
}

} // namespace

void GetGuildData(const std::string& guildId, Callback<const std::optional<GuildData>&> onComplete,
                  Callback<> onSoftError) {
    // The callback runs before this function returns, so callers must be ready for the answer
    // before they ask.
    if (const std::optional<GuildData> cached = EngineLocal<GuildCache>().Get(guildId))
        return onComplete(cached);
    // The reply's own data is ignored here. The record has to have gone through
    // OnGuildDataUpdated, the one place that fills the cache, before this callback runs; if it did
    // not, the answer is none.
    GameRequest("GetGuildData", {{"GuildId", guildId}})
        .Log("Send GetGuildDetails")
        .OnSoftError(onSoftError)
        .Apply([=](const Json&, const PlayerRewardUpdate&) { onComplete(EngineLocal<GuildCache>().Get(guildId)); });
}

void CreateGuild(const GuildData::Metadata& metadata, Callback<const std::string&> onComplete, Callback<> onSoftError) {
    GameRequest request("CreateGuild", {{"GuildName", metadata.name},
                                        {"Description", metadata.desc},
                                        {"Location", metadata.location},
                                        {"InvitePolicy", metadata.invite},
                                        {"Badge", JsonSerializer::Write(metadata.badge)}});
    request.Log("Send CreateGuild")
        .OnSoftError(onSoftError)
        .Apply([=](const Json& scriptData, const PlayerRewardUpdate&) {
            // Just the id is handed on; the new guild's record comes by way of OnGuildDataUpdated,
            // like any other.
            onComplete(ValueAt<std::string>(scriptData, "guildId"));
        });
}

void UpdateGuildDetails(const std::string& guildId, const GuildData::Metadata& metadata, Callback<> onComplete,
                        Callback<> onSoftError) {
    // The same fields as for a new guild except the name, so a changed metadata.name is not sent.
    GameRequest request("GuildUpdateDetails", {{"GuildId", guildId},
                                               {"Description", metadata.desc},
                                               {"Location", metadata.location},
                                               {"InvitePolicy", metadata.invite},
                                               {"Badge", JsonSerializer::Write(metadata.badge)}});
    // The name set here differs from the request's own, GuildUpdateDetails; the functions below
    // that call Named do the same.
    request.Log("Send UpdateGuildDetails").Named("UpdateGuildDetails").OnSoftError(onSoftError).Apply(onComplete);
}

void AssignPlayerRole(const std::string& guildId, const std::string& playerId, const std::string& role,
                      Callback<> onComplete, Callback<> onSoftError) {
    // The role goes out as given, with no check here that it exists or that this player may assign
    // it.
    GameRequest("GuildAssignRole", {{"GuildId", guildId}, {"PlayerId", playerId}, {"TargetRole", role}})
        .Log("Send AssignPlayerRole")
        .Named("AssignPlayerRole")
        .OnSoftError(onSoftError)
        .Apply(onComplete);
}

void KickPlayer(const std::string& guildId, const std::string& playerId, Callback<> onComplete,
                Callback<> onSoftError) {
    GameRequest("GuildKickPlayer", {{"GuildId", guildId}, {"PlayerId", playerId}})
        .Log("Send KickPlayer")
        .Named("KickPlayer")
        .OnSoftError(onSoftError)
        .Apply(onComplete);
}

void JoinGuild(const std::string& guildId, Callback<> onComplete, Callback<> onSoftError) {
    // Changes nothing locally. Membership follows from what the server sends back, not from the
    // request having been made.
    GameRequest("JoinGuild", {{"GuildId", guildId}}).Log("Send JoinGuild").OnSoftError(onSoftError).Apply(onComplete);
}

void LeaveGuild(Callback<> onComplete, Callback<> onSoftError) {
    GameRequest("LeaveGuild").Log("Send LeaveGuild").OnSoftError(onSoftError).Apply(onComplete);
}

void ActionJoinRequest(const std::string& fromPlayerId, bool accept, Callback<> onComplete) {
    // The answer is sent as a number, 1 to accept and 0 to refuse. There is no onSoftError here,
    // so the caller has no callback for a refusal by the server.
    GameRequest("GuildActionJoinRequest", {{"FromPlayerId", fromPlayerId}, {"Accept", int{accept}}})
        .Log("Send ActionJoinRequest")
        .Named("ActionJoinRequest")
        .Apply(onComplete);
}

void Search(const GuildSearchParams& searchParams, Callback<const std::vector<GuildSearchResult>&> onComplete,
            Callback<> onSoftError) {
    // The limits go to the server unchanged, -1 for any included, and no filtering is done on the
    // way back.
    GameRequest request("FindGuilds", {{"GuildNameOrId", searchParams.nameOrId},
                                       {"InvitePolicy", searchParams.policy},
                                       {"Location", searchParams.location},
                                       {"MinMembers", searchParams.min_members},
                                       {"MaxMembers", searchParams.max_members},
                                       {"MinScore", searchParams.min_score}});
    request.Log("Send Guild Search")
        .Named("Search")
        .OnSoftError(onSoftError)
        .Apply([=](const Json& scriptData, const PlayerRewardUpdate&) {
            std::vector<GuildSearchResult> results;
            // An entry that cannot be read is left out and the rest keep their order, so three
            // entries with one broken give a list of two.
            for (const Json& entry : ListAt(scriptData, "guilds"))
                if (auto result = Parse<GuildSearchResult>(entry, UnreadableGuild))
                    results.push_back(std::move(*result));
            onComplete(results);
        });
}

void SendGuildInvite(const std::string& toGuildId, const std::string& toPlayerId, Callback<> onComplete,
                     Callback<> onSoftError) {
    // Unlike a request to join, an invitation is not remembered here, so there is nothing to ask
    // later whether it was sent.
    GameRequest("SendGuildInvite", {{"GuildId", toGuildId}, {"PlayerId", toPlayerId}})
        .Log("Send SendGuildInvite")
        .OnSoftError(onSoftError)
        .Apply(onComplete);
}

void SendGuildJoinRequest(const std::string& toGuildId, const std::string& withMessageText, Callback<> onComplete,
                          Callback<> onSoftError) {
    GameRequest("SendGuildJoinRequest", {{"GuildId", toGuildId}, {"MessageText", withMessageText}})
        .Log("Send GuildJoinRequest")
        .OnSoftError(onSoftError)
        .Apply([=](const Json&, const PlayerRewardUpdate&) {
            std::vector<std::string>& sent = EngineLocal<JoinRequestsSent>().guildIds;
            // Noted once the request has gone through, so a refused one may be tried again, and
            // before onComplete, so a screen that calls HasAskedToJoin from its callback already
            // gets true. Asking the same guild twice leaves one entry.
            if (std::ranges::find(sent, toGuildId) == sent.end())
                sent.push_back(toGuildId);
            onComplete();
        });
}

bool HasAskedToJoin(const std::string& guildId) {
    const std::vector<std::string>& sent = EngineLocal<JoinRequestsSent>().guildIds;
    return std::ranges::find(sent, guildId) != sent.end();
}

void SendGuildMessage(const Json& messagePayload, const std::string& messageType,
                      Callback<bool, const std::string&> onComplete) {
    // Send is used instead of Apply so that a refusal reaches this handler, and through it the
    // caller, who gets exactly one answer either way.
    GameRequest("SendGuildChat", {{"MessagePayload", messagePayload}, {"MessageType", messageType}})
        .Log("Send Guild Text Chat")
        .Send([=](const BackendResponse& response) {
            if (!response.HasErrors())
                return onComplete(true, "");
            // The player is told why, beside the line that stays in the field.
            Log::Warning("The chat line was refused: {}", response.Errors().dump());
            const auto message = ValueAt<std::string>(response.Errors(), "message");
            // An error without a message must still give the player something to read.
            onComplete(false, message.empty() ? PlayerDetails::GenericErrorMessage : message);
        });
}

void GetMissingMessages(const std::vector<int>& messages, int messageLimit, ChatCallback onComplete) {
    // The wanted indices are wrapped in an object: asking for 4 and 5 sends {"indices": [4, 5]}
    // under Messages.
    GameRequest request("RequestChatMessages",
                        {{"Messages", Json::object({{"indices", messages}})}, {"MessageLimit", messageLimit}});
    RequestChat(request.Log("GetMissingMessages"), "RequestChatMessages", onComplete);
}

void GetNewerMessages(int lastKnownMessage, int messageLimit, ChatCallback onComplete) {
    // Takes one index as the starting point, where GetMissingMessages names the messages one by
    // one; both replies are read by RequestChat.
    GameRequest request("RequestNewerMessages",
                        {{"LastKnownMessage", lastKnownMessage}, {"MessageLimit", messageLimit}});
    RequestChat(request.Log("GetNewerMessages"), "RequestNewerMessages", onComplete);
}

std::vector<ChatData> GetMessageList(const Json& messages) {
    std::vector<ChatData> list;
    for (const Json& entry : messages) {
        const Json& metadata = At(entry, "metadata");
        const Json& payload = At(entry, "payload");
        // An entry lacking either object is skipped. Metadata that cannot be read becomes the
        // default instead, so such a line stays in the list. The payload is kept as JSON text, for
        // the receiver to parse.
        if (metadata.is_object() && payload.is_object())
            list.push_back({JsonSerializer::ReadOrDefault<ChatMetadata>(metadata), payload.dump()});
    }
    return list;
}

void ExpireCachedGuildData(const std::string& guildId) {
    // For when the record is known to be out of date: the next GetGuildData asks the server even
    // within the five seconds.
    EngineLocal<GuildCache>().Expire(guildId);
}

void HandleGuildDataUpdated(const Json& section, PlayerUpdate& update) {
    // Queued rather than called, so that it runs with the update's other callbacks and not between
    // two sections. Another guild's record queues nothing, though OnGuildDataChanged has been
    // raised for it.
    if (OnGuildDataUpdated(section))
        update.Callbacks.push_back(&StonefrayUser::InvokeGuildDataChanged);
}

void HandlePermissions(const Json& section, PlayerUpdate& update) {
    GlobalConfig::Instance()->SetGuildPermissions(GuildPermissions::FromGSData(section));
}

void OnGuildDataChangedMessage(const BackendMessage& message) {
    // A pushed message has no PlayerUpdate to queue in, so the profile's listeners are told at
    // once. Data that is not an object is ignored.
    if (const Json& data = At(message.Data(), "guildData"); data.is_object() && OnGuildDataUpdated(data))
        StonefrayUser::GetLocalUser().InvokeGuildDataChanged();
}

} // namespace Stonefray::BackendWrapper::Guild
