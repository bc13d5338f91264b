/*
 * Keeps friendships, invite links and friend challenges, and tells the other player about each
 * change. A handler finds the other account through OtherPlayer or the challenge through
 * OpenChallenge, changes the store, then sends a message with request.Tell. A challenge is saved
 * unstarted by CreateChallenge, marked started by AcceptChallenge, and from then on admits its two
 * players through RequirePrivateMatch. Declining, withdrawing or lapsing deletes it.
 * AnnouncePresence and EndLapsedChallenges run without a request and so post their messages
 * through the store.
 */
#include "server/rules/Friends.h"

#include "data/constants/Profile.h"
#include "engine/core/Crypto.h"
#include "server/rules/Matches.h"
#include "server/rules/Profile.h"
#include "server/rules/Rules.h"
#include "server/storage/Account.h"

#include <fmt/format.h>

namespace Stonefray::Server {
namespace {

/// The code of a refusal that the game passes to its caller to explain, rather than showing the error popup.
constexpr int ExplainedRefusalCode = 8001;

// Sent to the game as plain numbers, None being 0 and Rejected 3, so the order must not change.
enum class RequestStatus { None, Pending, Accepted, Rejected };
// Also sent as numbers, from 0 for Offline to 2 for Busy.
enum class Presence { Offline, Available, Busy };

[[noreturn]] void RefuseWithReason(const std::string& message) {
    throw Refusal(message, {{"code", ExplainedRefusalCode}});
}

/// What a stale challenge id is refused with, so that the game can drop the challenge.
[[noreturn]] void RefuseStaleChallenge() {
    throw Refusal("That challenge is no longer open.", {{"challengeInstanceId", "INVALID"}});
}

// Being offline comes first: a player who has left in the middle of a match shows as Offline, not
// Busy.
Presence PresenceOf(const Realm& realm, const Account& account) {
    if (!realm.online.contains(account.id))
        return Presence::Offline;
    return account.currentMatch.empty() ? Presence::Available : Presence::Busy;
}

// An id of 0 means nothing is equipped, and the default takes its place so that the game has
// something to draw.
Json AvatarOf(const Account& account) {
    return {
        {"id", account.equips.AvatarId ? account.equips.AvatarId : Constants::DefaultAvatarId},
        {"frame_id", account.equips.AvatarBorderId ? account.equips.AvatarBorderId : Constants::DefaultAvatarBorderId}};
}

/// As messages and the accept-friend section describe a player.
Json LongForm(const Realm& realm, const Account& account, RequestStatus status) {
    return {{"PlayerId", account.id},
            {"DisplayName", account.displayName},
            {"Status", static_cast<int>(PresenceOf(realm, account))},
            {"RequestStatus", static_cast<int>(status)},
            {"VersionHash", 0},
            {"Avatar", AvatarOf(account)}};
}

/// As an entry of the friends list.
Json ShortForm(const Realm& realm, const Account& account, RequestStatus status) {
    // Holds no player id, because GetFriendsStatus uses the id as the key of each entry.
    return {{"name", account.displayName},
            {"stat", static_cast<int>(PresenceOf(realm, account))},
            {"req", static_cast<int>(status)},
            {"ver", 0},
            {"avatar", AvatarOf(account)}};
}

// The account given is the one the message describes, not the one that receives it: handlers pass
// request.account here and send the result to the other player.
Json FriendMessage(std::string_view classTag, const Realm& realm, const Account& about, RequestStatus status) {
    return NewMessage(classTag, {{"data", LongForm(realm, about, status)}});
}

/// Another player than the one asking. Refuses with a reason for the caller to log when `explained`.
Account OtherPlayer(Request& request, const std::string& playerId, bool explained) {
    // Both branches throw, so the code after a call to this runs only when the check has passed.
    // That is what makes it valid to unwrap the optional at the end.
    const auto refuse = [&](const std::string& message) {
        explained ? RefuseWithReason(message) : throw Refusal(message);
    };
    // Turning away the player's own id here keeps anyone from befriending or challenging
    // themselves, as the handlers take the other player from this function.
    if (playerId == request.account.id)
        refuse("That is you.");
    std::optional<Account> other = request.realm.store.FindAccount(playerId);
    if (!other)
        refuse("There is no such player.");
    return std::move(*other);
}

// Tells both sides: the asking player through the response, the other through a message. It does
// not check that the two may become friends, so callers must settle that first, by a waiting
// request or a valid invite.
void Befriend(Request& request, const Account& other) {
    request.realm.store.Befriend(request.account.id, other.id);
    request.scriptData["acceptFriendResult"] = LongForm(request.realm, other, RequestStatus::Accepted);
    request.Tell(other.id, FriendMessage(".ScriptMessage_AcceptedFriendRequest", request.realm, request.account,
                                         RequestStatus::Accepted));
}

/// A link counts as an invitation sent once for each player who takes it up, however often its maker shares it or the
/// player unfriends and takes it up again; one who has yet to play a match also counts for the maker's invite rewards.
void CountInvite(Request& request, const std::string& makerId) {
    const Account& taker = request.account;
    // False means that this player has been counted for this maker before, and nothing more is
    // added.
    if (!request.realm.store.NoteInviteUse(makerId, taker.id))
        return;
    // The untouched copy is kept so that Changes can compare it with the edited one and the maker
    // is told what differs. A taker with no matches raises both counters, one with three matches
    // only invitesSent. The account is known to exist, since AcceptFriendUrl has just loaded it.
    const Account before = request.realm.store.FindAccount(makerId).value();
    Account maker = before;
    ++maker.invitesSent;
    if (taker.wins + taker.losses + taker.draws == 0)
        ++maker.invitesVested;
    request.realm.store.Save(maker);
    request.Tell(maker.id, NewMessage(".ScriptMessage", {{"data", Profile::Changes(request.realm, before, maker)}}));
}

// The target goes into a list of one, although a record holds a single target.
Json ChallengeJson(const ChallengeRecord& challenge, const Account& issuer, const Account& target) {
    return {{"challengeId", challenge.id},
            {"shortCode", challenge.shortCode},
            {"challenger", {{"id", issuer.id}, {"name", issuer.displayName}}},
            {"challenged", Json::array({{{"id", target.id}, {"name", target.displayName}}})},
            {"scriptData", {{"gameMode", challenge.gameMode}}},
            {"expires", challenge.expires}};
}

// Works from the record it is handed, not from the store, so it can still describe a challenge
// that has just been deleted. Both accounts must exist, or value() throws; EndLapsedChallenges,
// which cannot count on that, builds its message itself.
void TellChallenge(Request& request, std::string_view classTag, const ChallengeRecord& challenge,
                   const std::vector<std::string>& playerIds) {
    Store& store = request.realm.store;
    const Json message{{"challenge", ChallengeJson(challenge, store.FindAccount(challenge.issuerId).value(),
                                                   store.FindAccount(challenge.targetId).value())}};
    for (const std::string& playerId : playerIds)
        request.Tell(playerId, NewMessage(classTag, message));
}

/// A challenge of this player's that still waits for an answer, or a refusal that the game reads as stale.
ChallengeRecord OpenChallenge(Request& request, bool asIssuer) {
    const std::optional<ChallengeRecord> challenge =
        request.realm.store.FindChallenge(request.Text("challengeInstanceId", 64));
    // Unknown, already started, lapsed and somebody else's challenges all get the same refusal.
    // The end time itself is too late: a challenge that expires at 1000 can be answered at 999 but
    // not at 1000. The issuer may withdraw and the target may accept or decline, which is what
    // asIssuer selects.
    if (!challenge || challenge->started || challenge->expires <= request.Now() ||
        (asIssuer ? challenge->issuerId : challenge->targetId) != request.account.id)
        RefuseStaleChallenge();
    return *challenge;
}

} // namespace

void Rules::GetFriendsStatus(Request& request) {
    Store& store = request.realm.store;
    Json list = Json::object();
    // A player whose account is not found is left out of the list rather than failing the whole
    // request.
    const auto add = [&](const std::string& playerId, RequestStatus status) {
        if (const std::optional<Account> other = store.FindAccount(playerId))
            list[playerId] = ShortForm(request.realm, *other, status);
    };
    // Only the requests that wait for this player's answer: the game lists what it holds as pending that way.
    for (const std::string& playerId : store.FriendRequestsTo(request.account.id))
        add(playerId, RequestStatus::Pending);
    // Runs after the pending requests on purpose: both write to the same key, so a player found in
    // both lists ends up as a friend.
    for (const std::string& playerId : store.FriendsOf(request.account.id))
        add(playerId, RequestStatus::Accepted);
    request.scriptData["friendsStatus"] = std::move(list);
}

// The order of the checks decides the answer: friends already, then asked already, then asked by
// the other. If one player has asked a second and the second now asks the first, the last check
// finds the earlier request and makes them friends at once, with no new request stored.
void Rules::CreateFriendRequest(Request& request) {
    Store& store = request.realm.store;
    const Account other = OtherPlayer(request, request.Text("targetPlayer", 64), true);
    if (store.AreFriends(request.account.id, other.id))
        RefuseWithReason(fmt::format("You are already friends with {}.", other.displayName));
    if (store.HasFriendRequest(request.account.id, other.id))
        RefuseWithReason(fmt::format("You have already asked {}.", other.displayName));
    // Two who ask each other agree.
    if (store.HasFriendRequest(other.id, request.account.id))
        return Befriend(request, other);
    store.AddFriendRequest(request.account.id, other.id);
    request.Tell(other.id, FriendMessage(".ScriptMessage_friendRequestMessage", request.realm, request.account,
                                         RequestStatus::Pending));
}

void Rules::AcceptFriendRequest(Request& request) {
    const Account other = OtherPlayer(request, request.Text("FriendId", 64), false);
    // The arguments run from the one who asked to the one who was asked, so a player cannot accept
    // a request of their own.
    Require(request.realm.store.HasFriendRequest(other.id, request.account.id), "That request is no longer open.");
    Befriend(request, other);
}

void Rules::RejectFriendRequest(Request& request) {
    const Account other = OtherPlayer(request, request.Text("FriendId", 64), true);
    // Removing the request also tells whether there was one, so no separate check is needed and a
    // second rejection is refused.
    if (!request.realm.store.RemoveFriendRequest(other.id, request.account.id))
        RefuseWithReason("That request is no longer open.");
    request.Tell(other.id, FriendMessage(".ScriptMessage_RejectFriendRequest", request.realm, request.account,
                                         RequestStatus::Rejected));
}

void Rules::RemoveFriend(Request& request) {
    const Account other = OtherPlayer(request, request.Text("PlayerId", 64), false);
    // Unfriend reports whether there was a friendship to end, so the other player hears of it only
    // when something changed.
    Require(request.realm.store.Unfriend(request.account.id, other.id), "You are not friends.");
    request.Tell(other.id,
                 FriendMessage(".ScriptMessage_FriendRemoved", request.realm, request.account, RequestStatus::None));
}

// Pending stands only for a request this player has sent. One that waits for this player's own
// answer gives None here and is found through GetFriendsStatus instead.
void Rules::GetFriendRequestStatus(Request& request) {
    Store& store = request.realm.store;
    const std::string otherId = request.Text("friendId", 64);
    RequestStatus status = RequestStatus::None;
    if (store.AreFriends(request.account.id, otherId))
        status = RequestStatus::Accepted;
    else if (store.HasFriendRequest(request.account.id, otherId))
        status = RequestStatus::Pending;
    request.scriptData["friendStatusResult"] = static_cast<int>(status);
}

void Rules::GenerateFriendInviteURL(Request& request) {
    const std::string id = request.realm.store.InviteOf(request.account.id);
    request.scriptData["inviteSubject"] = "INVITE_SUBJECT";
    request.scriptData["inviteMessage"] = "INVITE_MESSAGE";
    // Built on the address at which this player reached the server, so that the link leads back to
    // the same place.
    request.scriptData["inviteUrl"] = request.reachedAt.HttpUrl("/invite?id=" + id);
}

// The maker's link stands in for consent, so no friend request has to be waiting. The field named
// FriendRequestId holds the invite's id. Players following their own link are refused by
// OtherPlayer.
void Rules::AcceptFriendUrl(Request& request) {
    const std::optional<std::string> makerId = request.realm.store.MakerOfInvite(request.Text("FriendRequestId", 64));
    Require(makerId.has_value(), "That invite link is not valid.");
    const Account maker = OtherPlayer(request, *makerId, false);
    // Following a link again while still friends succeeds quietly, with no message to the maker
    // and nothing counted.
    if (request.realm.store.AreFriends(request.account.id, maker.id))
        return;
    Befriend(request, maker);
    CountInvite(request, maker.id);
}

void Rules::CreateChallenge(Request& request) {
    Require(request.Text("challengeShortCode", 64) == Friends::FriendMatchCode, "There is no such challenge.");
    const Json& users = request.Any("usersToChallenge");
    // The shape is checked in this order because users[0] can only be read once the value is known
    // to be a list with one entry.
    Require(users.is_array() && users.size() == 1 && users[0].is_string(), "Challenge one friend.");
    const Account target = OtherPlayer(request, users[0].get<std::string>(), false);
    Require(request.realm.store.AreFriends(request.account.id, target.id), "You can only challenge a friend.");
    const std::string mode = Attributes(request.Object("scriptData", 1024)).Text("gameMode", 32);
    RequireMode(request.Tables(), mode);

    // The game asks for an end time too; ours is the same for everyone.
    const ChallengeRecord challenge{.id = Crypto::RandomHex(12),
                                    .shortCode = std::string(Friends::FriendMatchCode),
                                    .issuerId = request.account.id,
                                    .targetId = target.id,
                                    .gameMode = mode,
                                    .expires = request.Now() + Friends::ChallengeSeconds};
    // Saved before the target is told, so that an answer to the message finds the challenge in the
    // store.
    request.realm.store.Save(challenge);
    request.response["challengeInstanceId"] = challenge.id;
    TellChallenge(request, ".ChallengeIssuedMessage", challenge, {target.id});
}

// Marking the challenge as started closes it for OpenChallenge, so from here it can be neither
// declined nor withdrawn, nor accepted twice. The end time is set anew and now limits how long the
// two have to meet. Both players get both messages, accepted before started.
void Rules::AcceptChallenge(Request& request) {
    ChallengeRecord challenge = OpenChallenge(request, false);
    challenge.started = true;
    challenge.expires = request.Now() + Friends::MeetingSeconds;
    request.realm.store.Save(challenge);
    TellChallenge(request, ".ChallengeAcceptedMessage", challenge, {challenge.issuerId, challenge.targetId});
    TellChallenge(request, ".ChallengeStartedMessage", challenge, {challenge.issuerId, challenge.targetId});
}

void Rules::DeclineChallenge(Request& request) {
    const ChallengeRecord challenge = OpenChallenge(request, false);
    // The local copy outlives the deletion and supplies the message to the issuer.
    request.realm.store.DeleteChallenge(challenge.id);
    TellChallenge(request, ".ChallengeDeclinedMessage", challenge, {challenge.issuerId});
}

void Rules::WithdrawChallenge(Request& request) {
    const ChallengeRecord challenge = OpenChallenge(request, true);
    request.realm.store.DeleteChallenge(challenge.id);
    TellChallenge(request, ".ChallengeWithdrawnMessage", challenge, {challenge.targetId});
}

// Call this after realm.online and the stored account are up to date, because the presence sent is
// worked out from them here. Friends who are offline get no message.
void Friends::AnnouncePresence(Realm& realm, const std::string& playerId) {
    const std::optional<Account> account = realm.store.FindAccount(playerId);
    if (!account)
        return;
    for (const std::string& friendId : realm.store.FriendsOf(playerId))
        if (realm.online.contains(friendId))
            realm.store.Post(friendId, FriendMessage(".ScriptMessage_FriendStatusChanged", realm, *account,
                                                     RequestStatus::Accepted));
}

void Friends::EndLapsedChallenges(Realm& realm) {
    Store& store = realm.store;
    for (const ChallengeRecord& challenge : store.LapsedChallenges()) {
        store.DeleteChallenge(challenge.id);
        const std::optional<Account> issuer = store.FindAccount(challenge.issuerId);
        const std::optional<Account> target = store.FindAccount(challenge.targetId);
        // A started challenge has already been answered, so it goes without a word. An account
        // that is gone leaves no name to put in the message, and then nobody is told. In each case
        // the record has been deleted above.
        if (challenge.started || !issuer || !target)
            continue;
        const Json message{{"challenge", ChallengeJson(challenge, *issuer, *target)}};
        for (const std::string& playerId : {challenge.issuerId, challenge.targetId})
            store.Post(playerId, NewMessage(".ChallengeExpiredMessage", message));
    }
}

// The group is the id of a challenge. It must have been accepted, involve this player and be for
// the same mode, so a challenge still waiting for its answer opens no match. The end time is not
// compared here: a started challenge counts until EndLapsedChallenges deletes it.
ChallengeRecord Friends::RequirePrivateMatch(Request& request, const std::string& group, const std::string& mode) {
    std::optional<ChallengeRecord> challenge = request.realm.store.FindChallenge(group);
    Require(challenge && challenge->started && challenge->Involves(request.account.id) && challenge->gameMode == mode,
            "That private match is not yours.");
    return std::move(*challenge);
}

} // namespace Stonefray::Server
