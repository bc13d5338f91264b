/*
 * Follows one match from its details to its rewards. Construction settles the mode and arena, and
 * ToBattleSetup packs them with the participants for the battle. OnJoinedGame then resets the
 * counts and subscribes to the battle's events, whose handlers fill the local player's statistics
 * and, outside replays, an analytics event. OnCompletedMatch records the result and drops most
 * subscriptions, and ProcessGameCompleteResponse takes in the server's ratings and submits the
 * event. The handlers tell the sides apart by m_LocalPlayerIndex, so it is set before they are
 * subscribed.
 */
#include "net/MatchInstance.h"

#include "battle/sim/CardDetailsComponent.h"
#include "battle/sim/GameCompleteResponse.h"
#include "battle/sim/GameManager.h"
#include "battle/sim/Player.h"
#include "battle/sim/board/GameBoard.h"
#include "battle/sim/commands/SpawnCommands.h"
#include "battle/units/Unit.h"
#include "battle/units/combat/TeamComponent.h"
#include "data/GlobalConfig.h"
#include "data/constants/Cards.h"
#include "data/constants/Items.h"
#include "data/constants/Match.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/GameMode.h"
#include "net/IMatchBackend.h"
#include "net/IOperatorValues.h"
#include "net/MatchSession.h"
#include "services/analytics/events/AppEvents.h"
#include "services/analytics/events/CurrencyEvents.h"
#include "services/analytics/events/MatchEvents.h"

namespace Stonefray {

// Null details are accepted, but leave the match without a mode or a chosen arena, and
// OnArenaChosen is not called.
MatchInstance::MatchInstance(std::shared_ptr<MatchDetails> details) : Details(std::move(details)) {
    if (!Details)
        return;
    GameMode = GlobalConfig::Instance()->GetGameMode(Details->m_data.m_gameMode);
    const int forced = Details->m_data.m_forcedArenaId;
    // A forced id of 0 means none: 7 gives arena 7, while 0 has one picked for the local user with
    // the match's seed.
    EquippedArenaId =
        forced != 0 ? forced : StonefrayUser::PickRandomArena(StonefrayUser::GetLocalUser(), RandomSeed());
    OnArenaChosen(EquippedArenaId);
}

MatchInstance::~MatchInstance() = default;

bool MatchInstance::SoftComputer() const {
    const IOperatorValues* values = IOperatorValues::Current;
    // By the rating that the match gives the player, which the server's check of the match reads too; the profile's
    // own may not yet have taken in the last match's report.
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    // Falls back to the profile's rating when the match has no details, no entry for this player,
    // or an entry without a profile.
    const MatchParticipant* self = Details ? Details->m_participants.Find(user.PlayerId) : nullptr;
    const float rating = self && self->m_Profile ? self->m_Profile->SkillRating : user.SkillRating;
    // Without operator values the computer goes easy on everyone. The cutoff itself is excluded:
    // with a cutoff of 300, a rating of 299.5 gets the soft computer and 300 does not.
    return !values || rating < static_cast<float>(values->SoftComputerCutoff());
}

BattleSetup MatchInstance::ToBattleSetup() const {
    // The battle refuses a setup without a mode or sides, and says so.
    if (!Details)
        return {};
    BattleSetup setup{.MatchId = Details->m_matchId,
                      .RandomSeed = RandomSeed(),
                      .GameMode = GameMode,
                      .ArenaId = EquippedArenaId,
                      .SoftComputer = SoftComputer(),
                      .Rejoined = Rejoined,
                      .ReturnToScreenId = ReturnToScreenId,
                      .LocalPlayer = MatchSession::LocalPlayerOf(StonefrayUser::GetLocalUser())};
    const std::string& localId = StonefrayUser::GetLocalUser().PlayerId;
    int localSides = 0;
    for (const auto& [id, participant] : Details->m_participants) {
        setup.Participants.push_back(participant);
        // The count rises for every side under the local id, but only the first sets the index.
        if (participant.m_PlayerId == localId && ++localSides == 1)
            setup.LocalPlayerIndex = participant.PlayerIndex();
    }
    // Both sides under the local id would leave the battle without an opponent.
    if (localSides != 1)
        setup.LocalPlayerIndex = -1;
    return setup;
}

// A replay fills the same counts as a live match, but returns before the analytics, OnJoinedMatch
// and onReady.
void MatchInstance::OnJoinedGame(const Player& localPlayer, const Player& opponent, bool isReplay,
                                 const Callback<>& onReady) {
    m_LocalPlayerIndex = localPlayer.PlayerIndex();
    LocalPlayerResult = Constants::Result::Draw;
    NormalBlocksDestroyed = SpecialBlocksDestroyed = RowsComplete = 0;
    LocalPlayerWallDamageDone = LocalPlayerWallDamageTaken = 0;
    LocalPlayerCardStats.clear();
    // Gives each card of the deck an entry with its level up front, so a card that is never played
    // is still listed.
    if (localPlayer.CurrentDeck)
        for (const Deck::Card& card : localPlayer.CurrentDeck->m_Cards)
            LocalPlayerCardStats[card.CardId()].Level = card.Level();

    // The spawn and score events are static and outlive a battle, so what an earlier join
    // subscribed is taken off before it is added again.
    StopListening();
    UserCommandSpawnUnit::OnUnitSpawned.Add(this, &MatchInstance::OnCardUsed);
    UserCommandSpawnBlock::OnBlockSpawned.Add(this, &MatchInstance::OnCardUsed);
    Unit::OnUnitScored.Add(this, &MatchInstance::OnCardScore);
    if (GameBoard* board = GameBoard::Instance())
        board->OnColumnCompleted.Add(this,
                                     [this](int player, const auto&) { RowsComplete += player == m_LocalPlayerIndex; });
    // Blocks go on falling while the losing side is cleared, and are counted until the scene is left.
    if (const Ref<GameManager> game = GameManager::Instance()) {
        game->OnBlockDestroyed.Add(this, &MatchInstance::OnBlockDestroyed);
        GameManager::Sim()->OnDesync.Add(this, [] {
            using Analytics::Events::network_error;
            network_error().Submit(network_error::error_type::desync, 0);
        });
    }

    if (isReplay)
        return;
    using Analytics::Events::matchmaking;
    matchmaking().Submit(matchmaking::event_type::game_start, EquippedArenaId);
    // Exists only from here on and never for a replay, which is why the handlers test it before
    // use.
    m_MatchEvent = std::make_unique<Analytics::Events::match>(localPlayer, opponent, Details->IsVsAI(),
                                                              Details->m_data.m_gameMode);
    OnJoinedMatch();
    onReady();
}

// Counts only the opponent's blocks that the local player destroyed. A player's own blocks, and
// those that the opponent breaks, change nothing.
void MatchInstance::OnBlockDestroyed(const Deck::Card& card, int blockOwnerPlayerIndex, int destroyedByPlayerIndex) {
    if (destroyedByPlayerIndex == m_LocalPlayerIndex && blockOwnerPlayerIndex != m_LocalPlayerIndex)
        ++(card.CardId() == Constants::ManaBlockId ? SpecialBlocksDestroyed : NormalBlocksDestroyed);
}

// The analytics event is kept, because it still waits for the rewards in the server's response.
void MatchInstance::OnCompletedMatch(Constants::Result result) {
    LocalPlayerResult = result;
    StopListening();
}

// A currency that the reward lacks, or holds at 0, sends no earning event. The result comes from
// the caller, and LocalPlayerResult is not read here.
void MatchInstance::ProcessGameCompleteResponse(const GameCompleteResponse& response, Constants::Result result) {
    TakeNewRatings(response.NewPlayerSkillRating);
    for (const char* currency : {Constants::CoinId, Constants::GemsId})
        if (const int amount = response.Reward.GetCurrencyCount(currency); amount != 0)
            Analytics::Events::earn_arena(currency, amount, EquippedArenaId).Submit();
    if (m_MatchEvent)
        SubmitMatchEvent(response, result);
    OnGameComplete(result);
}

// Leaves the game manager's subscriptions in place, so blocks that fall after the result still
// count.
void MatchInstance::StopListening() {
    UserCommandSpawnUnit::OnUnitSpawned.RemoveAll(this);
    UserCommandSpawnBlock::OnBlockSpawned.RemoveAll(this);
    Unit::OnUnitScored.RemoveAll(this);
    if (GameBoard* board = GameBoard::Instance())
        board->OnColumnCompleted.RemoveAll(this);
}

// The analytics event records cards of both sides, the statistics only those of the local player.
void MatchInstance::OnCardUsed(TeamComponent& ownerTeam, CardDetailsComponent& cardDetails) {
    const bool local = ownerTeam.OwnerPlayerIndex() == m_LocalPlayerIndex;
    if (m_MatchEvent)
        m_MatchEvent->AddCardUsed(local, cardDetails.Id(), cardDetails.Level());
    if (!local)
        return;
    // A card from outside the deck gets its entry on first use, at the level it was played with. A
    // deck card keeps the level it was given on joining.
    if (!LocalPlayerCardStats.Contains(cardDetails.Id()))
        LocalPlayerCardStats.Set(cardDetails.Id(), {.Level = cardDetails.Level()});
    ++LocalPlayerCardStats[cardDetails.Id()].TimesUsedThisGame;
}

// One score counts for both totals by its side: a local unit with a wall damage of 3 adds 3 to the
// damage done, an opposing one adds 3 to the damage taken.
void MatchInstance::OnCardScore(Unit& unit) {
    const bool local = unit.Team->OwnerPlayerIndex() == m_LocalPlayerIndex;
    (local ? LocalPlayerWallDamageDone : LocalPlayerWallDamageTaken) += unit.m_WallDamage;
    if (m_MatchEvent)
        m_MatchEvent->AddCardWin(local, unit.CardDetails->Id(), unit.CardDetails->Level());
    if (local)
        ++LocalPlayerCardStats[unit.CardDetails->Id()].WinCount;
}

// Ratings are keyed by player id, and the computer's by its persona id as text, so persona 12 is
// looked up as "12". An id that the server left out keeps its present rating.
void MatchInstance::TakeNewRatings(const OrderedMap<std::string, int>& ratings) {
    // A rematch asks for the same computer, at its new rating.
    if (auto& config = MatchmakingConfig())
        config->ai.skill = ratings.ValueOr(std::to_string(config->ai.persona_id), config->ai.skill);
    for (Player* player : {Player::GetLocalPlayer(), Player::GetRemotePlayer()})
        if (player)
            player->FinalSkillRating = ratings.ValueOr(player->PlayerId(), player->FinalSkillRating);
}

// Needs m_MatchEvent, which the caller has checked. The result is the local player's, so the
// opponent's tally mirrors it: a win adds a win to the player and a loss to the opponent, and a
// draw adds one to both.
void MatchInstance::SubmitMatchEvent(const GameCompleteResponse& response, Constants::Result result) {
    using enum Constants::Result;
    Analytics::Events::match& event = *m_MatchEvent;
    ++(result == Win ? event.player.wins : result == Lose ? event.player.losses : event.player.draws);
    ++(result == Win ? event.opponent.losses : result == Lose ? event.opponent.wins : event.opponent.draws);
    event.SetResult(result);
    event.arena_xp_earn = response.Reward.ArenaXP;
    event.normal_bricks_earn = response.Reward.GetItemCount(Constants::NormalBlockInventoryId);
    event.mana_bricks_earn = response.Reward.GetItemCount(Constants::ManaBlockInventoryId);
    event.Submit();
}

} // namespace Stonefray
