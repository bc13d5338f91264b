/*
 * Collects a yes or no from each of two players and, once both say yes, finds a new match and
 * moves to it. The local press, the computer's delayed vote and the opponent's packet all end in
 * OnVoteRematchPacket, the one place that starts the rematch. From there control runs through
 * BeginRematch, the search, Join and the scene transition, with OnRematchFailed as the way out
 * when the search or the join fails. m_HasBegun is set once and shuts out later votes.
 */
#include "net/RematchButton.h"

#include "audio/SoundCue.h"
#include "battle/sim/GameManager.h"
#include "battle/sim/Player.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Lint.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "foundation/LogFile.h"
#include "foundation/SceneObjects.h"
#include "net/MatchInstance.h"
#include "net/MatchMaking.h"
#include "net/MatchSession.h"
#include "net/RealTimeConnectionManager.h"
#include "net/packets/SmallPackets.h"
#include "ui/widgets/BasicButton.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {
namespace {

constexpr char StartingTerm[] = "BUTTON_STARTING_REMATCH";
constexpr char FailedTerm[] = "BUTTON_REMATCH_FAILED";
constexpr char OpponentLeftTerm[] = "BUTTON_REMATCH_OPPONENT_LEFT";

/// None once the player has left.
MatchInstance* FinishedMatch() {
    return MatchSession::CurrentMatch().get();
}

int LocalIndex() {
    return GameManager::s_LocalPlayerIndex;
}

int RemoteIndex() {
    // Holds for two players only: 0 gives 1 and 1 gives 0. A local index of -1 would give 2, which
    // the range checks on votes refuse.
    return 1 - LocalIndex();
}

/// The opponent quit the match, or never came back to it, and is not there to agree.
bool OpponentLeft() {
    const Ref<GameManager> game = GameManager::Instance();
    // Without a game, or without a forfeit, there is no leaver and the answer is false.
    const std::optional<int> leaver = game ? game->ForfeitedBy() : std::nullopt;
    return leaver && *leaver == RemoteIndex();
}

/// A side's vote mark, with the disc that holds it and the word that says whose it is.
void HideVoteMark(Image* mark, const GameObject& control) {
    if (!mark)
        return;
    GameObject* disc = mark->Owner().Parent();
    // A mark that sits directly on the control has no disc of its own. Switching off its parent
    // would then hide the whole button, so only the mark goes.
    DeactivateSceneObject(disc && disc != &control ? disc : &mark->Owner());
}

VoteRematchPacket Vote(int playerIndex, bool wantRematch) {
    VoteRematchPacket vote;
    vote.m_fromPlayerIndex = playerIndex;
    vote.m_wantRematch = wantRematch;
    return vote;
}

} // namespace

void RematchButton::OnEnable() {
    const MatchInstance* match = FinishedMatch();
    if (!match || !match->GameMode->Game().enable_rematch)
        return DeactivateSceneObject(RematchButtonRoot);
    if (!match->Details->IsVsAI() && OpponentLeft()) {
        // Nothing that the opponent's device could send would change that, so nothing is listened for; nor is there a
        // vote for the marks to show, which would only ask a question that nobody is left to answer.
        Button->SetText(OpponentLeftTerm);
        Button->SetInputEnabled(false);
        HideVoteMark(LocalPlayerImage.Get(), Owner());
        HideVoteMark(RemotePlayerImage.Get(), Owner());
        return;
    }
    VoteRematchPacket::OnVoteRematchPacket.Add(this, &RematchButton::OnVoteRematchPacket);
    IRelayLink::OnPeerConnectionStateChanged.Add(this, &RematchButton::OnPeerStateChanged);
    // The opponent may have voted before these results were shown.
    if (const int remote = RemoteIndex(); remote >= 0 && remote < MaxPlayers && !m_HasBegun)
        if (const std::optional<bool> heard = match->RematchVotesHeard[remote]) {
            // An empty entry means that no vote was heard, and leaves the mark as it is. A stored
            // one is copied straight in, without the pulse and sound of a vote that arrives now.
            m_wantRematch[remote] = *heard;
            UpdateButtonVisual();
        }
    // The opponent may have gone before the results were shown.
    const Ref<IRelayLink> relay = IRelayLink::Current;
    // An empty peer list only speaks of the opponent while this device is itself connected.
    // OnPeerStateChanged switches the button on again if the opponent returns.
    if (!match->Details->IsVsAI() && relay && relay->IsConnectedToServer() && relay->ActivePeerCount() == 0)
        Button->SetInputEnabled(false);
}

// Pairs with OnEnable. Votes that arrive while the button is disabled are not heard here, but
// remain in the match for the next OnEnable.
void RematchButton::OnDisable() {
    VoteRematchPacket::OnVoteRematchPacket.RemoveAll(this);
    IRelayLink::OnPeerConnectionStateChanged.RemoveAll(this);
}

void RematchButton::Validate(Lint& lint) const {
    lint.RequireTerm(*this, StartingTerm);
    lint.RequireTerm(*this, FailedTerm);
    lint.RequireTerm(*this, OpponentLeftTerm);
    if (!Button || !ResultsDoneButton)
        lint.Error(*this, "Button and ResultsDoneButton must be set");
}

void RematchButton::OnButtonClicked() {
    // A press turns the present vote round, so a second one withdraws it. Either kind lets the
    // computer roll again.
    VoteForRematch(!WantsRematch(LocalIndex()));
    DoAIVoteForRematch(AIRespondRematchChance);
}

void RematchButton::VoteForRematch(bool wantRematch) {
    const VoteRematchPacket vote = Vote(LocalIndex(), wantRematch);
    RealTimeConnectionManager::Instance().SendToPeers(vote, IRelayLink::Reliability::Reliable);
    // The packet goes to the other peers only, so the local vote is fed through the same handler
    // by hand.
    OnVoteRematchPacket(vote);
}

bool RematchButton::WantsRematch(int playerIndex) const {
    return playerIndex >= 0 && playerIndex < MaxPlayers && m_wantRematch[playerIndex];
}

bool RematchButton::AllPlayersWantRematch() const {
    return std::ranges::all_of(m_wantRematch, std::identity());
}

void RematchButton::DoAIVoteForRematch(float withChance) {
    const MatchInstance* match = FinishedMatch();
    // The chance is a percentage: at 70 a roll of 70 still votes and 71 does not. The computer
    // only ever votes yes, so a lost roll leaves its mark unchanged.
    if (match && match->Details->IsVsAI() && static_cast<float>(Random::Range(0, 100)) <= withChance)
        CallAfter(AIRematchTime.GetRandomValue(), [this] { AIRequestRematch(); });
}

void RematchButton::AIRequestRematch() {
    OnVoteRematchPacket(Vote(RemoteIndex(), true));
}

void RematchButton::OnVoteRematchPacket(const VoteRematchPacket& vote) {
    // Once the search has begun a vote can neither withdraw from it nor start a second one. The
    // index may come from another device, so it is checked before it is used on the array.
    if (m_HasBegun || vote.m_fromPlayerIndex < 0 || vote.m_fromPlayerIndex >= MaxPlayers)
        return;
    m_wantRematch[vote.m_fromPlayerIndex] = vote.m_wantRematch;
    UpdateButtonVisual();
    if (vote.m_wantRematch) {
        Pulse();
        PlaySound(OnVoteChangeSound);
    }
    // BeginRematch dereferences the finished match, so its presence is checked here.
    if (AllPlayersWantRematch() && FinishedMatch())
        BeginRematch();
}

void RematchButton::OnPeerStateChanged(int peerId, IRelayLink::PeerConnectionState newState) {
    // Peer ids are one above player indices: for local index 0 the opponent is index 1 and peer 2.
    // After the start the button stays off, whoever comes or goes.
    if (peerId == RemoteIndex() + 1 && !m_HasBegun)
        Button->SetInputEnabled(newState == IRelayLink::PeerConnectionState::Connected);
}

void RematchButton::UpdateButtonVisual() {
    SetSprite(LocalPlayerImage, WantsRematch(LocalIndex()) ? VoteYesSprite : VoteNoSprite);
    SetSprite(RemotePlayerImage, WantsRematch(RemoteIndex()) ? VoteYesSprite : VoteNoSprite);
}

void RematchButton::Pulse() {
    // A vote that arrives during the animation starts no second one; the flag falls when the first
    // completes.
    if (!std::exchange(m_doingPulseAnim, true))
        Tweens::PunchScale(Button->Owner(), {0.1f, 0.1f, 0}, 1, 0, 1).OnComplete({this, [this] {
                                                                                      m_doingPulseAnim = false;
                                                                                  }});
}

void RematchButton::BeginRematch() {
    m_HasBegun = true;
    // Saved before the text is replaced, so that OnRematchFailed can put it back.
    m_DoneText = ResultsDoneButton->Text();
    ResultsDoneButton->SetInputEnabled(false);
    ResultsDoneButton->SetText(StartingTerm);
    Button->SetInputEnabled(false);

    const MatchInstance& finished = *FinishedMatch();
    // A finished match without a stored configuration searches with the defaults; the two fields
    // below are overwritten either way.
    MatchmakingConfig config = finished.MatchmakingConfig().value_or(MatchmakingConfig{});
    config.match_short_code = finished.Details->IsVsAI() ? "RematchAI" : "Rematch";
    config.match_group = finished.Details->m_matchId;
    LogFile::Msg("Begin Rematch");
    MatchMaking::Instance().FindMatchWithConfig(finished.Details->m_data, config, {this, &RematchButton::Join},
                                                {this, [this](MatchMaking::ErrorCode) { OnRematchFailed(); }});
}

void RematchButton::Join(const std::shared_ptr<MatchInstance>& match) {
    LogFile::MsgFormat("JoinMatch({0})", match->Details->m_matchId);
    // The callback holds its own reference to the match, which keeps it alive until the relay
    // answers and the transition takes it over.
    const auto onJoined = [this, match](bool joined) {
        if (joined)
            RealTimeConnectionManager::Instance().TransitionToGameplayScene(match);
        else
            OnRematchFailed();
    };
    RealTimeConnectionManager::Instance().JoinMatch(*match, {this, onJoined});
}

// Gives back the way out of the results but not the vote: Button stays disabled and m_HasBegun
// stays set, so a failed rematch is not tried again from here.
void RematchButton::OnRematchFailed() {
    ResultsDoneButton->SetText(m_DoneText);
    ResultsDoneButton->SetInputEnabled(true);
    Button->SetText(FailedTerm);
}

} // namespace Stonefray
