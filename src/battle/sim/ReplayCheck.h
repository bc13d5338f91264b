#pragma once

// A finished match played again from its record alone: the setup that both devices were given and the turns of both
// sides. Nothing waits for a relay or a backend, so whoever holds a record learns its result without taking anybody's
// word for it.

#include "battle/sim/BattleSetup.h"
#include "engine/core/Object.h"

#include <array>
#include <functional>
#include <optional>

namespace Stonefray {

class Engine;
class Simulation;
struct SerialisableState;

/// What one side did that pays or counts for something, as the simulation itself saw it.
struct SideFigures {
    /// The opponent's blocks that this side destroyed, the standing ones that a win takes included.
    int BlocksDestroyed = 0;
    int SpecialBlocksDestroyed = 0;
    int RowsComplete = 0;
    /// Hearts broken, up to the mode's number of hearts.
    int WallDamageDone = 0;
    int TroopsPlaced = 0;
    int SpellsPlaced = 0;

    friend bool operator==(const SideFigures&, const SideFigures&) = default;
};

/// How playing a record again came to its end.
enum class ReplayEnd {
    /// The match was decided by its rules.
    Decided,
    /// The turns of a side ran out first. A side that quits leaves a record like this.
    TurnsEnd,
    /// The record, or a side's commands in it, could not be played.
    Fault,
};

struct ReplayResult {
    /// The player index of the winner, or -1 for a tie. Also -1 where nothing was decided.
    int Winner = -1;
    /// What each side's wall has left, by player index.
    std::array<int, 2> HitPoints{};
    /// The simulated frames until the match was decided, or until it stopped.
    int Frames = 0;
    /// The world's checksum as it stood then.
    std::uint32_t Checksum = 0;
    ReplayEnd End = ReplayEnd::Decided;
    /// After a fault, the player index of the side whose record or commands caused it, or -1 if no one side's did.
    int AtFault = -1;
    /// By player index, as far as the match was played.
    std::array<SideFigures, 2> Figures{};

    friend bool operator==(const ReplayResult&, const ReplayResult&) = default;
};

/// Notes the result of the running battle at the moment it is decided, however it is played. It counts each side's
/// figures from when it is made, so it is made before the battle's first frame.
class DecisionWatch : public Object {
public:
    /// Only for a battle that is running.
    DecisionWatch();
    ~DecisionWatch() override;
    /// None until then.
    const std::optional<ReplayResult>& Result() const { return m_Result; }
    /// The battle as it stands, decided or not.
    ReplayResult Now() const;

private:
    std::optional<ReplayResult> m_Result;
    std::array<SideFigures, 2> m_Counted{};
};

/// What a replay may spend before it is given up.
struct ReplayBudget {
    /// Asked after every frame. True ends the replay there, without a result.
    std::function<bool(const Simulation&)> Spent;
};

/// Plays the record on this thread's engine, in place of whatever scene it holds, until the match is decided, the
/// turns of a side run out, or the simulation faults. None if the setup cannot be played, if no side's turns can be
/// read, or if the replay spends its budget.
std::optional<ReplayResult> PlayReplay(Engine& engine, const BattleSetup& setup, const SerialisableState& record,
                                       const ReplayBudget& budget = {});

} // namespace Stonefray
