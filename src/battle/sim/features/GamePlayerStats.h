#pragma once

#include "battle/sim/features/IGameFeature.h"
#include "engine/core/OrderedMap.h"

namespace Stonefray {

class HealthComponent;
class Player;

/// Counts what each player did, for the backend's quests and the results' highlights. It changes nothing.
class GamePlayerStats : public IGameFeature {
public:
    struct Stats {
        /// Both stop at the mode's number of hearts.
        int WallDamageDone = 0, WallDamageTaken = 0;
        int DamageDone = 0, DamageTaken = 0;
        int ManaSpent = 0, CardsPlayed = 0, BricksPlaced = 0;
        int RowsCompleted = 0, ColumnsCompleted = 0;
        int UnitsDestroyed = 0, BricksDestroyed = 0;
        int UnitsLost = 0, BricksLost = 0;
        int EmotesUsed = 0;
        bool FirstBlood = false;
    };

    void Init(Simulation& sim) override;

    /// None for an index without a player.
    Stats* GetStats(int forPlayerIndex) { return PlayerStats.Find(forPlayerIndex); }

private:
    void Count(int playerIndex, int Stats::*counter, int amount = 1);
    void OnWallHit(Player& victim, Player& attacker, int amount);
    void OnDamageDone(HealthComponent& damaged, GameObject* attacker, Fixed64 amount);
    void OnKill(HealthComponent& killed, GameObject* attacker);

    OrderedMap<int, Stats> PlayerStats;

    DESCRIBE(GamePlayerStats, IGameFeature);
};

} // namespace Stonefray
