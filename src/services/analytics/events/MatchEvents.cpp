/*
 * Reports matchmaking, battles and replays. A match is built from both players' profiles and
 * decks, its counters are raised as cards are used or win, and SetResult comes before Submit. The
 * other events get their own fields in the Submit call itself, and the two about matchmaking also
 * record the network state at that moment.
 */
#include "services/analytics/events/MatchEvents.h"

#include "battle/sim/Player.h"
#include "data/cards/Deck.h"
#include "data/constants/Match.h"
#include "data/profile/PublicUserProfile.h"
#include "services/analytics/Service.h"
#include "services/analytics/Utils.h"

namespace Stonefray::Analytics::Events {

using namespace Quillmark::Analytics::FieldRules;

namespace {

// The server expects arena ids from a range that the game's own are not in, so all are reported as the first.
constexpr int ReportedArenaId = 5000;
// The reported 5000 has to stay within this range, or the events that carry it would break their
// own rule.
constexpr auto ArenaId = RequiredWithin(5000, 5999);

// The pointer to member picks the counter, so uses and wins share one loop. The loop does not stop
// at the first match: an id listed twice is counted in both entries, and an id that is not in the
// list changes nothing.
void Count(std::vector<match::Card>& cards, int cardId, int match::Card::*counter) {
    for (match::Card& card : cards)
        if (card.id == cardId)
            ++(card.*counter);
}

match::PlayerStats StatsOf(const Player& side) {
    const PublicUserProfile::BasicStats& stats = side.Profile().Stats;
    // Filled by position, so the order must stay that of PlayerStats: wins, losses, draws, then
    // elo. Swapped counts would still compile.
    return {stats.WinCount, stats.LoseCount, stats.DrawCount, side.StartingSkillRating()};
}

std::vector<match::Card> CardsOf(const Player& side) {
    std::vector<match::Card> cards;
    // A side without a current deck gives an empty list, and later counts for that side then have
    // no effect.
    if (side.CurrentDeck)
        for (const Deck::Card& card : side.CurrentDeck->m_Cards)
            cards.push_back({card.CardId(), card.Level()});
    return cards;
}

} // namespace

match::match(const Player& localPlayer, const Player& remotePlayer, bool isAIGame, std::optional<std::string> gameMode)
    : vs_ai(isAIGame), player(StatsOf(localPlayer)), opponent(StatsOf(remotePlayer)),
      player_cards(CardsOf(localPlayer)), opponent_cards(CardsOf(remotePlayer)), game_mode(std::move(gameMode)) {}

void match::AddCardUsed(bool localPlayer, int cardId, int cardLevel) {
    Count(localPlayer ? player_cards : opponent_cards, cardId, &Card::used_count);
}

void match::AddCardWin(bool localPlayer, int cardId, int cardLevel) {
    Count(localPlayer ? player_cards : opponent_cards, cardId, &Card::win_count);
}

void match::SetResult(Constants::Result res) {
    // Indexed by the value of Result, so 0 is "win", 1 "lose" and 2 "draw"; reordering that enum
    // means reordering this list. Any other value makes at throw std::out_of_range.
    constexpr std::array names{"win", "lose", "draw"};
    result = names.at(static_cast<size_t>(res));
}

void match::Submit() const {
    Service::Submit(*this);
}

void match::Fields(Record& record) const {
    // The result and the three earnings are required but still unset after construction, so a
    // match submitted without them breaks these rules. Earning nothing has to be written as 0.
    record.Add("vs_ai", vs_ai, Required)
        .Add("result", result, Required)
        .Add("normal_bricks_earn", normal_bricks_earn, Required)
        .Add("mana_bricks_earn", mana_bricks_earn, Required)
        .Add("arena_xp_earn", arena_xp_earn, Required)
        .Add("player", player)
        .Add("opponent", opponent)
        .Add("player_cards", player_cards)
        .Add("opponent_cards", opponent_cards)
        .Add("game_mode", game_mode);
    base_event::Fields(record);
}

void match::PlayerStats::Fields(Record& record) const {
    record.Add("wins", wins)
        .Add("losses", losses)
        .Add("draws", draws)
        .Add("elo", elo)
        .Add("block_combo_count", block_combo_count);
}

void match::Card::Fields(Record& record) const {
    record.Add("id", id).Add("level", level).Add("used_count", used_count).Add("win_count", win_count);
}

void matchmaking::Submit(event_type eventType, int arenaId) {
    type = EnumName(eventType);
    arena_id = ReportedArenaId;
    network_connection = Utils::GetNetworkConnectivity();
    Service::Submit(*this);
}

void matchmaking::Fields(Record& record) const {
    record.Add("type", type, Required)
        .Add("arena_id", arena_id, ArenaId)
        .Add("network_connection", network_connection, Required);
    base_event::Fields(record);
}

void timed_event_matchmaking::Submit() {
    arena_id = ReportedArenaId;
    // The event exists from the start of the search, but the network is read only here, so it
    // describes the connection at the end.
    network = Utils::GetNetworkConnectivity();
    Service::SubmitTimed(*this);
}

void timed_event_matchmaking::Fields(Record& record) const {
    record.Add("arena_id", arena_id, ArenaId).Add("network", network, Required);
    timed_event::Fields(record);
}

// An absent replayId can be passed but does not meet the Required rule in Fields, so senders need
// an id for each event_type, start included.
void replay::Submit(event_type eventType, int arenaId, OptionalText replayId, int secondsPlayed, int speedFactor) {
    type = EnumName(eventType);
    arena_id = ReportedArenaId;
    replay_id = std::move(replayId);
    seconds_played = secondsPlayed;
    speed_factor = speedFactor;
    Service::Submit(*this);
}

void replay::Fields(Record& record) const {
    record.Add("type", type, Required)
        .Add("arena_id", arena_id, ArenaId)
        .Add("replay_id", replay_id, Required)
        .Add("seconds_played", seconds_played, RequiredCount)
        .Add("speed_factor", speed_factor, RequiredCount);
    base_event::Fields(record);
}

} // namespace Stonefray::Analytics::Events
