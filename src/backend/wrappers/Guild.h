#pragma once

#include "backend/core/Replies.h"
#include "data/guild/ChatData.h"
#include "data/guild/GuildData.h"

namespace Stonefray {
class BackendMessage;
} // namespace Stonefray

namespace Stonefray::BackendWrapper::Guild {

struct GuildSearchParams {
    std::string nameOrId;
    /// For these two, -1 is any.
    int policy = -1;
    int location = -1;
    int min_score = 0;
    int min_members = 0;
    int max_members = 50;
};

struct GuildSearchResult {
    std::string id;
    std::string name;
    int num_players = 0, max_players = 0, invite = 0, location = 0, score = 0;
    GuildData::Metadata::Badge badge;
    JSON_FIELDS(id, name, num_players, max_players, invite, location, score, badge);
};

/// None if the reply held no list.
using ChatCallback = Callback<const std::optional<std::vector<ChatData>>&>;

/// For every guild record that arrives, after the profile has seen it.
inline thread_local Event<const GuildData&> OnGuildDataChanged;

/// Answers at once with a record that is under five seconds old, and with none if there is no such guild.
void GetGuildData(const std::string& guildId, Callback<const std::optional<GuildData>&> onComplete,
                  Callback<> onSoftError = {});
/// Answers with the new guild's id.
void CreateGuild(const GuildData::Metadata& metadata, Callback<const std::string&> onComplete,
                 Callback<> onSoftError = {});
void UpdateGuildDetails(const std::string& guildId, const GuildData::Metadata& metadata, Callback<> onComplete,
                        Callback<> onSoftError = {});
/// A refusal, once the player has read it, runs onSoftError: the screens that asked are busy until one of the two.
void AssignPlayerRole(const std::string& guildId, const std::string& playerId, const std::string& role,
                      Callback<> onComplete, Callback<> onSoftError = {});
void KickPlayer(const std::string& guildId, const std::string& playerId, Callback<> onComplete,
                Callback<> onSoftError = {});
void JoinGuild(const std::string& guildId, Callback<> onComplete, Callback<> onSoftError = {});
void LeaveGuild(Callback<> onComplete, Callback<> onSoftError = {});
void ActionJoinRequest(const std::string& fromPlayerId, bool accept, Callback<> onComplete);
void Search(const GuildSearchParams& searchParams, Callback<const std::vector<GuildSearchResult>&> onComplete,
            Callback<> onSoftError = {});
void SendGuildInvite(const std::string& toGuildId, const std::string& toPlayerId, Callback<> onComplete,
                     Callback<> onSoftError = {});
void SendGuildJoinRequest(const std::string& toGuildId, const std::string& withMessageText, Callback<> onComplete,
                          Callback<> onSoftError = {});
/// This game has asked that guild to let the player in, and its members have the request in their chat.
bool HasAskedToJoin(const std::string& guildId);

/// Tells whether the line was taken and, if not, the server's reason, or the generic one when it gave none.
void SendGuildMessage(const Json& messagePayload, const std::string& messageType,
                      Callback<bool, const std::string&> onComplete = {});
void GetMissingMessages(const std::vector<int>& messages, int messageLimit, ChatCallback onComplete);
void GetNewerMessages(int lastKnownMessage, int messageLimit, ChatCallback onComplete);
std::vector<ChatData> GetMessageList(const Json& messages);

void ExpireCachedGuildData(const std::string& guildId);

void HandleGuildDataUpdated(const Json& section, PlayerUpdate& update);
void HandlePermissions(const Json& section, PlayerUpdate& update);
void OnGuildDataChangedMessage(const BackendMessage& message);

} // namespace Stonefray::BackendWrapper::Guild
