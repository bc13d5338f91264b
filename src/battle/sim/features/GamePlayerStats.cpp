/*
 * Init ties this feature to the battle's events, and each handler adds to the counters of the
 * player concerned. A player gets an entry when added to the game. Count skips an index that has
 * no entry, while OnWallHit looks up both of its players directly and relies on their entries
 * being there.
 */
#include "battle/sim/features/GamePlayerStats.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/Player.h"
#include "battle/sim/board/GameBoard.h"
#include "battle/sim/commands/SpawnCommands.h"
#include "battle/units/blocks/Block.h"
#include "data/profile/PublicUserProfile.h"

namespace Stonefray {
namespace {

// Null, or an object without a team, gives Uninitialised, for which Count finds no entry unless a
// player has that index.
int OwnerOf(const GameObject* object) {
    const TeamComponent* team = object ? object->GetComponent<TeamComponent>() : nullptr;
    return team ? team->OwnerPlayerIndex() : TeamComponent::Uninitialised;
}

} // namespace

void GamePlayerStats::Init(Simulation& sim) {
    GameManager::OnPlayerAddedToGame.Add(this, [this](Player& player) { PlayerStats.Set(player.PlayerIndex(), {}); });
    GameManager::OnPlayerTakeDamage.Add(this, &GamePlayerStats::OnWallHit);
    if (GameBoard* board = GameBoard::Instance()) {
        board->OnColumnCompleted.Add(this,
                                     [this](int player, const auto&) { Count(player, &Stats::ColumnsCompleted); });
        board->OnRowCompleted.Add(this, [this](int player, const auto&) { Count(player, &Stats::RowsCompleted); });
    }
    HealthComponent::OnDamageDone.Add(this, &GamePlayerStats::OnDamageDone);
    HealthComponent::OnKill.Add(this, &GamePlayerStats::OnKill);
    // Only units count as cards and cost mana here; a spawned block adds to BricksPlaced alone.
    UserCommandSpawnUnit::OnUnitSpawned.Add(this, [this](TeamComponent& team, CardDetailsComponent& card) {
        Count(team.OwnerPlayerIndex(), &Stats::CardsPlayed);
        Count(team.OwnerPlayerIndex(), &Stats::ManaSpent, card.Details()->ManaCost());
    });
    UserCommandSpawnBlock::OnBlockSpawned.Add(this, [this](TeamComponent& team, CardDetailsComponent&) {
        Count(team.OwnerPlayerIndex(), &Stats::BricksPlaced);
    });
}

void GamePlayerStats::Count(int playerIndex, int Stats::*counter, int amount) {
    // The sum is made in 64 bits and capped, so it cannot wrap: 2147483640 plus 10 stays at
    // 2147483647.
    if (Stats* stats = GetStats(playerIndex))
        stats->*counter = static_cast<int>(std::min<std::int64_t>(std::int64_t{stats->*counter} + amount, INT_MAX));
}

void GamePlayerStats::OnWallHit(Player& victim, Player& attacker, int amount) {
    const int hearts = GameManager::GameMode().Game().hearts_max;
    Stats& hit = PlayerStats.At(victim.PlayerIndex());
    Stats& hitter = PlayerStats.At(attacker.PlayerIndex());
    // With 3 hearts, a hit of 2 after an earlier 2 gives 4 and is stored as 3.
    hit.WallDamageTaken = Clamp(hit.WallDamageTaken + amount, 0, hearts);
    hitter.WallDamageDone = Clamp(hitter.WallDamageDone + amount, 0, hearts);
    // Between two players, one flag set on either side rules out every later hit.
    if (!hit.FirstBlood && !hitter.FirstBlood) {
        Log::Info("First Blood goes to {}", attacker.Profile().DisplayName);
        hitter.FirstBlood = true;
    }
}

// Each amount becomes an int before it is added, so fractions do not build up from hit to hit.
void GamePlayerStats::OnDamageDone(HealthComponent& damaged, GameObject* attacker, Fixed64 amount) {
    Count(OwnerOf(&damaged.Owner()), &Stats::DamageTaken, amount.ToInt());
    Count(OwnerOf(attacker), &Stats::DamageDone, amount.ToInt());
}

void GamePlayerStats::OnKill(HealthComponent& killed, GameObject* attacker) {
    // What was killed picks the counter for both sides; anything without a Block counts as a unit.
    const bool isBlock = killed.GetComponent<Block>();
    Count(OwnerOf(&killed.Owner()), isBlock ? &Stats::BricksLost : &Stats::UnitsLost);
    Count(OwnerOf(attacker), isBlock ? &Stats::BricksDestroyed : &Stats::UnitsDestroyed);
}

} // namespace Stonefray
