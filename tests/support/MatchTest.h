#pragma once

#include "battle/sim/Player.h"
#include "battle/sim/board/GameBoard.h"
#include "battle/sim/commands/InstantCommands.h"
#include "battle/sim/commands/SpawnCommands.h"
#include "devtools/HeadlessMatch.h"
#include "support/EngineTest.h"

namespace Stonefray {

/// A test inside the real battle scene. By default the opponent is idle, and the test plays both sides by commands.
class MatchTest : public EngineTest {
public:
    using GameState = GameManager::GameState;
    /// A command has run after at most this many frames.
    static constexpr int CommandDelay = (Simulation::TurnBuffer + 1) * Simulation::SimulationFramesPerTurn;

    /// Loads the battle; no frame has run yet.
    void Load(const MatchSetup& setup = {}) { m_Match.emplace(TheEngine(), setup); }
    /// Loads the match that matchmaking delivered, for the participant `localPlayerId`, who owns the starting deck
    /// unless another inventory is given.
    void Load(std::shared_ptr<MatchDetails> details, const std::string& localPlayerId,
              const CardLevels& inventory = MatchSetup::StarterDeck()) {
        m_Match.emplace(TheEngine(), std::move(details), localPlayerId, inventory);
    }
    /// Loads the battle and runs to the first frame of play.
    void Begin(const MatchSetup& setup = {});
    /// A mode's rules, to be changed before the battle is loaded.
    static Stonefray::GameMode::Features& Rules(std::string_view mode = "arena");

    void RunFrames(int count) { m_Match->RunFrames(count); }
    void RunSeconds(int seconds) { RunFrames(seconds * Simulation::SimulationRateHtz); }
    void RunUntil(GameState state) { m_Match->RunUntil(state); }

    /// Adds the command that plays a unit, spell or block, free of charge and from no hand, as a script would. It runs
    /// within CommandDelay frames.
    static void Play(int playerIndex, int cardId, int x, int z, int level = 1);

    static GameManager& Game() { return *GameManager::Instance(); }
    static Simulation& Sim() { return *GameManager::Sim(); }
    static GameBoard& Board() { return *GameBoard::Instance(); }
    static Player& Side(int playerIndex) { return *Game().GetPlayerWithId(playerIndex); }

private:
    std::optional<HeadlessMatch> m_Match;
};

} // namespace Stonefray
