/*
 * Handles what players do with guilds: creating, editing, joining, leaving, ranking, removing,
 * searching, inviting and asking to join. A handler typically loads a copy of the guild's record,
 * checks the caller's right, changes the copy and ends in Publish, which totals the score, saves
 * the record and sends it to the members. Membership is held twice, in the record's members and in
 * the account's guildId, and both must change together: the caller's side in request.account,
 * another player's through SetGuildOfOther. Invitations and requests to join are rows in the
 * store, and a request also has a line in the guild's chat that must go when the row goes.
 */
#include "server/rules/Guilds.h"

#include "data/constants/Guild.h"
#include "data/constants/Profile.h"
#include "data/guild/ChatMarkup.h"
#include "engine/core/Crypto.h"
#include "engine/core/Text.h"
#include "engine/core/TextSafety.h"
#include "server/rules/Chat.h"
#include "server/rules/Details.h"
#include "server/rules/Economy.h"
#include "server/rules/Inbox.h"
#include "server/rules/Profile.h"
#include "server/rules/Rules.h"
#include "server/storage/Account.h"
#include "server/storage/GuildRecord.h"

#include <fmt/format.h>

namespace Stonefray::Server::Guilds {
namespace {

using namespace Constants;
using Rights = GuildPermissions::RolePermissions;

constexpr size_t MinNameLength = 3;
constexpr size_t MaxNameLength = 20;
// Counted in code points, not bytes.
constexpr size_t MaxDescriptionLength = 150;
constexpr size_t MaxRequestTextLength = 120;
/// Codes beyond those that the game names still read as a location, so that a game with more of them works.
constexpr int MaxLocation = 999;
// The highest index that is still accepted: 255 passes, 256 is refused.
constexpr int MaxBadgeIndex = 255;
constexpr int MaxSearchResults = 50;
/// What may wait at once for each guild, and for each player, of invitations and of requests to join. Anyone may ask,
/// so each is held in a row of its own and counted, never in the guild's record.
constexpr int MaxPendingPerGuild = 100;
constexpr int MaxPendingPerPlayer = 100;
/// A request lasts as long as an invitation, and its line in the chat goes with it.
constexpr std::int64_t JoinRequestLifetimeSeconds = InviteLifetimeSeconds;

bool HoldsMarkup(std::string_view text) {
    return text.find_first_of("<>") != std::string_view::npos;
}

// The limit is on code points, so 150 letters of three bytes each pass although they fill 450
// bytes.
void RequireValidDescription(const std::string& description) {
    Require(Text::ToCodePoints(description).size() <= MaxDescriptionLength && !HoldsMarkup(description) &&
                Text::IsValidUtf8(description),
            fmt::format("A description has at most {} characters, and no < or >.", MaxDescriptionLength));
}

/// The settings that both creating and editing send.
void ReadSettings(const Request& request, GuildRecord& guild) {
    // A UTF-8 character takes at most four bytes, so 150 * 4 = 600 leaves room for the longest
    // description that is allowed; the exact count follows in the next call.
    guild.desc = request.Text("Description", MaxDescriptionLength * 4);
    RequireValidDescription(guild.desc);
    // Taking characters out can only shorten the text, so the limit checked above still holds.
    guild.desc = Text::WithoutControls(guild.desc);
    guild.invite = request.Int("InvitePolicy", GuildInvite_Open, GuildInvite_InviteOnly);
    // -1 is accepted here, but FindGuilds uses -1 for no filter, so a search cannot pick out the
    // guilds that carry it.
    guild.location = request.Int("Location", -1, MaxLocation);
    guild.badge = request.Read<GuildData::Metadata::Badge>("Badge");
    // The badge is read as a whole, so the range of its five numbers has to be checked here,
    // before the record can be saved and sent to other players.
    for (const int index : {guild.badge.bg, guild.badge.em, guild.badge.bkCol, guild.badge.bgCol, guild.badge.emCol})
        Require(index >= 0 && index <= MaxBadgeIndex, "That badge is not one of ours.");
}

// Gives the caller a record of its own. Changes to it count for nothing until it is saved, which
// the handlers do through Publish or Save.
GuildRecord FindGuild(Request& request, const std::string& guildId) {
    std::optional<GuildRecord> guild = request.realm.store.FindGuild(guildId);
    Require(guild.has_value(), "There is no such guild.");
    return std::move(*guild);
}

/// The player's own guild, which the request names.
GuildRecord OwnGuild(Request& request) {
    const std::string guildId = request.Text("GuildId", 64);
    // The test for an empty id comes first because a player without a guild who sends an empty
    // GuildId would otherwise match.
    Require(!request.account.guildId.empty() && guildId == request.account.guildId, "You are not in that guild.");
    return FindGuild(request, guildId);
}

// Refuses the caller's own id because request.account is already the working copy of that account;
// a second copy, changed and saved beside it, would leave two versions that disagree.
Account OtherAccount(Request& request, const std::string& playerId) {
    Require(playerId != request.account.id, "You cannot do that to yourself.");
    std::optional<Account> account = request.realm.store.FindAccount(playerId);
    Require(account.has_value(), "There is no such player.");
    return std::move(*account);
}

// The caller's name comes from the working copy. An account that cannot be found gives the name of
// a default Account instead of a refusal, so an announcement still goes out.
std::string NameOf(Request& request, const std::string& playerId) {
    return playerId == request.account.id ? request.account.displayName
                                          : request.realm.store.FindAccount(playerId).value_or(Account{}).displayName;
}

// Must run before AddMember, which does not check for room itself. With max_players at 50, a guild
// of 49 passes and one of 50 is refused.
void RequireRoom(const GuildRecord& guild) {
    Require(static_cast<int>(guild.members.size()) < guild.max_players, "That guild is full.");
}

void RequireGuildless(const Account& account) {
    Require(account.guildId.empty(), "Leave your guild first.");
}

/// Stores the guild and tells its members, the one who asked in the reply and the rest by a message.
void Publish(Request& request, GuildRecord& guild) {
    Store& store = request.realm.store;
    // Totalled afresh each time, so a member who joined, left or changed rating needs no separate
    // correction. A negative rating counts as 0 and a missing account adds nothing: ratings of
    // 1200, -30 and 800 give 2000. The caller's rating is taken from request.account, which may be
    // newer than what is stored.
    guild.score = 0;
    for (const auto& [playerId, member] : guild.members)
        if (const std::optional<Account> account =
                playerId == request.account.id ? std::optional(request.account) : store.FindAccount(playerId))
            guild.score += std::max(account->rating, 0);
    store.Save(guild);

    // Built once and shared by the reply and all the messages, since building it looks up the
    // account of each member.
    const Json data = GuildData(request.realm, guild);
    // A caller who has just left is no longer among the members, so the reply carries no guild
    // data for them.
    if (guild.members.Contains(request.account.id))
        request.scriptData["guildData"] = data;
    for (const auto& [playerId, member] : guild.members)
        if (playerId != request.account.id)
            store.Post(playerId, NewMessage(".ScriptMessage_GuildDetailsUpdated", {{"data", {{"guildData", data}}}}));
}

/// Moves another player into the guild or out of it, and tells their game.
void SetGuildOfOther(Request& request, Account account, const GuildRecord* guild) {
    // Kept so that Profile::Changes can compare the account from before the move with the one
    // after it.
    const Account before = account;
    // A null guild means that the player is now in none, which the account shows as an empty id.
    account.guildId = guild ? guild->id : "";
    request.realm.store.Save(account);
    Json data = Profile::Changes(request.realm, before, account);
    if (guild)
        data["guildData"] = GuildData(request.realm, *guild);
    request.realm.store.Post(account.id, NewMessage(".ScriptMessage", {{"data", std::move(data)}}));
}

// Changes the guild's side only; the caller of this must set the account's guildId. Whatever the
// player had pending with this guild, in either direction, is removed, so an old invitation cannot
// bring them back after they leave. What they have pending with other guilds stays.
void AddMember(Request& request, GuildRecord& guild, const std::string& playerId, std::string_view role) {
    Store& store = request.realm.store;
    guild.members.Set(playerId, {std::string(role), request.Now()});
    store.RemoveInvitation(Invitation::FromGuild, guild.id, playerId);
    // Looked up before the row is removed, because the row holds the number of the chat line to
    // delete.
    if (const std::optional<PendingInvitation> pending = store.FindInvitation(Invitation::ToJoin, guild.id, playerId))
        Chat::Delete(request.realm, guild, pending->message);
    store.RemoveInvitation(Invitation::ToJoin, guild.id, playerId);
}

// The activity also names its text: "new_leader" gives "TEXT_GUILD_ACTIVITY_NEW_LEADER". Handlers
// announce before they call Publish, so that whatever the chat changes in the record is saved with
// it.
void Announce(Request& request, GuildRecord& guild, std::string_view activity, std::vector<std::string> params) {
    const std::string term = "TEXT_GUILD_ACTIVITY_" + Text::ToUpper(activity);
    Chat::Write(request.realm, guild, request.account.id, Chat::ActivityType,
                Chat::Activity(activity, term, std::move(params)));
}

// The common end of joining an open guild and of accepting an invitation. Both checks come before
// the first change, and the guild's policy is left to the callers to judge.
void JoinSelf(Request& request, GuildRecord& guild) {
    RequireGuildless(request.account);
    RequireRoom(guild);
    AddMember(request, guild, request.account.id, GuildRole_Member);
    request.account.guildId = guild.id;
    Announce(request, guild, "joined", {request.account.displayName});
    Publish(request, guild);
}

// Draws until it finds an id that no guild has. The id is put in capitals before the lookup, so
// the form that is checked is the form that is stored.
std::string NewGuildId(Store& store) {
    for (;;)
        if (std::string id = Text::ToUpper(Crypto::RandomHex(4)); !store.FindGuild(id))
            return id;
}

// Gives a text term in the manner of those that Announce builds, so the parameters of a promotion
// are a plain name followed by a term.
std::string RoleTerm(std::string_view role) {
    return "TEXT_ROLE_" + Text::ToUpper(role);
}

/// A new account costs nothing, so a hundred of them could fill a guild's requests and keep every real player out.
/// Experience, though, comes only from matches, which pay no faster than they can be played: a full guild's requests
/// give way to a player who has more of it than the least experienced of those who wait, whose request goes, line and
/// all. Among equals the earlier requests stay, so that accounts made alike cannot push each other out, and whoever
/// would hold a place against a player must have played more than they have.
void MakeRoomForRequest(Request& request, GuildRecord& guild) {
    Store& store = request.realm.store;
    // Below the cap nobody has to give way. At the cap exactly one request is removed below, so
    // the new one brings the count back to 100 and not above it.
    if (store.InvitationsOfGuild(Invitation::ToJoin, guild.id) < MaxPendingPerGuild)
        return;
    const std::optional<WaitingPlayer> least = store.LeastPlayedWaiting(Invitation::ToJoin, guild.id);
    // Strictly more is needed: if the least experienced of those waiting has 500, a player with
    // 500 is refused and one with 501 gets the place.
    Require(least && request.account.xp > least->xp,
            "That guild has as many requests waiting as it can take. Try again later.");
    // The change to the chat is made in the caller's record, which SendGuildJoinRequest saves at
    // its end.
    Chat::Delete(request.realm, guild, least->pending.message);
    store.RemoveInvitation(Invitation::ToJoin, guild.id, least->playerId);
}

// The place of the role in GuildRole_Order, where a later place counts as a higher rank. A role
// that is not in the list comes after the last one, so check the role before relying on its rank.
int Rank(std::string_view role) {
    return static_cast<int>(std::ranges::find(GuildRole_Order, role) - GuildRole_Order.begin());
}

} // namespace

const OrderedMap<std::string, Rights>& PermissionTable() {
    // Built on the first call and kept until the program ends, so references into it stay valid.
    // No role may remove its own equals, and only the leader may give out the ranks of leader and
    // co-leader. What an entry leaves out keeps the default of RolePermissions, as nearly
    // everything does for a plain member.
    static const OrderedMap<std::string, Rights> table{
        {GuildRole_Leader,
         {.kick = {GuildRole_CoLeader, GuildRole_Elder, GuildRole_Member},
          .assign_role = {GuildRole_Leader, GuildRole_CoLeader, GuildRole_Elder, GuildRole_Member},
          .edit_guild = true,
          .send_invite = true,
          .respond_to_invite = true}},
        {GuildRole_CoLeader,
         {.kick = {GuildRole_Elder, GuildRole_Member},
          .assign_role = {GuildRole_Elder, GuildRole_Member},
          .edit_guild = true,
          .send_invite = true,
          .respond_to_invite = true}},
        {GuildRole_Elder, {.kick = {GuildRole_Member}, .send_invite = true, .respond_to_invite = true}},
        {GuildRole_Member, {}},
    };
    return table;
}

const Rights& PermissionsOf(std::string_view role) {
    // The result is null for an unlisted role, which is then given the shared empty set of rights.
    const Rights* rights = PermissionTable().Find(role);
    return rights ? *rights : GuildPermissions::None;
}

Json GuildData(Realm& realm, const GuildRecord& guild) {
    Json players = Json::object();
    std::string leader;
    for (const auto& [playerId, member] : guild.members) {
        // A member whose account cannot be found is still listed, with the values of a default
        // Account, so the number of players agrees with the record.
        const Account account = realm.store.FindAccount(playerId).value_or(Account{});
        players[playerId] = {
            {"id", playerId},
            {"role", member.role},
            {"name", account.displayName},
            {"skill", account.rating},
            {"avatarObj",
             {{"id", account.equips.AvatarId ? account.equips.AvatarId : DefaultAvatarId},
              {"frame_id", account.equips.AvatarBorderId ? account.equips.AvatarBorderId : DefaultAvatarBorderId}}}};
        // The leader is not stored apart but found from the roles, so it cannot disagree with
        // them. It stays empty if nobody holds the role.
        if (member.role == GuildRole_Leader)
            leader = playerId;
    }
    return {{"id", guild.id},
            {"meta",
             {{"name", guild.name},
              {"invite", guild.invite},
              {"max_players", guild.max_players},
              {"leader", leader},
              {"desc", guild.desc},
              {"score", guild.score},
              {"location", guild.location},
              {"players", std::move(players)},
              {"badge", JsonSerializer::Write(guild.badge)}}}};
}

// Reached from the button of an inbox message, which can outlast the invitation, so the row in the
// store decides. The guild's policy is not asked: an invitation also admits a player to a guild
// that is closed to others. Joining removes the row, so it works once.
void JoinByInvite(Request& request, const std::string& guildId) {
    GuildRecord guild = FindGuild(request, guildId);
    Require(request.realm.store.FindInvitation(Invitation::FromGuild, guild.id, request.account.id).has_value(),
            "That invitation has lapsed.");
    JoinSelf(request, guild);
}

} // namespace Stonefray::Server::Guilds

namespace Stonefray::Server {

using namespace Guilds;
using namespace Constants;

// Works for any guild whose id is sent; the player need not be a member.
void Rules::GetGuildData(Request& request) {
    request.scriptData["guildData"] = Guilds::GuildData(request.realm, FindGuild(request, request.Text("GuildId", 64)));
}

void Rules::CreateGuild(Request& request) {
    Account& account = request.account;
    RequireGuildless(account);
    GuildRecord guild;
    guild.name = request.Text("GuildName", MaxNameLength * 4);
    Require(IsValidName(guild.name, MinNameLength, MaxNameLength),
            fmt::format("A guild's name needs {} to {} letters, digits or plain signs, and no < or >.", MinNameLength,
                        MaxNameLength));
    Require(!request.realm.store.IsGuildNameTaken(guild.name), "A guild of that name already exists.");
    ReadSettings(request, guild);
    // Comes after all the checks on the guild itself, so that a name already taken or a bad badge
    // is refused before any coins are spent.
    Spend(account, CreationCurrency, CreationCost);

    // The id has to exist before AddMember and the account use it.
    guild.id = NewGuildId(request.realm.store);
    // Written into the record, and it is this stored number that RequireRoom compares with.
    guild.max_players = Guilds::MaxMembers;
    AddMember(request, guild, account.id, GuildRole_Leader);
    account.guildId = guild.id;
    Announce(request, guild, "created", {account.displayName, guild.name});
    Publish(request, guild);
    request.scriptData["guildId"] = guild.id;
}

// ReadSettings replaces description, policy, location and badge together, so the request has to
// send all four even if one changes. The name is not among them and stays as it was.
void Rules::GuildUpdateDetails(Request& request) {
    GuildRecord guild = OwnGuild(request);
    Require(PermissionsOf(guild.RoleOf(request.account.id)).edit_guild, "Your rank may not edit the guild.");
    ReadSettings(request, guild);
    Publish(request, guild);
}

void Rules::GuildAssignRole(Request& request) {
    GuildRecord guild = OwnGuild(request);
    const std::string playerId = request.Text("PlayerId", 64);
    const std::string role = request.Text("TargetRole", 16);
    // Without this a leader could step down and leave the guild with none. A leader gives up the
    // rank by giving it to someone else.
    Require(playerId != request.account.id, "You cannot change your own rank.");
    GuildRecord::Member* member = guild.members.Find(playerId);
    Require(member != nullptr, "That player is not in your guild.");
    // Nothing would change, so there is no announcement and no message to the members.
    if (member->role == role)
        return;
    // Both ranks are passed, the one the member has and the one they would get, since the right
    // depends on where the member stands now as well.
    Require(PermissionsOf(guild.RoleOf(request.account.id)).CanAssign(member->role, role),
            "Your rank may not give that rank.");

    // Has to be worked out before the next line overwrites the old role.
    const bool promoted = Rank(role) > Rank(member->role);
    member->role = role;
    const std::string name = NameOf(request, playerId);
    if (role == GuildRole_Leader) {
        // There is one leader: handing it on steps the old one down to the rank below.
        guild.members.At(request.account.id).role = GuildRole_CoLeader;
        Announce(request, guild, "new_leader", {name, request.account.displayName});
    } else {
        Announce(request, guild, promoted ? "promoted" : "demoted", {name, RoleTerm(role)});
    }
    Publish(request, guild);
}

void Rules::GuildKickPlayer(Request& request) {
    GuildRecord guild = OwnGuild(request);
    Account kicked = OtherAccount(request, request.Text("PlayerId", 64));
    const GuildRecord::Member* member = guild.members.Find(kicked.id);
    Require(member != nullptr, "That player is not in your guild.");
    // Checked while the member is still in the list: the pointer must not be used once Remove has
    // run.
    Require(PermissionsOf(guild.RoleOf(request.account.id)).CanKick(member->role),
            "Your rank may not remove that member.");

    // Taken out before Publish, so that the new score leaves out their rating and the update for
    // members does not go to them. They hear of it from SetGuildOfOther instead.
    guild.members.Remove(kicked.id);
    Announce(request, guild, "kicked", {kicked.displayName, request.account.displayName});
    // The account is moved away here, so the announcement, which needs its name, has to come
    // first.
    SetGuildOfOther(request, std::move(kicked), nullptr);
    Publish(request, guild);
}

void Rules::JoinGuild(Request& request) {
    GuildRecord guild = FindGuild(request, request.Text("GuildId", 64));
    // Closed and invite-only guilds are told apart only to give the fitting reason; an open guild
    // is the one kind that gets past both checks.
    Require(guild.invite != GuildInvite_Closed, "That guild takes no new members.");
    Require(guild.invite == GuildInvite_Open, "That guild takes members by request: ask to join.");
    JoinSelf(request, guild);
}

void Rules::LeaveGuild(Request& request) {
    Account& account = request.account;
    Require(!account.guildId.empty(), "You are not in a guild.");
    GuildRecord guild = FindGuild(request, account.guildId);
    // A leader may go only as the last member, so a guild that still has members keeps its leader.
    Require(guild.RoleOf(account.id) != GuildRole_Leader || guild.members.size() == 1,
            "Make another member the leader before you leave.");
    guild.members.Remove(account.id);
    account.guildId.clear();
    // The last member takes the guild along: nobody is left to tell, and saving the record would
    // keep an empty guild.
    if (guild.members.empty())
        return request.realm.store.DeleteGuild(guild.id);
    Announce(request, guild, "left", {account.displayName});
    Publish(request, guild);
}

void Rules::GuildActionJoinRequest(Request& request) {
    Require(!request.account.guildId.empty(), "You are not in a guild.");
    GuildRecord guild = FindGuild(request, request.account.guildId);
    Require(PermissionsOf(guild.RoleOf(request.account.id)).respond_to_invite, "Your rank may not answer requests.");
    const std::string playerId = request.Text("FromPlayerId", 64);
    const std::optional<PendingInvitation> pending =
        request.realm.store.FindInvitation(Invitation::ToJoin, guild.id, playerId);
    Require(pending.has_value(), "That request has already been answered.");
    const bool accept = request.Int("Accept", 0, 1) == 1;

    // The request is used up whichever answer is given, so a second officer who answers it later
    // finds no row and is refused above.
    Chat::Delete(request.realm, guild, pending->message);
    request.realm.store.RemoveInvitation(Invitation::ToJoin, guild.id, playerId);
    Account asking = OtherAccount(request, playerId);
    // A player who has found another guild meanwhile is simply no longer asking.
    if (accept && asking.guildId.empty()) {
        // Room matters only when accepting; a full guild can still turn requests down.
        RequireRoom(guild);
        AddMember(request, guild, playerId, GuildRole_Member);
        Announce(request, guild, "accepted", {asking.displayName, request.account.displayName});
        // Runs before SetGuildOfOther so that the data sent to the new member has the new score.
        // The account's own guildId is set only by that later call.
        Publish(request, guild);
        SetGuildOfOther(request, std::move(asking), &guild);
    } else {
        // Publish does not run on this path, so the record must be saved here after its chat line
        // was deleted.
        request.realm.store.Save(guild);
    }
}

void Rules::FindGuilds(Request& request) {
    // A filter that is not sent does not filter.
    const auto filter = [&](std::string_view name, int min, int max, int absent) {
        return request.Has(name) ? request.Clamped(name, min, max) : absent;
    };
    // The values for absent filters let everything through: a score is never below 0, because
    // Publish counts negative ratings as 0, and 50 is the most members that a guild is created to
    // hold.
    const GuildQuery query{.nameOrId = std::string(Text::Trim(request.OptionalText("GuildNameOrId"))),
                           .policy = filter("InvitePolicy", -1, GuildInvite_InviteOnly, -1),
                           .location = filter("Location", -1, MaxLocation, -1),
                           .minScore = filter("MinScore", 0, std::numeric_limits<int>::max(), 0),
                           .minMembers = filter("MinMembers", 0, Guilds::MaxMembers, 0),
                           .maxMembers = filter("MaxMembers", 0, Guilds::MaxMembers, Guilds::MaxMembers),
                           .limit = MaxSearchResults};
    // Set to an array before the search, so that a search without results answers with an empty
    // list and not with nothing.
    Json& found = request.scriptData["guilds"] = Json::array();
    for (const GuildRecord& guild : request.realm.store.FindGuilds(query))
        found.push_back({{"id", guild.id},
                         {"name", guild.name},
                         {"num_players", guild.members.size()},
                         {"max_players", guild.max_players},
                         {"invite", guild.invite},
                         {"location", guild.location},
                         {"score", guild.score},
                         {"badge", JsonSerializer::Write(guild.badge)}});
}

void Rules::SendGuildInvite(Request& request) {
    GuildRecord guild = OwnGuild(request);
    Require(PermissionsOf(guild.RoleOf(request.account.id)).send_invite, "Your rank may not invite players.");
    const Account invited = OtherAccount(request, request.Text("PlayerId", 64));
    Require(invited.guildId.empty(), "That player is already in a guild.");
    // Checked again in JoinSelf, since the guild may fill up before the invitation is accepted.
    RequireRoom(guild);
    Store& store = request.realm.store;
    // Inviting again only renews the invitation, whose message is still in the player's inbox.
    const bool renewed = store.FindInvitation(Invitation::FromGuild, guild.id, invited.id).has_value();
    // The caps count rows, and renewing adds none, so a renewal passes even when they are reached.
    // For a new invitation 99 waiting leave room for one more, and 100 do not.
    if (!renewed) {
        Require(store.InvitationsOfGuild(Invitation::FromGuild, guild.id) < MaxPendingPerGuild,
                fmt::format("Your guild has {} invitations waiting, as many as it may. Try again when some have been "
                            "answered or have lapsed.",
                            MaxPendingPerGuild));
        Require(store.InvitationsOfPlayer(Invitation::FromGuild, invited.id) < MaxPendingPerPlayer,
                "That player has too many invitations waiting. Try again later.");
    }
    request.RememberOnce();
    // The button of the message checks this row, so renewing it gives the old message three more
    // days, 259200 seconds from now.
    store.SaveInvitation(Invitation::FromGuild, guild.id, invited.id,
                         {.lapses = request.Now() + InviteLifetimeSeconds});
    if (renewed)
        return;

    // Answered in the inbox, where what the button does stays on the server.
    const Json effects{{"join", {{"kind", "join_guild"}, {"guild", guild.id}, {"text", "BUTTON_GUILD_JOIN"}}},
                       {"dismiss", {{"kind", "dismiss"}, {"text", "BUTTON_DISMISS"}, {"colour", "grey"}}}};
    // The "join" effect carries the guild's id to JoinByInvite. The two parameters fill the body's
    // text in this order: who invites, then the guild.
    Inbox::Post(request.realm, invited.id,
                Inbox::NewMessage(request.realm, "TEXT_INBOX_GUILD_INVITE_SUBJECT", "TEXT_INBOX_GUILD_INVITE_BODY",
                                  effects, {request.account.displayName, guild.name}));
}

void Rules::SendGuildJoinRequest(Request& request) {
    Account& account = request.account;
    RequireGuildless(account);
    GuildRecord guild = FindGuild(request, request.Text("GuildId", 64));
    // An open guild is joined directly and a closed one takes nobody, so requests make sense for
    // this policy alone.
    Require(guild.invite == GuildInvite_InviteOnly, "That guild does not take requests.");
    RequireRoom(guild);
    const std::string typed = request.Text("MessageText", MaxRequestTextLength * 4);
    Require(Text::IsValidUtf8(typed) && Text::CharacterCount(typed) <= MaxRequestTextLength,
            fmt::format("A request has at most {} characters.", MaxRequestTextLength));
    // Runs after the length check, so the limit applies to what the player typed, before anything
    // is taken out.
    const std::string text = ChatMarkup::Filter(Text::WithoutControls(typed), ChatMarkup::StandardTags());

    // Asking again replaces the first request's words, but not its time: it lapses when the first would have, so
    // that nobody holds a place in a full guild for longer by asking over and over.
    Store& store = request.realm.store;
    std::int64_t lapses = request.Now() + JoinRequestLifetimeSeconds;
    if (const std::optional<PendingInvitation> pending =
            store.FindInvitation(Invitation::ToJoin, guild.id, account.id)) {
        // The old line goes because a new one is written below; otherwise one request would show
        // twice in the chat.
        Chat::Delete(request.realm, guild, pending->message);
        // Asked at second 1000, a request lapses at 1000 + 259200 = 260200. Asked again at 5000,
        // it still lapses at 260200.
        lapses = pending->lapses;
    } else {
        Require(store.InvitationsOfPlayer(Invitation::ToJoin, account.id) < MaxPendingPerPlayer,
                fmt::format("You have {} requests waiting, as many as you may. Try again when some have been answered "
                            "or have lapsed.",
                            MaxPendingPerPlayer));
        MakeRoomForRequest(request, guild);
    }
    request.RememberOnce();
    const Json payload{{"fromPlayer", account.id},
                       {"fromPlayerDisplayName", account.displayName},
                       {"fromPlayerAvatarId", account.equips.AvatarId ? account.equips.AvatarId : DefaultAvatarId},
                       {"messageText", text}};
    // The chat takes the remaining time in milliseconds. In the example above, the second line
    // lives (260200 - 5000) * 1000 = 255200000 of them, and so ends together with its row.
    const int message =
        Chat::Write(request.realm, guild, account.id, Chat::JoinRequestType, payload, (lapses - request.Now()) * 1000);
    // The number of the chat line is kept in the row, so that answering, repeating or displacing
    // the request can delete the line.
    store.SaveInvitation(Invitation::ToJoin, guild.id, account.id, {.lapses = lapses, .message = message});
    // Save is enough here: no member or setting has changed, so there is no score to total.
    store.Save(guild);
}

} // namespace Stonefray::Server
