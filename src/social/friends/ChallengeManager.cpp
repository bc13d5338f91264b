/*
 * Follows friend challenges from the request or pushed message that starts them to the private
 * match they lead to. One outgoing challenge has a slot of its own, and incoming ones sit in a map
 * by instance id. The player's calls set a state at once and then send a request; replies and
 * pushed messages confirm or end the challenge. Where a challenge both changes state and is
 * removed, the state is announced first, so that whoever waits on it hears the outcome. Records
 * are shared, so callbacks can still mark one after its removal.
 */
#include "social/friends/ChallengeManager.h"

#include "backend/core/GameRequest.h"
#include "backend/core/GameSparksMessageCentre.h"
#include "backend/wrappers/Friends.h"
#include "battle/sim/GameManager.h"
#include "data/ServerClock.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/Log.h"
#include "foundation/LogFile.h"
#include "foundation/Translation.h"
#include "net/MatchInstance.h"
#include "net/MatchMaking.h"
#include "net/RealTimeConnectionManager.h"
#include "platform/backend/BackendConnection.h"
#include "services/analytics/events/SocialEvents.h"
#include "social/friends/FriendsList.h"
#include "social/friends/JoiningChallengePopup.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/screens/ToastManager.h"

namespace Stonefray {

using namespace BackendData;
using State = Challenge::State;
namespace Events = Analytics::Events;
using Centre = GameSparksMessageCentre;

namespace {

/// What the backend answers for a challenge that is no longer open.
bool IsStale(const BackendResponse& response) {
    // Accepting and declining treat this reply apart from other errors: the challenge is over, so
    // it is dropped instead of reported.
    return response.HasErrors() && ValueAt<std::string>(response.Errors(), "challengeInstanceId") == "INVALID";
}

void ShowJoiningPopup(const ChallengePtr& challenge) {
    if (auto* popup = ScreenRegistry::Instance()->GetScreen<JoiningChallengePopup>())
        popup->ShowPopup(challenge);
}

void Answer(std::string_view requestClass, const std::string& instanceId,
            std::function<void(const BackendResponse&)> onReply = {}) {
    GameRequest::Stock(requestClass, {{"challengeInstanceId", instanceId}}).Send(std::move(onReply));
}

} // namespace

Challenge Challenge::FromMessage(const Json& challenge) {
    const Json& challenger = ObjectAt(challenge, "challenger");
    return {.ShortCode = ValueAt<std::string>(challenge, "shortCode"),
            .InstanceId = ValueAt<std::string>(challenge, "challengeId"),
            .IssuedByPlayerId = ValueAt<std::string>(challenger, "id"),
            .IssuedByDisplayName = ValueAt<std::string>(challenger, "name"),
            .GameMode = ValueAt<std::string>(ObjectAt(challenge, "scriptData"), "gameMode")};
}

ChallengeManager& ChallengeManager::Instance() {
    return EngineLocal<ChallengeManager>();
}

ChallengeManager::ChallengeManager() {
    Centre::OnChallengeIssued.Add(this, &ChallengeManager::OnChallengeIssuedMessage);
    Centre::OnChallengeAccepted.Add(this, &ChallengeManager::OnChallengeAcceptedMessage);
    Centre::OnChallengeDeclined.Add(this, &ChallengeManager::OnChallengeDeclinedMessage);
    Centre::OnChallengeWithdrawn.Add(this, &ChallengeManager::OnChallengeWithdrawnMessage);
    // A lapse, unlike the others that end a challenge, would otherwise change no state, and leave popups waiting.
    Centre::OnChallengeLapsed.Add(this, &ChallengeManager::OnChallengeLapsedMessage);
    Centre::OnChallengeExpired.Add(this, &ChallengeManager::OnChallengeExpiredMessage);
    Centre::OnChallengeDrawn.Add(this, &ChallengeManager::OnChallengeDrawnMessage);
    Centre::OnChallengeWon.Add(this, &ChallengeManager::OnChallengeWonMessage);
    Centre::OnChallengeStarted.Add(this, &ChallengeManager::OnChallengeStartedMessage);
    BackendWrapper::Friends::OnFriendStatusChanged.Add(this, &ChallengeManager::OnFriendStatusChanged);
}

// The InstanceId is empty until the create reply arrives, so before that a message with the
// challenge's id finds nothing here.
ChallengePtr ChallengeManager::Outgoing(std::string_view challengeId) const {
    return m_PendingOutgoingChallenge && m_PendingOutgoingChallenge->InstanceId == challengeId
               ? m_PendingOutgoingChallenge
               : nullptr;
}

ChallengePtr ChallengeManager::GetChallenge(std::string_view challengeId) const {
    if (ChallengePtr outgoing = Outgoing(challengeId))
        return outgoing;
    return GetIncomingChallenge(challengeId);
}

ChallengePtr ChallengeManager::GetIncomingChallenge(std::string_view challengeId) const {
    return m_incomingChallenges.ValueOr(challengeId);
}

ChallengePtr ChallengeManager::GetIncomingChallengeFromPlayer(std::string_view playerId) const {
    for (const auto& [id, challenge] : m_incomingChallenges)
        if (challenge->IssuedByPlayerId == playerId)
            return challenge;
    return nullptr;
}

// One outgoing challenge is open at a time. While it is pending, a call returns that one, sends
// nothing and does not run onCreated: with a challenge to A waiting, a call for B gets A's back. A
// new record has no InstanceId until the reply arrives.
ChallengePtr ChallengeManager::CreateChallenge(const std::string& challengeShortCode,
                                               const std::string& challengePlayerId, const std::string& gameMode,
                                               OnChallengeCreated onCreated) {
    if (m_PendingOutgoingChallenge)
        return m_PendingOutgoingChallenge;
    auto challenge = std::make_shared<Challenge>(
        Challenge{.ShortCode = challengeShortCode, .IssuedToPlayerId = challengePlayerId, .GameMode = gameMode});
    // Taken before the request goes out, so that a second call made before the reply finds the
    // slot full.
    m_PendingOutgoingChallenge = challenge;
    const DateTime endTime = ServerClock::ServerUTCDateTime() + TimeSpan::FromHours(ChallengeHours);
    // The callback holds the record, which thus outlives a withdrawal that empties the slot, and
    // it checks that the manager still exists before using it.
    GameRequest::Stock("CreateChallengeRequest", {{"challengeShortCode", challengeShortCode},
                                                  {"usersToChallenge", Json::array({challengePlayerId})},
                                                  {"endTime", endTime.ToString("yyyy-MM-ddTHH:mm:ssZ")},
                                                  {"scriptData", {{"gameMode", gameMode}}}})
        .Send([this, challenge, onCreated, alive = Ref<ChallengeManager>(this)](const BackendResponse& response) {
            if (alive)
                OnCreated(challenge, response, onCreated);
        });
    return challenge;
}

ChallengePtr ChallengeManager::CreateChallenge(const std::string& challengeShortCode,
                                               const std::string& challengePlayerId, MatchMaking::GameMode gameMode,
                                               OnChallengeCreated onCreated) {
    return CreateChallenge(challengeShortCode, challengePlayerId, std::string(EnumName(gameMode)),
                           std::move(onCreated));
}

void ChallengeManager::OnCreated(const ChallengePtr& challenge, const BackendResponse& response,
                                 const OnChallengeCreated& onCreated) {
    // After a withdrawal the slot may already hold a later challenge: if A is withdrawn and B
    // created before A's error arrives, the slot holds B and is left alone. A withdrawn challenge
    // also keeps its state and reports no error, since the player has already dropped it.
    if (response.HasErrors()) {
        // Left in place, it would block every later challenge until a restart.
        if (m_PendingOutgoingChallenge == challenge)
            m_PendingOutgoingChallenge = nullptr;
        const bool withdrawn = challenge->ChallengeState == State::Withdrawn;
        if (!withdrawn)
            UpdateChallengeState(challenge, State::Invalid);
        if (!withdrawn)
            Backend::Instance().CheckError(response, "CreateChallengeRequest");
        return;
    }
    challenge->InstanceId = ValueAt<std::string>(response.BaseData(), "challengeInstanceId");
    // Cancelled while the backend was creating it: it must not pull the player into a match later.
    if (challenge->ChallengeState == State::Withdrawn) {
        // The withdrawal had no instance id to send at the time, so its request goes out now, and
        // onCreated is not run.
        Answer("WithdrawChallengeRequest", challenge->InstanceId);
        return;
    }
    onCreated(challenge);
    Events::challenge_issued(challenge->ShortCode).Submit();
}

// By value: the pending slot that it clears may be what it was handed.
void ChallengeManager::WithdrawChallengeRequest(ChallengePtr challenge) {
    if (!challenge)
        return;
    // Marked even while the create request is under way, because OnCreated reads this state when
    // the reply comes. The slot is then freed at once, so a new challenge need not wait for the
    // backend.
    UpdateChallengeState(challenge, State::Withdrawn);
    if (m_PendingOutgoingChallenge == challenge)
        m_PendingOutgoingChallenge = nullptr;
    Events::challenge_cancelled(challenge->ShortCode).Submit();
    // Without an id the backend cannot be told yet; OnCreated sends the request once it has one.
    if (!challenge->InstanceId.empty())
        Answer("WithdrawChallengeRequest", challenge->InstanceId);
}

void ChallengeManager::WithdrawAllOutgoingChallengeRequests() {
    WithdrawChallengeRequest(m_PendingOutgoingChallenge);
}

void ChallengeManager::AcceptChallenge(const ChallengePtr& challenge) {
    // A second tap stops at the Accepted state, and a challenge that was withdrawn or has ended
    // meanwhile is no longer in the map.
    if (!challenge || challenge->ChallengeState == State::Accepted ||
        !m_incomingChallenges.Contains(challenge->InstanceId)) {
        Log::Error("Challenge not found");
        return;
    }
    UpdateChallengeState(challenge, State::Accepted);
    Answer("AcceptChallengeRequest", challenge->InstanceId,
           [this, challenge, alive = Ref<ChallengeManager>(this)](const BackendResponse& response) {
               // On success the challenge stays in the map until the start message, which looks it
               // up and removes it.
               if (!alive || !response.HasErrors())
                   return;
               if (!IsStale(response))
                   return void(Backend::Instance().CheckError(response, "AcceptChallenge"));
               UpdateChallengeState(challenge, State::Invalid);
               RemoveChallenge(challenge->InstanceId);
           });
}

void ChallengeManager::DeclineChallenge(const ChallengePtr& challenge) {
    if (!challenge || challenge->ChallengeState == State::Declined)
        return;
    UpdateChallengeState(challenge, State::Declined);
    Answer("DeclineChallengeRequest", challenge->InstanceId,
           [this, challenge, alive = Ref<ChallengeManager>(this)](const BackendResponse& response) {
               if (!alive)
                   return;
               // The challenge stays listed until this reply. A stale one needs no declining any
               // more, so it is removed as if the request had worked.
               if (!response.HasErrors() || IsStale(response))
                   RemoveChallenge(challenge->InstanceId);
               else
                   Backend::Instance().CheckError(response, "DeclineChallenge");
           });
}

void ChallengeManager::UpdateChallengeState(const ChallengePtr& challenge, State state) {
    // Written to the shared record before the event, so that a listener that reads the record sees
    // the new state.
    challenge->ChallengeState = state;
    OnChallengeStateChanged(challenge, state);
}

// The list event goes out only if something was removed, so removing an id twice is silent. The id
// is a view, sometimes into the challenge itself: the caller has to hold the record or a copy of
// the id, or the removal could free the text while it is in use.
void ChallengeManager::RemoveChallenge(std::string_view challengeInstanceId) {
    const bool incoming = m_incomingChallenges.Remove(challengeInstanceId);
    const bool outgoing = Outgoing(challengeInstanceId) != nullptr;
    if (outgoing)
        m_PendingOutgoingChallenge = nullptr;
    if (incoming || outgoing)
        OnChallengeListChanged();
}

void ChallengeManager::OnChallengeIssuedMessage(const BackendMessage& message) {
    auto challenge = std::make_shared<Challenge>(Challenge::FromMessage(ObjectAt(message.BaseData(), "challenge")));
    // Stored before the toast and the events, so that a listener that looks the challenge up finds
    // it.
    m_incomingChallenges.Set(challenge->InstanceId, challenge);
    ShowChallengeToast(challenge);
    OnChallengeListChanged();
    OnChallengeIssued(challenge);
}

void ChallengeManager::ShowChallengeToast(const ChallengePtr& challenge) {
    Events::challenge_received(challenge->ShortCode).Submit();
    const FriendsList& friends = FriendsList::Instance();
    ToastManager::Toast* toast = ToastManager::Instance()->AddToastWithAvatar(
        GetFormattedTranslation("TOAST_FRIEND_CHALLENGED_YOU", challenge->IssuedByDisplayName),
        friends.GetAvatarId(challenge->IssuedByPlayerId), friends.GetAvatarBorderId(challenge->IssuedByPlayerId),
        "challenge_" + challenge->IssuedByPlayerId);
    // In a battle there is no answering; the friends screen still can, later.
    if (!toast || GameManager::Instance())
        return;
    // The toast can outlast the challenge, so the action does nothing once no challenge from that
    // player is held. The popup goes up before AcceptChallenge, so that it is there when the new
    // state is announced.
    toast->AddPositiveAction("BUTTON_ACCEPT", {this, [this, challenge] {
                                                   if (!GetIncomingChallengeFromPlayer(challenge->IssuedByPlayerId))
                                                       return;
                                                   ShowJoiningPopup(challenge);
                                                   AcceptChallenge(challenge);
                                               }});
    toast->AddNegativeAction("BUTTON_DECLINE", {this, [this, challenge] { DeclineChallenge(challenge); }});
}

void ChallengeManager::OnChallengeAcceptedMessage(const BackendMessage& message) {
    const Challenge accepted = Challenge::FromMessage(ObjectAt(message.BaseData(), "challenge"));
    // The challenge keeps its slot after this, so no other can be created until the start message,
    // an end or a withdrawal clears it.
    if (ChallengePtr outgoing = Outgoing(accepted.InstanceId))
        UpdateChallengeState(outgoing, State::Accepted);
    Events::challenge_accepted(accepted.ShortCode).Submit();
}

void ChallengeManager::OnChallengeDeclinedMessage(const BackendMessage& message) {
    const Challenge declined = Challenge::FromMessage(ObjectAt(message.BaseData(), "challenge"));
    if (ChallengePtr outgoing = Outgoing(declined.InstanceId)) {
        UpdateChallengeState(outgoing, State::Declined);
        RemoveChallenge(declined.InstanceId);
    }
    Events::challenge_rejected(declined.ShortCode).Submit();
}

void ChallengeManager::OnChallengeWithdrawnMessage(const BackendMessage& message) {
    const std::string id = ValueAt<std::string>(ObjectAt(message.BaseData(), "challenge"), "challengeId");
    if (ChallengePtr incoming = GetIncomingChallenge(id)) {
        UpdateChallengeState(incoming, State::Withdrawn);
        RemoveChallenge(id);
    }
}

void ChallengeManager::OnChallengeLapsedMessage(const BackendMessage& message) {
    OnChallengeEndedMessage(message);
}

void ChallengeManager::OnChallengeExpiredMessage(const BackendMessage& message) {
    OnChallengeEndedMessage(message);
}

void ChallengeManager::OnChallengeDrawnMessage(const BackendMessage& message) {
    OnChallengeEndedMessage(message);
}

// Lapsed, expired and drawn challenges end alike, whichever side issued them. The local pointer
// keeps the record alive through the removal.
void ChallengeManager::OnChallengeEndedMessage(const BackendMessage& message) {
    const std::string id = ValueAt<std::string>(ObjectAt(message.BaseData(), "challenge"), "challengeId");
    if (ChallengePtr held = GetChallenge(id)) {
        UpdateChallengeState(held, State::Invalid);
        RemoveChallenge(id);
    }
}

void ChallengeManager::OnChallengeWonMessage(const BackendMessage& message) {
    const std::string id = ValueAt<std::string>(ObjectAt(message.BaseData(), "challenge"), "challengeId");
    // Only the change of the list is announced here, with no new state; an id that is not held
    // does nothing.
    if (GetChallenge(id))
        RemoveChallenge(id);
}

void ChallengeManager::OnFriendStatusChanged(const BackendWrapper::FriendDetails& details) {
    if (details.m_Status != BackendWrapper::FriendDetails::Status::Offline)
        return;
    if (ChallengePtr incoming = GetIncomingChallengeFromPlayer(details.m_PlayerId))
        DeclineChallenge(incoming);
}

// A challenge that is not held, after a restart say, still starts its match.
void ChallengeManager::OnChallengeStartedMessage(const BackendMessage& message) {
    const Challenge started = Challenge::FromMessage(ObjectAt(message.BaseData(), "challenge"));
    ChallengePtr held = GetChallenge(started.InstanceId);
    // Removal frees the outgoing slot for the next challenge, while held keeps the record so that
    // a failed join can still be marked on it.
    if (held) {
        UpdateChallengeState(held, State::Started);
        RemoveChallenge(started.InstanceId);
    }
    StartPrivateMatch(started, held);
}

void ChallengeManager::StartPrivateMatch(const Challenge& started, const ChallengePtr& held) {
    LogFile::Msg(std::string("JoinChallenge as ") +
                 (started.IssuedByPlayerId == BackendConnection::Instance().PlayerId() ? "host" : "client"));
    MatchData matchData{.m_gameMode = started.GameMode,
                        .m_challengeId = started.InstanceId,
                        .m_challengeShortCode = started.ShortCode,
                        .m_forcedArenaId = 0};
    // Host and client both know the challenge by its InstanceId, so using it as the match group
    // lets their two searches meet.
    MatchmakingConfig config{
        .force_ai = false, .skill_rating = 0, .match_short_code = "PrivateMatch", .match_group = started.InstanceId};
    // The scene changes only after the match is found and then joined. The inner callback holds
    // match, which has to live until the join is answered; held may be null and is only passed on.
    const auto onFound = [this, held](const std::shared_ptr<MatchInstance>& match) {
        RealTimeConnectionManager::Instance().JoinMatch(
            *match, {this, [this, held, match](bool joined) {
                         if (joined)
                             RealTimeConnectionManager::Instance().TransitionToGameplayScene(match);
                         else
                             OnJoinFailed(held);
                     }});
    };
    MatchMaking::Instance().FindMatchWithConfig(std::move(matchData), config, {this, onFound},
                                                {this, [this, held](MatchMaking::ErrorCode) { OnJoinFailed(held); }});
}

// Ends a failed search and a failed join alike. UpdateChallengeState would need a record, and
// after a restart there may be none: the event then carries null, which listeners have to accept.
// The challenge left the slot or map when its start message came, so nothing is removed here.
void ChallengeManager::OnJoinFailed(const ChallengePtr& challenge) {
    if (RealTimeConnectionManager::HasInstance())
        RealTimeConnectionManager::Instance().CloseConnections("OnJoinMatchFailed()");
    // Marked, so that a joining popup that shows it closes.
    if (challenge)
        challenge->ChallengeState = State::Invalid;
    OnChallengeStateChanged(challenge, State::Invalid);
}

} // namespace Stonefray
