#include "battle/sim/ReplayCheck.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/GameManagerInitialiser.h"
#include "battle/sim/Player.h"
#include "battle/sim/turns/SerialisableState.h"
#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"
#include "foundation/LogFile.h"

namespace Stonefray {

DecisionWatch::DecisionWatch() {
    const Ref<GameManager> game = GameManager::Instance();
    if (!game)
        throw std::logic_error("There is no battle to watch");
    game->OnGameStateChanged.Add(this, [this, game = game.Get()](GameManager::GameState state) {
        if (state != GameManager::GameState::GAME_OVER_SEQUENCE || m_Result)
            return;
        const Simulation& sim = *GameManager::Sim();
        m_Result = ReplayResult{.Winner = game->GetPlayerInLead(),
                                .HitPoints = {game->GetPlayerWithId(0)->HitPoints, game->GetPlayerWithId(1)->HitPoints},
                                .Frames = sim.LocalSimulationFrame(),
                                .Checksum = sim.SimulationStateCRC()};
    });
}

namespace {

/// The number of the last turn that the record holds of that side, or -1.
int LastTurnOf(const SerialisableState& record, int playerIndex) {
    for (const SerialisableState::Peer& peer : record.peerDetails)
        if (const std::optional<TurnStream> turns = peer.playerIndex == playerIndex ? peer.Turns() : std::nullopt;
            turns && !turns->m_Turns.empty())
            return turns->m_Turns.back().m_TurnNumber;
    return -1;
}

} // namespace

std::optional<ReplayResult> PlayReplay(Engine& engine, const BattleSetup& setup, const SerialisableState& record) {
    GameManagerInitialiser::Create(setup);
    Scenes::LoadNow(Constants::GameplaySceneName);
    engine.Step(0);
    const Ref<Simulation> sim = GameManager::Sim();
    if (!sim || !GameManager::Instance()->Setup()) {
        LogFile::MsgFormat("The replay of {0} cannot be set up", setup.MatchId);
        return std::nullopt;
    }
    // Caught up, as a device that resumes a match does, which runs every frame as it ran but shows none of them.
    sim->CheckingRecord = true;
    if (!sim->ResumeState(record)) {
        LogFile::MsgFormat("The record of {0} lacks the turns of a side", setup.MatchId);
        return std::nullopt;
    }
    // Who is the computer is the setup's word; the record's is only what its sender claims, and a side taken for the
    // computer would be played without its turns.
    for (const MatchParticipant& participant : setup.Participants)
        sim->SetPlayerFlags(participant.PlayerIndex(), participant.AIPersonaId().has_value(), false);
    // Nor are the computer's moves: it plays them again here, from the match's seed and the person's turns.
    sim->ForgetComputerTurns();
    const DecisionWatch watch;
    // The turns run out without the match being decided when the simulation stands still for this long.
    constexpr int PatienceInSteps = 50;
    for (int stillSteps = 0; !watch.Result();) {
        const int frame = sim->LocalSimulationFrame();
        engine.Step(Time::MaxDelta);
        stillSteps = sim->LocalSimulationFrame() == frame ? stillSteps + 1 : 0;
        if (stillSteps == PatienceInSteps) {
            LogFile::MsgFormat("The turns of {0} end at frame {1}, before its result", setup.MatchId, frame);
            return std::nullopt;
        }
    }
    // This device's own side is never waited for: where its record ends, empty turns are made up for it, which the
    // match that was reported never had.
    if (LastTurnOf(record, setup.LocalPlayerIndex) < watch.Result()->Frames / Simulation::SimulationFramesPerTurn) {
        LogFile::MsgFormat("The turns of side {0} of {1} end before its result", setup.LocalPlayerIndex, setup.MatchId);
        return std::nullopt;
    }
    return watch.Result();
}

} // namespace Stonefray
