#include "server/match/Matchmaker.h"

#include "data/constants/Match.h"
#include "data/tables/ArenaTable.h"
#include "data/tables/GameModesTable.h"
#include "data/tables/GameTables.h"
#include "engine/core/Crypto.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "server/match/RelayedTurns.h"
#include "server/rules/Cards.h"
#include "server/rules/Details.h"
#include "server/rules/Economy.h"
#include "server/rules/Friends.h"
#include "server/rules/Matches.h"
#include "server/rules/Profile.h"
#include "server/storage/Account.h"
#include "server/storage/GuildRecord.h"
#include "server/storage/MatchRecord.h"

namespace Stonefray::Server {
namespace {

/// Both sides of a rematch or a challenge have already agreed, so the other is a moment behind or not coming.
constexpr std::chrono::seconds AgreedOpponentWait{15};
/// Loading, the countdown and the closing scene.
constexpr int MatchOverheadSeconds = 60;
/// How far the computer's rating, which the game echoes back, may be from the player's.
constexpr int MaxComputerRatingGap = 150;

/// The order of the keys decides the shuffle, so it stays as the game sent it.
Json CheckedDeck(const Request& request) {
    const auto levels = Attributes(request.Object("participantData")).Read<OrderedMap<int, int>>("deck");
    RequirePlayableDeck(request, levels.Keys());
    for (const auto& [cardId, level] : levels)
        Require(level == request.account.Count(cardId), "Your cards are not at those levels.");
    return JsonSerializer::Write(levels);
}

/// The opponent that the game was offered, or that it has just played; a new one if it names none that fits.
Json CheckedComputer(Request& request, const Attributes& offered, const std::string& mode) {
    Json computer = PickComputerOpponent(request.realm, request.account, mode);
    const int personaId = Text::ParseInt(offered.OptionalText("persona_id")).value_or(0);
    if (IsPersonaWithinReach(request.realm, request.account, mode, personaId) &&
        IsValidDisplayName(offered.OptionalText("name"))) {
        const int rating = request.account.rating;
        computer["name"] = offered.Text("name");
        computer["persona_id"] = std::to_string(personaId);
        computer["skill"] =
            offered.Clamped("skill", std::max(rating - MaxComputerRatingGap, 0), rating + MaxComputerRatingGap);
    }
    return computer;
}

/// The kinds of search that a game makes: with anyone, again with the same opponent, or with a friend who has
/// accepted a challenge.
constexpr std::string_view SearchCodes[] = {"Battle", "Rematch", "RematchAI", "PrivateMatch"};

/// Rebuilt from what we understand of it, since another player's game will read it. What the server knows better,
/// the challenge and the group, is filled in by ReadTicket.
Json CheckedMatchData(Request& request) {
    const Attributes sent(request.Object("matchData"));
    const Attributes config(sent.Any("matchmakingConfig"));
    const std::string mode = sent.Text("game_mode");
    const int modeArenaId = RequireMode(request.Tables(), mode)->Game().force_arena_id;
    const int arenaId = sent.Has("forced_arena_id") ? sent.Int("forced_arena_id") : 0;
    Require(arenaId == 0 || arenaId == modeArenaId || request.Tables().ArenaTable().GetRow(arenaId),
            "There is no such arena.");
    return {{"game_mode", mode},
            {"challengeId", sent.OptionalText("challengeId")},
            {"challengeShortCode", sent.OptionalText("challengeShortCode")},
            {"forced_arena_id", arenaId},
            {"matchmakingConfig",
             {{"force_ai", IsComputerMode(mode) || config.Any("force_ai") == true},
              {"skill_rating", request.account.rating},
              {"match_short_code", request.Text("matchShortCode")},
              {"match_group", request.Text("matchGroup")},
              {"ai", CheckedComputer(request, Attributes(config.Any("ai")), mode)}}}};
}

Json PublicData(Store& store, const Account& account, const Json& deck) {
    Json equips = JsonSerializer::Write(account.equips);
    equips.erase("arenas");
    equips.erase("emotes");
    Json data{{"displayName", account.displayName},
              {"xp", account.xp},
              {"skillRating", account.rating},
              {"deck", deck},
              {"stats", {{"wins", account.wins}, {"losses", account.losses}, {"draws", account.draws}}},
              {"equips", equips}};
    // What the opponent may know of a guild: its name and badge, from the guild itself rather than from the player.
    if (const std::optional<GuildRecord> guild =
            account.guildId.empty() ? std::nullopt : store.FindGuild(account.guildId))
        data["guild"] = {{"name", guild->name}, {"badge", JsonSerializer::Write(guild->badge)}};
    return data;
}

MatchRecord NewMatch(Realm& realm, const std::string& mode, const Json& matchData) {
    const GameModesTable::Game game = RequireMode(realm.Tables(), mode)->Game();
    const Json& computer = matchData.at("matchmakingConfig").at("ai");
    const std::int64_t now = realm.store.Now();
    return {.id = realm.NewMatchId(),
            .mode = mode,
            .matchData = matchData,
            .computerPersonaId = std::stoi(computer.at("persona_id").get<std::string>()),
            .computerRating = computer.at("skill"),
            .rewarded = !Constants::IsNonRewardedChallenge(matchData.at("challengeShortCode").get<std::string>()),
            .found = now,
            .expires = now + (game.game_time + game.sudden_death_time_limit).ToInt() + MatchOverheadSeconds};
}

} // namespace

void Matchmaker::HandleRequest(Request& request) {
    Withdraw(request.account.id);
    if (request.OptionalText("action") != "cancel")
        m_Tickets.push_back(ReadTicket(request));
}

void Matchmaker::Withdraw(const std::string& playerId) {
    std::erase_if(m_Tickets, [&](const Ticket& ticket) { return ticket.playerId == playerId; });
}

void Matchmaker::Update() {
    const Clock::time_point now = Clock::now();
    for (size_t index = 0; index < m_Tickets.size();) {
        const Ticket& ticket = m_Tickets[index];
        const auto partner = std::find_if(m_Tickets.begin() + index + 1, m_Tickets.end(),
                                          [&](const Ticket& other) { return ticket.Suits(other); });
        if (partner != m_Tickets.end())
            Resolve({ticket, *partner});
        else if (now >= ticket.deadline)
            Resolve({ticket});
        else
            ++index;
    }
}

bool Matchmaker::Ticket::Suits(const Ticket& other) const {
    return opponent != Opponent::ComputerOnly && opponent == other.opponent && shortCode == other.shortCode &&
           group == other.group && mode == other.mode;
}

Matchmaker::Ticket Matchmaker::ReadTicket(Request& request) const {
    Ticket ticket{.playerId = request.account.id,
                  .reachedAt = request.reachedAt,
                  .shortCode = request.Text("matchShortCode"),
                  .group = request.Text("matchGroup"),
                  .matchData = CheckedMatchData(request),
                  .deck = CheckedDeck(request),
                  .deadline = Clock::now()};
    ticket.mode = ticket.matchData["game_mode"];
    // Only to see that it can be paid.
    Account trial = request.account;
    ChargeEntryFee(trial, request.Tables(), ticket.mode);

    // Who may meet whom, and whether a match pays, is the server's to say: a search names only its kind, and the match
    // or the challenge that the server holds gives the rest.
    Require(std::ranges::count(SearchCodes, ticket.shortCode) != 0, "There is no such search.");
    std::string challengeId;
    std::string challengeShortCode;
    if (ticket.shortCode == "Rematch") {
        // A rematch is the same match again: the two who played it, in its mode, where that mode has rematches.
        const MatchRecord earlier = RequireOwnMatch(request, ticket.group);
        Require(ticket.mode == earlier.mode, "A rematch is played in the mode of the match before it.");
        Require(RequireMode(request.Tables(), earlier.mode)->Game().enable_rematch, "That mode has no rematches.");
        challengeId = earlier.matchData.value("challengeId", "");
        challengeShortCode = earlier.matchData.value("challengeShortCode", "");
    } else if (ticket.shortCode == "PrivateMatch") {
        const ChallengeRecord challenge = Friends::RequirePrivateMatch(request, ticket.group, ticket.mode);
        challengeId = challenge.id;
        challengeShortCode = challenge.shortCode;
    } else if (ticket.shortCode == "Battle") {
        Require(IsMatchmakingGroup(m_Realm, ticket.mode, ticket.group), "Your game cannot search for that group.");
    }
    ticket.matchData["challengeId"] = challengeId;
    ticket.matchData["challengeShortCode"] = challengeShortCode;
    if (ticket.shortCode == "Rematch" || ticket.shortCode == "PrivateMatch") {
        ticket.opponent = Opponent::PersonOnly;
        ticket.deadline += AgreedOpponentWait;
    } else if (ticket.shortCode == "RematchAI" || ticket.matchData["matchmakingConfig"]["force_ai"] == true) {
        ticket.opponent = Opponent::ComputerOnly;
    } else {
        ticket.deadline += duration_cast<Clock::duration>(m_Realm.options.ComputerWait);
    }
    return ticket;
}

void Matchmaker::Resolve(const std::vector<Ticket>& tickets) {
    for (const Ticket& ticket : tickets)
        Withdraw(ticket.playerId);
    const bool playable = tickets.size() == 2 || tickets[0].opponent != Opponent::PersonOnly;
    // The game waits without a limit, so even a search that breaks must end in a message.
    if (!playable || !Guarded([&] { StartMatch(tickets); }))
        for (const Ticket& ticket : tickets)
            m_Push(ticket.playerId, NewMessage(Protocol::MatchNotFoundMessage));
}

void Matchmaker::StartMatch(const std::vector<Ticket>& tickets) {
    Store& store = m_Realm.store;
    Database::Transaction transaction = store.Begin();
    MatchRecord match = NewMatch(m_Realm, tickets[0].mode, tickets[0].matchData);

    std::vector<Json> messages;
    for (const Ticket& ticket : tickets) {
        const Account before = store.FindAccount(ticket.playerId).value();
        Account account = before;
        SettleDesertedMatch(m_Realm, account);
        ChargeEntryFee(account, m_Realm.Tables(), match.mode);
        account.currentMatch = match.id;
        store.Save(account);
        const int peerId = static_cast<int>(match.participants.size()) + 1;
        match.participants.push_back({account.id, peerId, account.rating, PublicData(store, account, ticket.deck)});
        messages.push_back(
            NewMessage(Protocol::MatchFoundMessage, {{"scriptData", Profile::Changes(m_Realm, before, account)}}));
    }
    store.Save(match);
    m_Realm.matchesStartedHere.insert(match.id);
    if (m_Realm.relayed && tickets.size() == 2)
        m_Realm.relayed->NoteStarting(match.id);
    for (size_t i = 0; i < tickets.size(); ++i)
        messages[i].update(MatchInvitation(m_Realm, match, tickets[i].playerId, tickets[i].reachedAt));
    transaction.Commit();

    Log::Info("Match {} ({}) starts with {}", match.id, match.mode,
              tickets.size() == 2 ? "two players" : "the computer");
    for (size_t i = 0; i < tickets.size(); ++i)
        m_Push(tickets[i].playerId, messages[i]);
}

} // namespace Stonefray::Server
