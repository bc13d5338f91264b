#include "battle/sim/ReplayCheck.h"

#include "battle/sim/CardDetailsComponent.h"
#include "battle/sim/GameManager.h"
#include "battle/sim/GameManagerInitialiser.h"
#include "battle/sim/Player.h"
#include "battle/sim/commands/SpawnCommands.h"
#include "battle/sim/features/GamePlayerStats.h"
#include "battle/sim/turns/SerialisableState.h"
#include "battle/units/combat/TeamComponent.h"
#include "data/cards/CardDetails.h"
#include "data/constants/Cards.h"
#include "data/constants/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/Scenes.h"
#include "foundation/LogFile.h"

#include <fmt/format.h>

namespace Stonefray {
namespace {

SideFigures* FiguresOf(std::array<SideFigures, 2>& figures, int playerIndex) {
    return playerIndex == 0 || playerIndex == 1 ? &figures[static_cast<size_t>(playerIndex)] : nullptr;
}

/// The figures that the simulation's own statistics keep, over those that the watch counts itself.
std::array<SideFigures, 2> WithStatistics(std::array<SideFigures, 2> figures) {
    const Ref<GameManager> game = GameManager::Instance();
    GamePlayerStats* stats = game ? game->GetFeature<GamePlayerStats>() : nullptr;
    for (int side = 0; side < 2 && stats; ++side) {
        if (const GamePlayerStats::Stats* own = stats->GetStats(side)) {
            SideFigures& figure = figures[static_cast<size_t>(side)];
            figure.WallDamageDone = own->WallDamageDone;
            // What a player sees as completing a line, the board calls a column.
            figure.RowsComplete = own->ColumnsCompleted;
        }
    }
    return figures;
}

} // namespace

DecisionWatch::DecisionWatch() {
    const Ref<GameManager> game = GameManager::Instance();
    if (!game)
        throw std::logic_error("There is no battle to watch");
    game->OnGameStateChanged.Add(this, [this](GameManager::GameState state) {
        if (state == GameManager::GameState::GAME_OVER_SEQUENCE && !m_Result)
            m_Result = Now();
    });
    // Counted as the game counts them for its report. The standing blocks that a win takes are counted in the frame
    // of the decision, after it.
    game->OnBlockDestroyed.Add(this, [this](const Deck::Card& card, int owner, int destroyer) {
        const Simulation* sim = GameManager::Sim();
        if (owner == destroyer || (m_Result && (!sim || sim->LocalSimulationFrame() != m_Result->Frames)))
            return;
        for (std::array<SideFigures, 2>* figures : {&m_Counted, m_Result ? &m_Result->Figures : nullptr})
            if (SideFigures* figure = figures ? FiguresOf(*figures, destroyer) : nullptr)
                ++(card.CardId() == Constants::ManaBlockId ? figure->SpecialBlocksDestroyed : figure->BlocksDestroyed);
    });
    const auto onPlaced = [this](TeamComponent& team, CardDetailsComponent& card) {
        SideFigures* figure = m_Result ? nullptr : FiguresOf(m_Counted, team.OwnerPlayerIndex());
        const Ref<CardDetails> details = card.Details();
        if (!figure || !details)
            return;
        if (details->CardType() == Constants::CardTypes::Unit)
            ++figure->TroopsPlaced;
        else if (details->CardType() == Constants::CardTypes::Magic)
            ++figure->SpellsPlaced;
    };
    UserCommandSpawnUnit::OnUnitSpawned.Add(this, onPlaced);
    UserCommandSpawnBlock::OnBlockSpawned.Add(this, onPlaced);
}

DecisionWatch::~DecisionWatch() {
    UserCommandSpawnUnit::OnUnitSpawned.RemoveAll(this);
    UserCommandSpawnBlock::OnBlockSpawned.RemoveAll(this);
}

ReplayResult DecisionWatch::Now() const {
    const Ref<GameManager> game = GameManager::Instance();
    const Simulation& sim = *GameManager::Sim();
    const bool decided = game->CurrentGamestate() >= GameManager::GameState::GAME_OVER_SEQUENCE;
    const Ref<Player> first = game->GetPlayerWithId(0);
    const Ref<Player> second = game->GetPlayerWithId(1);
    return ReplayResult{.Winner = decided ? game->GetPlayerInLead() : -1,
                        .HitPoints = {first ? first->HitPoints : 0, second ? second->HitPoints : 0},
                        .Frames = sim.LocalSimulationFrame(),
                        .Checksum = sim.SimulationStateCRC(),
                        .End = decided ? ReplayEnd::Decided : ReplayEnd::TurnsEnd,
                        .Figures = WithStatistics(m_Counted)};
}

namespace {

/// The turns that the record holds of that side, if they can be read where the simulation looks for them.
std::optional<TurnStream> TurnsOf(const SerialisableState& record, int playerIndex) {
    const auto index = static_cast<size_t>(playerIndex);
    if (record.peerDetails.size() <= index)
        return std::nullopt;
    const SerialisableState::Peer& peer = record.peerDetails[index];
    return peer.playerIndex == playerIndex && peer.peerId == playerIndex + 1 ? peer.Turns() : std::nullopt;
}

/// The number of the last turn that the record holds of that side, or -1.
int LastTurnOf(const SerialisableState& record, int playerIndex) {
    const std::optional<TurnStream> turns = TurnsOf(record, playerIndex);
    return turns && !turns->m_Turns.empty() ? turns->m_Turns.back().m_TurnNumber : -1;
}

/// The side whose unreadable turns keep the record from being played, or -1 where both sides' are. A computer's entry
/// is written by its opponent's device.
int UnreadableSide(const BattleSetup& setup, const SerialisableState& record) {
    int blamed = -1;
    int sides = 0;
    for (int side = 0; side < 2; ++side) {
        if (TurnsOf(record, side))
            continue;
        const bool computer = std::ranges::any_of(setup.Participants, [side](const MatchParticipant& participant) {
            return participant.PlayerIndex() == side && participant.AIPersonaId().has_value();
        });
        const int sender = computer ? 1 - side : side;
        sides += std::exchange(blamed, sender) != sender;
    }
    return sides == 1 ? blamed : -1;
}

/// The side whose commands were the last to run before the fault, if only one side's were: a world does not fault of
/// itself, so it is theirs. -1 if both sides' ran in that turn, or none at all.
int SideAtFault(const SerialisableState& record, int faultFrame) {
    const int faultTurn = faultFrame / Simulation::SimulationFramesPerTurn;
    int latest = -1;
    int culprit = -1;
    for (int side = 0; side < 2; ++side) {
        const std::optional<TurnStream> turns = TurnsOf(record, side);
        for (const SimulationTurn& turn : turns ? turns->m_Turns : std::vector<SimulationTurn>{}) {
            if (turn.m_TurnNumber > faultTurn || turn.m_UserCommands.empty() || turn.m_TurnNumber < latest)
                continue;
            culprit = turn.m_TurnNumber == latest && culprit != side ? -1 : side;
            latest = turn.m_TurnNumber;
        }
    }
    return culprit;
}

} // namespace

std::optional<ReplayResult> PlayReplay(Engine& engine, const BattleSetup& setup, const SerialisableState& record,
                                       const ReplayBudget& budget) {
    BattleSetup fromRecord = setup;
    fromRecord.FromRecord = true;
    GameManagerInitialiser::Create(std::move(fromRecord));
    Scenes::LoadNow(Constants::GameplaySceneName);
    engine.Step(0);
    const Ref<Simulation> sim = GameManager::Sim();
    if (!sim || !GameManager::Instance()->Setup()) {
        Log::Warning("The replay of {} cannot be set up", setup.MatchId);
        return std::nullopt;
    }
    // Told with the check, whichever way it ends, rather than once the next check clears the battle away.
    const struct RefusalsReport {
        const Ref<Simulation>& sim;
        ~RefusalsReport() {
            if (sim)
                sim->ReportRefusals();
        }
    } refusalsReport{sim};
    // Caught up, as a device that resumes a match does, which runs every frame as it ran but shows none of them.
    sim->CheckingRecord = true;
    const DecisionWatch watch;
    if (!sim->ResumeState(record)) {
        const int side = UnreadableSide(setup, record);
        Log::Warning("The record of {} lacks the turns of {}", setup.MatchId,
                     side == -1 ? std::string("its sides") : fmt::format("side {}", side));
        if (side == -1)
            return std::nullopt;
        ReplayResult faulted = watch.Now();
        faulted.End = ReplayEnd::Fault;
        faulted.AtFault = side;
        return faulted;
    }
    // Who is the computer is the setup's word; the record's is only what its sender claims, and a side taken for the
    // computer would be played without its turns.
    for (const MatchParticipant& participant : setup.Participants)
        sim->SetPlayerFlags(participant.PlayerIndex(), participant.AIPersonaId().has_value(), false);
    // Nor are the computer's moves: it plays them again here, from the match's seed and the person's turns.
    sim->ForgetComputerTurns();
    // A catch-up runs every frame in hand within one step, so the budget is asked in each frame.
    bool spent = false;
    const Object budgetListener;
    if (budget.Spent)
        sim->OnSimulateFrame.Add(&budgetListener, [&](const SimulationTick&) {
            if (!spent && budget.Spent(*sim)) {
                spent = true;
                sim->Halt();
            }
        });
    // The turns run out without the match being decided when the simulation stands still for this long.
    constexpr int PatienceInSteps = 50;
    for (int stillSteps = 0; !watch.Result();) {
        const int frame = sim->LocalSimulationFrame();
        engine.Step(Time::MaxDelta);
        if (spent) {
            Log::Warning("The replay of {} has spent its budget at frame {}", setup.MatchId, frame);
            return std::nullopt;
        }
        if (sim->HasFaulted()) {
            ReplayResult faulted = watch.Now();
            faulted.End = ReplayEnd::Fault;
            faulted.AtFault = SideAtFault(record, sim->LocalSimulationFrame());
            Log::Warning("The replay of {} faults at frame {}, by the commands of side {}", setup.MatchId,
                         faulted.Frames, faulted.AtFault);
            return faulted;
        }
        stillSteps = sim->LocalSimulationFrame() == frame ? stillSteps + 1 : 0;
        if (stillSteps == PatienceInSteps) {
            Log::Warning("The turns of {} end at frame {}, before its result", setup.MatchId, frame);
            return watch.Now();
        }
    }
    // This device's own side is never waited for: where its record ends, empty turns are made up for it, which the
    // match that was reported never had. Its turns end there.
    if (LastTurnOf(record, setup.LocalPlayerIndex) < watch.Result()->Frames / Simulation::SimulationFramesPerTurn) {
        Log::Warning("The turns of side {} of {} end before its result", setup.LocalPlayerIndex, setup.MatchId);
        ReplayResult unfinished = *watch.Result();
        unfinished.End = ReplayEnd::TurnsEnd;
        unfinished.Winner = -1;
        return unfinished;
    }
    return watch.Result();
}

} // namespace Stonefray
