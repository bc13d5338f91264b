// How the conductor ends a match, reports it and leaves.

#include "battle/sim/GameManager.h"
#include "battle/sim/Player.h"
#include "battle/sim/turns/SerialisableState.h"
#include "battle/units/UnitBehaviour.h"
#include "battle/units/blocks/Block.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Scenes.h"
#include "foundation/LogFile.h"
#include "foundation/ReleaseAssert.h"
#include "net/IMatchBackend.h"
#include "net/MatchInstance.h"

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
    if (!m_currentMatch || m_gameState > GameState::GAME)
        return;
    SetGameState(GameState::GAME_OVER_SEQUENCE);
    StartRoutine(GameOverSequence());

    // The blocks that still stand count as destroyed by the winner.
    for (const Block* block : Scenes::FindAll<Block>())
        OnBlockDestroyed(block->CardDetails->Card(), block->Team->OwnerPlayerIndex(), GetPlayerInLead());
    const SerialisableState replay = CaptureState();
    SendCompleteMatch(LocalPlayerResult(), {this, [](const auto& response) {
                                                StonefrayUser::GetLocalUser().AddPendingReward(response.Reward);
                                            }});
    if (IMatchBackend::Current)
        IMatchBackend::Current->SubmitReplay(replay);
}

void GameManager::AbandonMatch() {
    if (m_currentMatch)
        SendCompleteMatch(Constants::Result::Draw, {this, [this](const auto&) { ExitGame(); }});
}

void GameManager::ExitGame() {
    const std::shared_ptr<MatchInstance> match = std::exchange(m_currentMatch, nullptr);
    if (!match)
        return;
    LogFile::Msg("GameManager - ExitGame()");
    if (IRelayLink::Current)
        IRelayLink::Current->CloseConnections("ExitGame()");
    StonefrayUser::GetLocalUser().ClearCurrentMatch();
    DeleteSavedState();
    OnLeaveBattle(match->ReturnToScreenId);
}

void GameManager::SendCompleteMatch(Constants::Result result,
                                    Callback<const Stonefray::GameCompleteResponse&> onComplete) {
    DeleteSavedState();
    m_currentMatch->OnCompletedMatch(result);
    const auto onReply = [this, match = m_currentMatch, result,
                          onComplete](const Stonefray::GameCompleteResponse& response) {
        GameCompleteResponse = response;
        match->ProcessGameCompleteResponse(response, result);
        onComplete(response);
    };
    if (IMatchBackend::Current)
        IMatchBackend::Current->GameComplete(*m_currentMatch, {this, onReply});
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
    SetGameState(GameState::EXITING);
    if (IMatchBackend::Current)
        IMatchBackend::Current->ReportConnectionError("RTServerTimeout");
}

void GameManager::OnLoginComplete() {
    // Matches in this arena do not survive a new login.
    if (m_currentMatch && m_currentMatch->EquippedArenaId == Constants::Tutorial_ArenaId)
        ExitGame();
}

} // namespace Stonefray
