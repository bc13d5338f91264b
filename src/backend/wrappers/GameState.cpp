// The requests that describe a running battle to the backend.

#include "backend/wrappers/Game.h"

#include "backend/core/GameRequest.h"
#include "battle/sim/GameManager.h"
#include "battle/sim/Player.h"
#include "battle/sim/features/GamePlayerStats.h"
#include "data/GlobalConfig.h"
#include "data/cards/CardDetails.h"
#include "data/constants/Cards.h"
#include "net/MatchInstance.h"

namespace Stonefray::BackendWrapper::Game {

namespace {

// A missing player counts as 0, the same as one with no hit points left.
int HitPointsOf(const Player* player) {
    return player ? player->HitPoints : 0;
}

// Null without a running GameManager, without the player, or if the battle lacks the statistics
// feature. Callers must check before they follow the pointer.
const GamePlayerStats::Stats* StatsOf(const Player* player) {
    const GameManager* conductor = GameManager::Instance();
    auto* feature = conductor && player ? conductor->GetFeature<GamePlayerStats>() : nullptr;
    return feature ? feature->GetStats(player->PlayerIndex()) : nullptr;
}

void AddStatistics(Json& state, const GamePlayerStats::Stats& own, const GamePlayerStats::Stats& theirs) {
    state["unitsDestroyed"] = own.UnitsDestroyed;
    state["unitsLost"] = own.UnitsLost;
    state["emotesUsed"] = own.EmotesUsed;
    // The comparisons are strict, so a tie is won by neither side: with 3 units destroyed each,
    // wonUnitsDestroyed is false in both players' reports.
    state["wonMostWallDamage"] = own.WallDamageDone > theirs.WallDamageDone;
    state["wonMostDamage"] = own.DamageDone > theirs.DamageDone;
    state["wonUnitsDestroyed"] = own.UnitsDestroyed > theirs.UnitsDestroyed;
    state["wonBricksDestroyed"] = own.BricksDestroyed > theirs.BricksDestroyed;
    state["wonMostColumns"] = own.ColumnsCompleted > theirs.ColumnsCompleted;
    state["wonFirstBlood"] = own.FirstBlood;
}

void AddCardUse(Json& state, const MatchInstance& match) {
    Json cards = Json::object();
    OrderedMap<Constants::CardTypes, int> placed;
    // Two views of the same plays: cardStats lists them by card id, as text because JSON keys are
    // strings, and the totals add them up by card type. Two unit cards played 3 and 2 times give
    // two entries and troopsPlaced 5.
    for (const auto& [cardId, use] : match.LocalPlayerCardStats) {
        cards[std::to_string(cardId)] = {
            {"plays", use.TimesUsedThisGame}, {"wins", use.WinCount}, {"level", use.Level}};
        // Everyone is dealt these two, so they say nothing about the player's choices.
        const bool isBasicBlock = cardId == Constants::NormalBlockId || cardId == Constants::ManaBlockId;
        // A card without details still stands in cardStats but enters no total, as its type is
        // unknown. The two basic blocks are likewise missing from blocksPlaced alone.
        if (const CardDetails* details = GlobalConfig::Instance()->GetCardDetails(cardId); details && !isBasicBlock)
            placed[details->CardType()] += use.TimesUsedThisGame;
    }
    state["cardStats"] = std::move(cards);
    state["troopsPlaced"] = placed[Constants::CardTypes::Unit];
    state["spellsPlaced"] = placed[Constants::CardTypes::Magic];
    state["blocksPlaced"] = placed[Constants::CardTypes::Block];
}

} // namespace

// A snapshot: match counters come from the match, hit points and time from the live battle. The
// match must have its Details; players or a GameManager that are gone are reported as 0.
Json PlayerGameStateFromMatch(const MatchInstance& match) {
    const Player* local = Player::GetLocalPlayer();
    const Player* remote = Player::GetRemotePlayer();
    const GameManager* conductor = GameManager::Instance();
    Json state{{"health", HitPointsOf(local)},
               {"blocksDestroyed", match.NormalBlocksDestroyed},
               {"specialBlocksDestroyed", match.SpecialBlocksDestroyed},
               {"rowsComplete", match.RowsComplete},
               {"opponentHealth", HitPointsOf(remote)},
               {"wallDamageDone", match.LocalPlayerWallDamageDone},
               {"wallDamageTaken", match.LocalPlayerWallDamageTaken},
               {"timeRemaining", conductor ? conductor->GameTimeRemaining().ToInt() : 0},
               {"gameMode", match.Details->m_challenge.ChallengeId.empty() ? "normal" : "friendly"},
               {"arenaId", match.EquippedArenaId}};
    // Both sides are needed for the comparisons. If either has no statistics, these keys are
    // absent from the report altogether, not zero or false.
    if (StatsOf(local) && StatsOf(remote))
        AddStatistics(state, *StatsOf(local), *StatsOf(remote));
    AddCardUse(state, match);
    return state;
}

void GameComplete(const MatchInstance& match, Callback<const GameCompleteResponse&> onComplete) {
    // The state is put together now, while the battle is at hand, so a report that has to be sent
    // again carries the same figures.
    GameComplete(match.Details->m_matchId, match.LocalPlayerResult, PlayerGameStateFromMatch(match),
                 std::move(onComplete));
}

void UpdatePlayerGameState(const MatchInstance& match, Callback<> onComplete) {
    // Sends the same kind of snapshot as the final report, but without a result, and hands nothing
    // from the reply to onComplete.
    GameRequest("UpdatePlayerState",
                {{"MatchId", match.Details->m_matchId}, {"PlayerState", PlayerGameStateFromMatch(match)}})
        .Log("Send UpdatePlayerState")
        .Check(onComplete);
}

} // namespace Stonefray::BackendWrapper::Game
