#pragma once

#include "battle/sim/BattleSetup.h"
#include "battle/sim/MatchDetails.h"
#include "data/constants/Match.h"
#include "data/tables/GameMode.h"
#include "engine/core/Event.h"

#include <array>
#include <optional>

namespace Stonefray {

class CardDetailsComponent;
class Player;
class TeamComponent;
class Unit;
struct GameCompleteResponse;
namespace Analytics::Events {
struct match;
}

/// One match from matchmaking to its results, shared by whoever needs it. It settles the mode and the arena, and
/// counts what the local player did for the backend.
class MatchInstance : public Object {
public:
    struct CardStat {
        int TimesUsedThisGame = 0;
        /// How often it reached the opponent's wall.
        int WinCount = 0;
        int Level = 0;
    };

    /// A new match has settled on its arena, for the views that show one.
    static inline thread_local Event<int> OnArenaChosen;
    Event<> OnJoinedMatch;
    /// The backend has answered the result.
    Event<Constants::Result> OnGameComplete;

    const std::shared_ptr<MatchDetails> Details;
    /// None if the table has no such mode.
    std::shared_ptr<Stonefray::GameMode> GameMode;
    int EquippedArenaId = 0;
    /// The front end's screen to show afterwards; may be empty.
    std::string ReturnToScreenId;
    /// Found in progress when the game started: whatever this device played of it before is known only to the other.
    bool Rejoined = false;

    int NormalBlocksDestroyed = 0;
    int SpecialBlocksDestroyed = 0;
    /// In truth, columns.
    int RowsComplete = 0;
    int LocalPlayerWallDamageDone = 0;
    int LocalPlayerWallDamageTaken = 0;
    Constants::Result LocalPlayerResult = Constants::Result::Draw;
    OrderedMap<int, CardStat> LocalPlayerCardStats;
    /// The players' last rematch votes heard from the relay, by player index. The other device may show its results
    /// and vote before this one shows the control that counts the votes, which takes them from here.
    std::array<std::optional<bool>, 2> RematchVotesHeard;

    explicit MatchInstance(std::shared_ptr<MatchDetails> details);
    ~MatchInstance() override;

    std::optional<Stonefray::MatchmakingConfig>& MatchmakingConfig() const {
        return Details->m_data.m_matchmakingConfig;
    }
    /// Only for a match that has a mode.
    Stonefray::GameMode::Features& Features() const { return GameMode->features; }
    std::uint32_t RandomSeed() const { return Details->RandomSeed(); }
    /// Whether a computer opponent should go easy on the local player, who is new to the game. Without remote
    /// configuration, as in tests and the soak, it does.
    bool SoftComputer() const;
    /// What the battle is given of this match, with the local user's side as this device's.
    BattleSetup ToBattleSetup() const;

    /// Starts counting afresh.
    void OnJoinedGame(const Player& localPlayer, const Player& opponent, bool isReplay, const Callback<>& onReady = {});
    void OnBlockDestroyed(const Deck::Card& card, int blockOwnerPlayerIndex, int destroyedByPlayerIndex);
    /// Stops counting.
    void OnCompletedMatch(Constants::Result result);
    void ProcessGameCompleteResponse(const GameCompleteResponse& response, Constants::Result result);

private:
    void StopListening();
    void OnCardUsed(TeamComponent& ownerTeam, CardDetailsComponent& cardDetails);
    void OnCardScore(Unit& unit);
    void TakeNewRatings(const OrderedMap<std::string, int>& ratings);
    void SubmitMatchEvent(const GameCompleteResponse& response, Constants::Result result);

    int m_LocalPlayerIndex = -1;
    std::unique_ptr<Analytics::Events::match> m_MatchEvent;
};

} // namespace Stonefray
