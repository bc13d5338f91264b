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

struct ReplayResult {
    /// The player index of the winner, or -1 for a tie.
    int Winner = -1;
    /// What each side's wall has left, by player index.
    std::array<int, 2> HitPoints{};
    /// The simulated frames until the match was decided.
    int Frames = 0;
    /// The world's checksum as it stood when the match was decided.
    std::uint32_t Checksum = 0;

    friend bool operator==(const ReplayResult&, const ReplayResult&) = default;
};

/// Notes the result of the running battle at the moment it is decided, however it is played.
class DecisionWatch : public Object {
public:
    /// Only for a battle that is running.
    DecisionWatch();
    /// None until then.
    const std::optional<ReplayResult>& Result() const { return m_Result; }

private:
    std::optional<ReplayResult> m_Result;
};

/// What a replay may spend before it is given up.
struct ReplayBudget {
    /// Asked after every frame. True ends the replay there, without a result.
    std::function<bool(const Simulation&)> Spent;
};

/// Plays the record on this thread's engine, in place of whatever scene it holds, until the match is decided. None if
/// the setup cannot be played, if the record lacks readable turns of both sides, if its turns run out first, or if it
/// spends its budget.
std::optional<ReplayResult> PlayReplay(Engine& engine, const BattleSetup& setup, const SerialisableState& record,
                                       const ReplayBudget& budget = {});

} // namespace Stonefray
