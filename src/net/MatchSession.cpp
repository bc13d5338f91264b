#include "net/MatchSession.h"

#include "battle/sim/GameCompleteResponse.h"
#include "battle/sim/GameManager.h"
#include "battle/sim/GameManagerInitialiser.h"
#include "battle/sim/Player.h"
#include "data/constants/Match.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/Scenes.h"
#include "net/IMatchBackend.h"
#include "net/MatchInstance.h"

namespace Stonefray {
namespace {

/// The engine's session. Tutorial conditions ask for its match in every frame, which must not search the scenes.
Ref<MatchSession>& Current() {
    return EngineLocal<Ref<MatchSession>>();
}

} // namespace

MatchSession& MatchSession::Carry(std::shared_ptr<MatchInstance> match) {
    if (MatchSession* earlier = Scenes::Find<MatchSession>())
        DestroyImmediate(&earlier->Owner());
    GameManagerInitialiser::Create(match->ToBattleSetup());
    auto& session = *GameObject::Create("MatchSession")->AddComponent<MatchSession>();
    session.m_Match = std::move(match);
    return session;
}

std::shared_ptr<MatchInstance> MatchSession::CurrentMatch() {
    const MatchSession* session = Current().Get();
    return session && session->m_Game ? session->m_Match : nullptr;
}

LocalPlayerDetails MatchSession::LocalPlayerOf(const StonefrayUser& user) {
    LocalPlayerDetails details{
        .DisplayName = user.DisplayName, .IsDeveloper = user.IsDeveloper, .CurrentDeck = user.CreateCurrentDeck()};
    for (const int id : user.GetAllInventoryItems())
        details.Inventory.Set(id, user.GetInventoryItemCount(id));
    return details;
}

BattleSetup MatchSession::SetupWhenAlone() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    // The local profile outlives every battle, so this pointer shares nothing.
    std::shared_ptr<PublicUserProfile> profile(std::shared_ptr<void>(), &user);
    return BattleSetup::AgainstDefaultComputer(std::move(profile), StonefrayUser::PickRandomArena(user, 0),
                                               LocalPlayerOf(user));
}

void MatchSession::Awake() {
    Current() = this;
    Scenes::MakePersistent(Owner());
    GameManager::OnBattleBegins.Add(this, &MatchSession::Follow);
}

void MatchSession::Follow(GameManager& game) {
    // The next battle is this match's; any later one belongs to a session of its own.
    GameManager::OnBattleBegins.RemoveAll(this);
    m_Game = &game;
    game.OnBattleReady.Add(
        this, [this] { m_Match->OnJoinedGame(*Player::GetLocalPlayer(), *Player::GetRemotePlayer(), false); });
    game.OnResultDecided.Add(this, &MatchSession::OnResultDecided);
    game.OnReplayRecorded.Add(this, &MatchSession::OnReplayRecorded);
    game.OnLeaveBattle.Add(this, [this](const std::string&) { OnLeaveBattle(); });
    game.OnTurnsLost.Add(this, &MatchSession::OnTurnsLost);
    IRelayLink::OnConnectionLost.Add(this, &MatchSession::OnConnectionLost);
    IMatchBackend::OnLoginComplete.Add(this, &MatchSession::OnLoginComplete);
    IMatchBackend::OnOpponentQuit.Add(this, &MatchSession::OnOpponentQuit);
}

void MatchSession::OnApplicationPause(bool paused) {
    IMatchBackend* backend = IMatchBackend::Current;
    if (!m_Game || !m_Match || !backend)
        return;
    using enum GameManager::GameState;
    if (paused && m_Game->IsGamePlaying()) {
        backend->UpdatePlayerGameState(*m_Match);
    } else if (!paused && m_Game->CurrentGamestate() <= GAME) {
        backend->GetCurrentMatch({this, [this, matchId = m_Match->Details->m_matchId](const std::string& current) {
                                      // The match may have ended here too while the reply was on its way.
                                      if (m_Game && m_Game->CurrentGamestate() <= GAME &&
                                          (current.empty() || current != matchId) && IMatchBackend::Current)
                                          IMatchBackend::Current->RestartApp();
                                  }});
    }
}

void MatchSession::OnResultDecided(Constants::Result result, const Callback<const GameCompleteResponse&>& settle) {
    m_Match->OnCompletedMatch(result);
    const auto onReply = [match = m_Match, result, settle](const GameCompleteResponse& response) {
        match->ProcessGameCompleteResponse(response, result);
        settle(response);
        // A quit is paid nothing, and its reply has nothing to wait for on the results.
        if (result != Constants::Result::Draw)
            StonefrayUser::GetLocalUser().AddPendingReward(response.Reward);
    };
    if (IMatchBackend::Current)
        IMatchBackend::Current->GameComplete(*m_Match, {this, onReply});
    else
        onReply({});
}

void MatchSession::OnReplayRecorded(const SerialisableState& replay) {
    if (IMatchBackend::Current)
        IMatchBackend::Current->SubmitReplay(replay);
}

void MatchSession::OnLeaveBattle() {
    StonefrayUser::GetLocalUser().ClearCurrentMatch();
    m_Match.reset();
    Destroy(&Owner());
}

void MatchSession::OnConnectionLost() {
    if (IMatchBackend::Current)
        IMatchBackend::Current->ReportConnectionError("RTServerTimeout");
}

void MatchSession::OnTurnsLost() {
    // Leaving at once takes this device out of the relay's room, so that the other one, coming back later, finds
    // nobody to take an empty match from and learns of the void instead.
    if (IMatchBackend* backend = IMatchBackend::Current)
        backend->VoidMatch(m_Match->Details->m_matchId, {this, [this](bool voided) {
                                                             if (voided && m_Game)
                                                                 m_Game->ExitGame();
                                                         }});
}

void MatchSession::OnOpponentQuit(const std::string& matchId) {
    // The stayer wins at once, rather than play on against an empty side.
    const Ref<Player> remote = Player::GetRemotePlayer();
    if (m_Game && m_Match && remote && !remote->m_IsAI && matchId == m_Match->Details->m_matchId)
        m_Game->ForfeitBy(remote->PlayerIndex());
}

void MatchSession::OnLoginComplete() {
    // Matches in this arena do not survive a new login.
    if (m_Game && m_Match && m_Match->EquippedArenaId == Constants::Tutorial_ArenaId)
        m_Game->ExitGame();
}

} // namespace Stonefray
