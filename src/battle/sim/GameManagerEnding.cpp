// How the conductor ends a match, reports it and leaves.

#include "battle/sim/BattleSetup.h"
#include "battle/sim/GameCompleteResponse.h"
#include "battle/sim/GameManager.h"
#include "battle/sim/Player.h"
#include "battle/sim/turns/SerialisableState.h"
#include "battle/units/UnitBehaviour.h"
#include "battle/units/blocks/Block.h"
#include "data/cards/CardDetails.h"
#include "data/constants/Match.h"
#include "engine/core/Scenes.h"
#include "foundation/LogFile.h"
#include "foundation/ReleaseAssert.h"

namespace Stonefray {
namespace {

/// Offline matches all share one id, so the next would take up this one's turns.
void DeleteSavedState() {
    std::error_code ignored;
    std::filesystem::remove(Simulation::SimulationStateFileName(), ignored);
}

template <class T>
std::vector<Ref<T>> AllInScene() {
    const std::vector<T*> found = Scenes::FindAll<T>();
    return {found.begin(), found.end()};
}

} // namespace

int GameManager::GetPlayerInLead() const {
    if (m_forfeitedBy)
        return 1 - *m_forfeitedBy;
    const auto& [first, second] = m_players;
    ReleaseAssert::AssertFormat(first && second, "Failed to get player in lead. {0}{1}",
                                first ? "" : "Player 0 is null. ", second ? "" : "Player 1 is null.");
    if (!first || !second || first->HitPoints == second->HitPoints)
        return -1;
    return first->HitPoints > second->HitPoints ? 0 : 1;
}

Constants::Result GameManager::LocalPlayerResult() const {
    return GetPlayerInLead() == s_LocalPlayerIndex ? Constants::Result::Win : Constants::Result::Lose;
}

void GameManager::EndGame() {
    if (!m_setup || m_gameState > GameState::GAME)
        return;
    SetGameState(GameState::GAME_OVER_SEQUENCE);
    StartRoutine(GameOverSequence());

    // The blocks that still stand count as destroyed by the winner.
    for (const Block* block : Scenes::FindAll<Block>())
        OnBlockDestroyed(block->CardDetails->Card(), block->Team->OwnerPlayerIndex(), GetPlayerInLead());
    // The record goes first: the server plays it again to learn the result that the report claims.
    OnReplayRecorded(CaptureState());
    // What the match paid reaches the profile through whoever reports the result: the battle only says it is over.
    SendCompleteMatch(LocalPlayerResult(), {this, [](const auto&) {}});
}

void GameManager::ForfeitBy(int playerIndex) {
    if (!m_setup || m_gameState > GameState::GAME || (playerIndex != 0 && playerIndex != 1))
        return;
    LogFile::MsgFormat("Player {0} has left the match, and loses it", playerIndex);
    m_forfeitedBy = playerIndex;
    EndGame();
}

void GameManager::AbandonMatch() {
    if (!m_setup)
        return;
    // The server plays the match up to here, so that the opponent who stays is paid for what was played.
    const Ref<Player> remote = Player::GetRemotePlayer();
    if (m_gameState <= GameState::GAME && remote && !remote->m_IsAI)
        OnReplayRecorded(CaptureState());
    SendCompleteMatch(Constants::Result::Draw, {this, [this](const auto&) { ExitGame(); }});
}

void GameManager::ExitGame() {
    const std::unique_ptr<BattleSetup> setup = std::move(m_setup);
    if (!setup)
        return;
    LogFile::Msg("GameManager - ExitGame()");
    if (IRelayLink::Current)
        IRelayLink::Current->CloseConnections("ExitGame()");
    DeleteSavedState();
    OnLeaveBattle(setup->ReturnToScreenId);
}

void GameManager::SendCompleteMatch(Constants::Result result,
                                    Callback<const Stonefray::GameCompleteResponse&> onComplete) {
    DeleteSavedState();
    const Callback<const Stonefray::GameCompleteResponse&> onReply = {
        this, [this, onComplete](const Stonefray::GameCompleteResponse& response) {
            GameCompleteResponse = std::make_unique<Stonefray::GameCompleteResponse>(response);
            onComplete(response);
        }};
    if (OnResultDecided.HasSubscribers())
        OnResultDecided(result, onReply);
    else
        onReply({});
}

Routine GameManager::GameOverSequence() {
    if (GetPlayerInLead() != -1) {
        co_await TearDownLosingSide();
        m_Simulate = false;
    }
    co_await Seconds(1);
    m_Simulate = false;
    if (m_gameState != GameState::EXITING)
        SetGameState(GameState::GAME_OVER);
}

Routine GameManager::TearDownLosingSide() {
    m_Simulate = false;
    co_await Seconds(0.5f);
    m_Simulate = true;
    const int winner = GetPlayerInLead();
    // Only those that have joined the battle, each held by a handle: one that dies may take others with it, and one
    // spawned in the last frame has not been given its team yet.
    const std::vector<Ref<UnitBehaviour>> units = m_Simulation.Units();
    for (const Ref<UnitBehaviour>& unit : units)
        if (unit)
            Guarded([&] { unit->OnGameEnd(winner); });
    co_await Seconds(0.5f);

    ScreenShake(false, -1);
    const std::vector<Ref<Block>> blocks = AllInScene<Block>();
    for (const Ref<Block>& block : blocks) {
        if (!block || block->Team->OwnerPlayerIndex() == winner)
            continue;
        Guarded([&] { block->Health->Kill(&block->Owner(), DamageUtils::Flags::NoDeathResidual); });
        ScreenShake(false, -1);
        co_await Seconds(0.05f);
    }
}

void GameManager::OnConnectionLost() {
    // The server may come back without the turns that it relayed; then the device that returns first plays on from
    // these, and the other takes them from it.
    if (IsGamePlaying() && m_setup && !m_setup->MatchId.empty())
        Simulation::SaveState(CaptureState(), Simulation::SimulationStateFileName());
    SetGameState(GameState::EXITING);
}

} // namespace Stonefray
