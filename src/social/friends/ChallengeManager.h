#pragma once

// A friend challenge is how two friends play a private match. The challenger's device issues it through the backend;
// the friend accepts or declines it from a toast or the friends screen; when the backend starts it, both devices
// search for a private match whose group is the challenge's id, and so meet each other.
//
// Every pushed message names its challenge by id, and only the challenge of that id changes: an answer to an older
// challenge must not settle the one pending now.

#include "backend/wrappers/FriendDetails.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "net/MatchMaking.h"

#include <memory>

namespace Stonefray {

class BackendMessage;
class BackendResponse;

struct Challenge {
    enum class State { Pending, Accepted, Declined, Withdrawn, Invalid, Started };

    std::string ShortCode;
    /// Empty for an outgoing challenge until the backend has created it.
    std::string InstanceId;
    std::string IssuedByPlayerId;
    std::string IssuedByDisplayName;
    std::string IssuedToPlayerId;
    std::string GameMode;
    State ChallengeState = State::Pending;

    /// From a pushed message's challenge.
    static Challenge FromMessage(const Json& challenge);
    /// Whether the popups that wait on it should close.
    bool IsOver() const {
        return ChallengeState == State::Declined || ChallengeState == State::Withdrawn ||
               ChallengeState == State::Invalid;
    }
};

using ChallengePtr = std::shared_ptr<Challenge>;

class ChallengeManager : public Object {
public:
    static constexpr char ChallengeCode_FriendMatch[] = "FriendMatch";
    /// How long the friend has to answer, from the backend's clock.
    static constexpr int ChallengeHours = 1;

    /// Called once the backend has created the challenge that it was given with.
    using OnChallengeCreated = Callback<const ChallengePtr&>;

    static ChallengeManager& Instance();
    ChallengeManager();

    Event<> OnChallengeListChanged;
    /// Also raised with Invalid when a started challenge could not be joined.
    Event<const ChallengePtr&, Challenge::State> OnChallengeStateChanged;
    Event<const ChallengePtr&> OnChallengeIssued;

    int PendingChallengeCount() const { return static_cast<int>(m_incomingChallenges.size()); }
    const OrderedMap<std::string, ChallengePtr>& GetIncomingChallenges() const { return m_incomingChallenges; }
    ChallengePtr GetChallenge(std::string_view challengeId) const;
    ChallengePtr GetIncomingChallenge(std::string_view challengeId) const;
    ChallengePtr GetIncomingChallengeFromPlayer(std::string_view playerId) const;
    const ChallengePtr& GetOutgoingChallenge() const { return m_PendingOutgoingChallenge; }

    /// Gives the pending outgoing challenge, which is an older one if that is still pending: then nothing is sent.
    ChallengePtr CreateChallenge(const std::string& challengeShortCode, const std::string& challengePlayerId,
                                 const std::string& gameMode, OnChallengeCreated onCreated = {});
    /// The same, with the mode carried by its name.
    ChallengePtr CreateChallenge(const std::string& challengeShortCode, const std::string& challengePlayerId,
                                 MatchMaking::GameMode gameMode, OnChallengeCreated onCreated = {});
    /// One that the backend has yet to create is withdrawn as soon as it has.
    void WithdrawChallengeRequest(ChallengePtr challenge);
    void WithdrawAllOutgoingChallengeRequests();
    void AcceptChallenge(const ChallengePtr& challenge);
    void DeclineChallenge(const ChallengePtr& challenge);
    void UpdateChallengeState(const ChallengePtr& challenge, Challenge::State state);
    void RemoveChallenge(std::string_view challengeInstanceId);

private:
    void OnCreated(const ChallengePtr& challenge, const BackendResponse& response, const OnChallengeCreated& onCreated);
    void OnChallengeIssuedMessage(const BackendMessage& message);
    void OnChallengeAcceptedMessage(const BackendMessage& message);
    void OnChallengeDeclinedMessage(const BackendMessage& message);
    void OnChallengeWithdrawnMessage(const BackendMessage& message);
    void OnChallengeLapsedMessage(const BackendMessage& message);
    void OnChallengeExpiredMessage(const BackendMessage& message);
    void OnChallengeDrawnMessage(const BackendMessage& message);
    /// A challenge that lapsed, expired or was drawn is over, whoever holds it.
    void OnChallengeEndedMessage(const BackendMessage& message);
    void OnChallengeWonMessage(const BackendMessage& message);
    void OnChallengeStartedMessage(const BackendMessage& message);
    void OnFriendStatusChanged(const BackendWrapper::FriendDetails& details);
    void ShowChallengeToast(const ChallengePtr& challenge);
    void StartPrivateMatch(const Challenge& started, const ChallengePtr& held);
    void OnJoinFailed(const ChallengePtr& challenge);
    /// The pending outgoing challenge, if it is the one of that id.
    ChallengePtr Outgoing(std::string_view challengeId) const;

    OrderedMap<std::string, ChallengePtr> m_incomingChallenges;
    ChallengePtr m_PendingOutgoingChallenge;
};

} // namespace Stonefray
