#include "server/rules/Matches.h"

#include "data/GameVersion.h"
#include "data/Identifiers.h"
#include "data/constants/Items.h"
#include "data/constants/Match.h"
#include "data/tables/AIPersonaTable.h"
#include "data/tables/ArenaTable.h"
#include "data/tables/GameMode.h"
#include "data/tables/GameModesTable.h"
#include "data/tables/GameTables.h"
#include "engine/core/Log.h"
#include "server/ConfigBundle.h"
#include "server/match/Seat.h"
#include "server/rules/Economy.h"
#include "server/rules/Rules.h"
#include "server/storage/Account.h"
#include "server/storage/MatchRecord.h"

#include <fmt/format.h>

namespace Stonefray::Server {
namespace {

/// The personas run from gentle to sharp. A win against an equal rating gains about 30, so a player who keeps winning
/// meets the next persona every win or two.
constexpr int RatingPerPersona = 40;
/// The gentlest three are a newcomer's alone, a gentle start whatever the rating. The first two Battles of an account
/// may both meet the gentlest; after that each Battle played, whatever came of it, takes one more out of reach, until
/// from the fifth Battle on the gentlest that an account meets is the fourth, which beats a player who taps at random
/// about four times in five, and which a player who tries beats often, the more so where it goes easy on them.
constexpr int BattlesBeforeTheFloorRises = 1;
constexpr int SeasonedFloor = 3;
/// A player who keeps losing is still learning, and a wall that never gives way is where they give up. After this
/// many losses in a row the floor gives way: the next Battle is a persona gentler than the usual one, and each further
/// loss brings one gentler again, down to the gentlest, until a win. A
/// player who taps at random beats that first one a third to half of the time, so the floor still holds it down; one
/// who tries beats it three times in four or more. A respite is not worth losing on purpose: only Battles played out
/// count, a loss pays little, and a win against a gentler persona pays what any other win does.
constexpr int LossesBeforeRespite = 3;
constexpr int ComputerRatingSpread = 25;
/// Players linger on the results screen, where they still vote through the relay.
constexpr int RelayGraceSeconds = 3600;
constexpr size_t MaxVersionHashBytes = 16;

constexpr std::array ComputerNames{"Bramble",     "Old Flint", "Mossback",    "Pebble", "Sir Trowel",
                                   "Cinderwick",  "Marl",      "Dame Gable",  "Quoin",  "Rubble Rae",
                                   "Thistledown", "Corbel",    "Granny Grit", "Lintel", "Slate Sam",
                                   "Hod Carrier", "Wattle",    "Merlon",      "Chalky", "Keystone Kit"};
// The first battle makes its opponent this gentle one; under the same name from the start, nobody else is ever seen.
constexpr char TrainerName[] = "Pip the Squire";

} // namespace

std::shared_ptr<const GameModesTable::GameMode> RequireMode(const GameTables& tables, const std::string& name) {
    const auto mode = tables.GetGameMode(name);
    Require(mode && mode->features.game, "There is no such game mode.");
    return mode;
}

bool IsComputerMode(std::string_view name) {
    return name == Constants::GameMode_Tutorial || name == "training_match";
}

namespace {

int BattlesPlayed(const Account& account) {
    return account.wins + account.losses + account.draws;
}

/// The gentlest persona that an account meets after that many Battles.
size_t Floor(int battles) {
    return static_cast<size_t>(std::clamp(battles - BattlesBeforeTheFloorRises, 0, SeasonedFloor));
}

size_t PersonaForRating(const std::vector<int>& personas, const std::string& mode, int rating, const Account& account) {
    if (mode == Constants::GameMode_Tutorial)
        return 0;
    const auto byRating = static_cast<size_t>(std::max(0, rating - Account::StartingRating) / RatingPerPersona);
    const int usual =
        static_cast<int>(std::min(std::max(byRating, Floor(BattlesPlayed(account))), personas.size() - 1));
    if (account.losingRun < LossesBeforeRespite)
        return static_cast<size_t>(usual);
    const int lostInRespite = account.losingRun - LossesBeforeRespite;
    return static_cast<size_t>(std::max(0, usual - 1 - lostInRespite));
}

} // namespace

Json PickComputerOpponent(Realm& realm, const Account& account, const std::string& mode) {
    const bool tutorial = mode == Constants::GameMode_Tutorial;
    const int rating = std::max(0, account.rating + realm.RandomInt(-ComputerRatingSpread, ComputerRatingSpread));
    const std::vector<int> personas = realm.Tables().AIPersonaTable().AllIds();
    const size_t persona = PersonaForRating(personas, mode, rating, account);
    return {{"name", tutorial ? TrainerName : ComputerNames[realm.RandomInt(0, ComputerNames.size() - 1)]},
            {"persona_id", std::to_string(personas[persona])},
            {"skill", rating},
            {"avatar_id", Identifiers::AvatarId_Begin}};
}

bool IsPersonaWithinReach(const Realm& realm, const Account& account, const std::string& mode, int personaId) {
    const std::vector<int> personas = realm.Tables().AIPersonaTable().AllIds();
    const auto found = std::ranges::find(personas, personaId);
    if (found == personas.end())
        return false;
    const auto index = static_cast<size_t>(found - personas.begin());
    return index >= PersonaForRating(personas, mode, account.rating - ComputerRatingSpread, account) &&
           index <= PersonaForRating(personas, mode, account.rating + ComputerRatingSpread, account);
}

void CountLosingRun(Account& account, Outcome outcome) {
    if (outcome == Outcome::Win)
        account.losingRun = 0;
    else if (outcome == Outcome::Loss)
        Increase(account.losingRun, 1);
}

const ArenaRow* ArenaOf(const Account& account, const GameTables& tables) {
    const ArenaRow* furthest = nullptr;
    for (const auto& [id, arena] : tables.ArenaTable().Table())
        if (account.Owns(id) && (!furthest || arena.sort > furthest->sort))
            furthest = &arena;
    return furthest;
}

namespace {

/// The arena whose fee a match of that mode costs the player, or none if it costs nothing.
const ArenaRow* FeeArena(const Account& account, const GameTables& tables, const std::string& mode) {
    const auto awards = RequireMode(tables, mode)->features.arena;
    return awards && awards->charge_entry_fee ? ArenaOf(account, tables) : nullptr;
}

bool IsVoid(const MatchRecord& match) {
    return std::ranges::all_of(
        match.participants, [](const MatchRecord::Participant& player) { return player.outcome == Outcome::Voided; });
}

} // namespace

void ChargeEntryFee(Account& account, const GameTables& tables, const std::string& mode) {
    if (const ArenaRow* arena = FeeArena(account, tables, mode)) {
        Spend(account, Constants::CoinId, arena->entry_cost_currency.coins);
        Spend(account, Constants::GemsId, arena->entry_cost_currency.gems);
    }
}

void RefundEntryFee(Account& account, const GameTables& tables, const std::string& mode) {
    if (const ArenaRow* arena = FeeArena(account, tables, mode)) {
        GrantCurrency(account, Constants::CoinId, arena->entry_cost_currency.coins);
        GrantCurrency(account, Constants::GemsId, arena->entry_cost_currency.gems);
    }
}

MatchRecord RequireOwnMatch(const Request& request, const std::string& matchId) {
    std::optional<MatchRecord> match = request.realm.store.FindMatch(matchId);
    Require(match && match->Find(request.account.id), "You were not in that match.");
    return std::move(*match);
}

std::optional<MatchRecord> UnfinishedMatch(Realm& realm, const Account& account) {
    std::optional<MatchRecord> match = realm.store.FindMatch(account.currentMatch);
    if (!match || realm.store.Now() >= match->expires || match->Find(account.id)->outcome != Outcome::Unreported)
        return std::nullopt;
    // Once the opponent has played it to its end, there is nothing to go back to.
    const MatchRecord::Participant* opponent = match->OpponentOf(*match->Find(account.id));
    if (opponent && opponent->outcome != Outcome::Unreported && opponent->outcome != Outcome::Abandoned)
        return std::nullopt;
    return match;
}

bool VoidLostMatch(Realm& realm, MatchRecord& match, Account& asker) {
    if (!IsVoid(match)) {
        const bool reported = std::ranges::any_of(match.participants, [](const MatchRecord::Participant& player) {
            return player.outcome != Outcome::Unreported;
        });
        if (reported || realm.matchesStartedHere.contains(match.id))
            return false;
        for (MatchRecord::Participant& player : match.participants) {
            player.outcome = Outcome::Voided;
            if (player.playerId == asker.id) {
                RefundEntryFee(asker, realm.Tables(), match.mode);
            } else if (std::optional<Account> other = realm.store.FindAccount(player.playerId)) {
                // Their game learns of it at its next login, which is also when it would have gone back in.
                RefundEntryFee(*other, realm.Tables(), match.mode);
                realm.store.Save(*other);
            }
        }
        realm.store.Save(match);
        Log::Info("Match {} ends without a result: no device kept its turns", match.id);
    }
    if (asker.currentMatch == match.id)
        asker.currentMatch.clear();
    return true;
}

std::optional<std::string> TakeVoidedMatch(Realm& realm, Account& account) {
    const std::optional<MatchRecord> match = realm.store.FindMatch(account.currentMatch);
    if (!match || !IsVoid(*match))
        return std::nullopt;
    account.currentMatch.clear();
    return match->id;
}

Json MatchInvitation(Realm& realm, const MatchRecord& match, const std::string& playerId,
                     const ServerAddress& reachedAt) {
    Json participants = Json::array();
    Seat seat{match.id};
    for (const MatchRecord::Participant& player : match.participants) {
        participants.push_back(
            {{"id", player.playerId}, {"peerId", player.peerId}, {"participantData", player.publicData}});
        if (player.playerId == playerId)
            seat.peerId = player.peerId;
    }
    const ServerAddress relay =
        realm.options.RelayAddress.value_or(ServerAddress{reachedAt.host, realm.options.Listen.port});
    return {
        {"matchId", match.id},
        {"matchData", match.matchData},
        {"participants", participants},
        {"host", relay.host},
        {"port", relay.port},
        {"accessToken", realm.store.IssueToken(TokenPurpose::Relay, seat.ToText(), match.expires + RelayGraceSeconds)}};
}

std::string MatchmakingGroup(const Realm& realm, const std::string& mode, std::string_view versionHash) {
    // Only a version that the server knows may name a group: with any digits at all, two accounts could make a group
    // of their own and meet nobody else. Every result is checked on the server's own rules, so the one version that it
    // can match fairly is its own, and a game of another would lose its checks.
    Require(versionHash == std::to_string(GameVersion::HashOfThisBuild()),
            "This version of the game cannot be matched here. Update the game to play against others.");
    return fmt::format("{}_{}_{}", RequireMode(realm.Tables(), mode)->Game().match_making_group, versionHash,
                       realm.Bundle().hash);
}

bool IsMatchmakingGroup(const Realm& realm, const std::string& mode, std::string_view group) {
    return group == MatchmakingGroup(realm, mode, std::to_string(GameVersion::HashOfThisBuild()));
}

void Rules::GetMatchmakingConfig(Request& request) {
    const std::string mode = request.Text("GameMode");
    const std::string group = MatchmakingGroup(request.realm, mode, request.Text("VersionHash", MaxVersionHashBytes));
    request.scriptData["matchmakingConfig"] = {{"force_ai", IsComputerMode(mode)},
                                               {"skill_rating", request.account.rating},
                                               {"match_short_code", "Battle"},
                                               {"match_group", group},
                                               {"ai", PickComputerOpponent(request.realm, request.account, mode)}};
}

void Rules::GetCurrentMatch(Request& request) {
    if (const std::optional<MatchRecord> match = UnfinishedMatch(request.realm, request.account))
        request.scriptData["matchId"] = match->id;
}

void Rules::UpdatePlayerState(Request& request) {
    MatchRecord match = RequireOwnMatch(request, request.Text("MatchId"));
    match.Find(request.account.id)->state = request.Object("PlayerState");
    request.realm.store.Save(match);
}

void Rules::VoidMatch(Request& request) {
    MatchRecord match = RequireOwnMatch(request, request.Text("MatchId"));
    request.scriptData["voided"] = VoidLostMatch(request.realm, match, request.account);
}

void Rules::SubmitReplay(Request& request) {
    const Json& replay = request.Object("Data", Protocol::MaxMessageBytes);
    const MatchRecord match = RequireOwnMatch(request, Attributes(replay).Text("matchId"));
    // A record sent again changes nothing, and must not have the match played again: while the match may still be
    // going on, a check of it is only for now, and a device could otherwise keep the checks busy with it.
    if (request.realm.store.SaveReplay(match.id, request.account.id, replay))
        CheckOnceRecorded(request.realm, match, request.account);
}

void Rules::GetReplay(Request& request) {
    const Json replay = request.realm.store.FindReplay(RequireOwnMatch(request, request.Text("MatchId")).id);
    Require(replay.is_object(), "That match has no replay.");
    request.scriptData["replay"]["replay"] = replay;
}

} // namespace Stonefray::Server
