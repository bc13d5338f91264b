// The server plays each finished match again, between people from the turns that its relay passed on and against the
// computer from the player's own record, and pays on what it computes: the result, and each figure that pays or
// counts toward a quest, as the simulation counted it. A report pays nothing that the check does not give; a claim
// that no check decides pays nothing at all, and neither does a win in a match that has no record to show it. A side
// whose own record or commands break the check loses, and a side that quits loses at once, so that neither can take
// the other's win away. A match pays no sooner than its own turns could have been played, and no account is paid for
// more play than the time that has passed: each account holds a reserve of play time, which fills at the clock's pace
// up to three of the longest matches, and every match that pays takes its length from it. A match that a check
// decided takes its frames; one settled before its play could decide it, because a side quit, left or never came, or
// broke the match, takes as long as a match of its mode can last, since a partner can hand the win over at once. A
// claim that finds too little left is recorded as its match went, so that both sides' records agree, but pays
// nothing, rather than being paid later: a claim is answered once, and an honest player, whose matches take as long as
// they last, never runs short. Only a server that checks nothing takes reports at their word, and measures no pace.

#include "battle/sim/Simulation.h"
#include "data/constants/Items.h"
#include "data/constants/Match.h"
#include "data/tables/ArenaTable.h"
#include "data/tables/GameMode.h"
#include "data/tables/GameModesTable.h"
#include "data/tables/GameTable.h"
#include "data/tables/GameTables.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "platform/backend/Protocol.h"
#include "server/match/RelayedTurns.h"
#include "server/match/ResultCheck.h"
#include "server/rules/Chests.h"
#include "server/rules/Economy.h"
#include "server/rules/Matches.h"
#include "server/rules/Profile.h"
#include "server/rules/Quests.h"
#include "server/rules/Rules.h"
#include "server/rules/Seasons.h"
#include "server/storage/Account.h"

#include <cmath>

namespace Stonefray::Server {
namespace {

using Participant = MatchRecord::Participant;
using Awards = GameModesTable::Arena;

/// Between equals, a win moves half of this.
constexpr int RatingStake = 60;

constexpr int XpForPlaying = 12;
constexpr int XpForVictory = 18;
constexpr int XpPerHeart = 2;
constexpr int XpPerLine = 1;

Awards AwardsOf(const MatchRecord& match, const GameTables& tables) {
    const auto mode = tables.GetGameMode(match.mode);
    return mode && match.rewarded ? mode->features.arena.value_or(Awards()) : Awards();
}

bool AwardsAnything(const Awards& awards) {
    return awards.award_currency || awards.award_xp || awards.award_chest || awards.award_bricks ||
           awards.award_player_stats || awards.award_quests || awards.award_elo;
}

/// A report taken at its word, by a server that checks nothing. A real tie is a loss from both sides, with equal
/// health.
Outcome Judge(Constants::Result result, const Attributes& state, const Participant* opponent) {
    // Of two claims to the same victory, the first stands.
    if (opponent && opponent->outcome == Outcome::Win)
        return Outcome::Loss;
    if (result == Constants::Result::Win)
        return Outcome::Win;
    return state.Has("health") && state.Any("health") == state.Any("opponentHealth") ? Outcome::Tie : Outcome::Loss;
}

/// However soon a match ends, its frames take as long to play as they last. The allowance covers the whole seconds of
/// the server's clock: a device begins its battle only once it has heard of the match, so that an honest claim never
/// comes sooner than its frames.
constexpr std::int64_t PaceAllowanceSeconds = 2;

/// The outcome of a side whose opponent has left the match, by quitting it or by never coming (`Abandoned`), or none
/// if the opponent has not. The one who stays wins, whatever the record holds, and even with none: only its own fault,
/// a record or commands of its own that break the check, loses it the match.
std::optional<Outcome> OutcomeOfTheOneWhoStayed(const MatchRecord& match, const Participant& player) {
    const Participant* opponent = match.OpponentOf(player);
    if (!opponent || opponent->outcome != Outcome::Abandoned)
        return std::nullopt;
    const bool ownFault = match.check == Check::Forfeited && match.winner != player.peerId - 1;
    return ownFault ? Outcome::Loss : Outcome::Win;
}

/// The outcome that the check gave a player, or none if it decided nothing.
std::optional<Outcome> CheckedOutcome(const MatchRecord& match, const Participant& player) {
    if (const std::optional<Outcome> stayed = OutcomeOfTheOneWhoStayed(match, player))
        return stayed;
    if (match.check != Check::Decided && match.check != Check::Forfeited)
        return std::nullopt;
    if (match.winner == -1)
        return Outcome::Tie;
    return match.winner == player.peerId - 1 ? Outcome::Win : Outcome::Loss;
}

std::int64_t SecondsOfFrames(int frames) {
    constexpr int FramesPerSecond = Simulation::SimulationRateHtz;
    return (std::max(frames, 0) + FramesPerSecond - 1) / FramesPerSecond;
}

/// When the player could have ended this match at the soonest: its own frames played from when it was found. Matches
/// opened side by side are each measured on their own; what they pay together is bounded by the reserve.
std::int64_t SoonestEnd(const MatchRecord& match) {
    return match.found + SecondsOfFrames(match.frames);
}

/// The longest that a match of the mode can last: its time, with its overtime where it has one.
std::int64_t LongestPlay(const GameModeSections::Game& game) {
    return (game.game_time + (game.enable_overtime ? game.sudden_death_time_limit : Fixed64())).ToInt();
}

/// The most play that an account's reserve holds: three of the longest matches of any mode (an arena match, three
/// minutes and one of overtime, so twelve minutes in the shipped tables). An honest player whose opponents leave at
/// once, three times running, is still paid each time; two accounts that hand each other wins gain these three at
/// most, and after them no faster than matches of full length played back to back.
std::int64_t ReserveCap(const GameTables& tables) {
    std::int64_t longest = 0;
    for (const auto& [name, mode] : tables.GameModesTable().Modes())
        if (mode && mode->features.game)
            longest = std::max(longest, LongestPlay(*mode->features.game));
    return 3 * longest;
}

/// The seconds of play in the account's reserve. It is empty at `playReserveEmptyAt` and fills from then at the
/// clock's pace; a clock that the operator has moved back leaves it empty, rather than below.
std::int64_t PlayReserve(const Account& account, std::int64_t now, std::int64_t cap) {
    return std::min(cap, now - std::min(account.playReserveEmptyAt, now));
}

void TakePlay(Account& account, std::int64_t now, std::int64_t cap, std::int64_t seconds) {
    account.playReserveEmptyAt = now - (PlayReserve(account, now, cap) - seconds);
}

/// How much play the match took for this player at the least: its frames where a check decided it, and otherwise as
/// long as a match of its mode can last, since it was settled before its play could decide it, by a side that quit,
/// left, never came, or broke it.
std::int64_t PlayOf(const MatchRecord& match, const GameTables& tables) {
    if (match.check == Check::Decided)
        return SecondsOfFrames(match.frames);
    return LongestPlay(RequireMode(tables, match.mode)->Game());
}

/// The player's figures as the check counted them, under the names that a game reports them by.
Json CheckedFigures(const MatchRecord& match, const Participant& player) {
    const auto side = static_cast<size_t>(player.peerId - 1);
    return match.figures.is_array() && side < match.figures.size() ? match.figures[side] : Json::object();
}

Json FiguresJson(const SideFigures& figures) {
    return {{"blocksDestroyed", figures.BlocksDestroyed}, {"specialBlocksDestroyed", figures.SpecialBlocksDestroyed},
            {"rowsComplete", figures.RowsComplete},       {"wallDamageDone", figures.WallDamageDone},
            {"troopsPlaced", figures.TroopsPlaced},       {"spellsPlaced", figures.SpellsPlaced}};
}

/// Where the check's verdict leaves the match.
Check CheckOf(const std::optional<ReplayResult>& result) {
    if (!result)
        return Check::Unplayable;
    switch (result->End) {
    case ReplayEnd::Decided: return Check::Decided;
    case ReplayEnd::TurnsEnd: return Check::Unfinished;
    case ReplayEnd::Fault: return result->AtFault == 0 || result->AtFault == 1 ? Check::Forfeited : Check::Unplayable;
    }
    return Check::Unplayable;
}

/// The tutorial's lessons change its battle from the front end, which the server does not run, so it is not played
/// again: it pays the same whatever is reported (see SettleTutorial).
bool IsCheckable(const Realm& realm, const MatchRecord& match) {
    return realm.checker && match.check == Check::Waiting && match.mode != Constants::GameMode_Tutorial;
}

/// The records that the devices of a match sent and that read, by player id.
std::map<std::string, SerialisableState> RecordsOf(Realm& realm, const MatchRecord& match) {
    std::map<std::string, SerialisableState> records;
    for (const auto& [playerId, replay] : realm.store.ReplaysOf(match.id))
        if (SerialisableState record; JsonSerializer::Read(replay, record).Succeeded())
            records.emplace(playerId, std::move(record));
    return records;
}

/// Whether what a match is checked on may still grow, so that a check of it now could find a side's turns ending
/// before a result that the match goes on to reach. Against the computer it is the player's record, whole once sent.
/// Between people, the relay hears more of them only while it seats both sides, or while one side waits for the
/// other to join; once one side has left, the other goes on in its own device's record until that arrives. A quit
/// ends the match for both. Whatever a side does, the match is over once even the longest one would have ended: a side
/// that holds its seat holds nothing up for longer.
bool RecordMayGrow(Realm& realm, const MatchRecord& match, const std::map<std::string, SerialisableState>& records) {
    if (match.participants.size() != 2 || !realm.relayed || realm.store.Now() >= match.expires ||
        std::ranges::any_of(match.participants,
                            [](const Participant& side) { return side.outcome == Outcome::Abandoned; }))
        return false;
    const RelayedTurns& relayed = *realm.relayed;
    return std::ranges::any_of(match.participants, [&](const Participant& side) {
        const int index = side.peerId - 1;
        return relayed.IsSeated(match.id, index) &&
               (relayed.IsSeated(match.id, 1 - index) || !relayed.HasLeft(match.id, 1 - index) ||
                !records.contains(side.playerId));
    });
}

/// Whether a report has to wait for the check of its match. A match that has nothing to be checked on is marked as
/// one that cannot be played, so that no claim on it is proven.
bool AwaitsCheck(Request& request, MatchRecord& match, Constants::Result result) {
    // Quitting is settled at once: it pays nothing whatever the check would say.
    Realm& realm = request.realm;
    if (result == Constants::Result::Draw || !IsCheckable(realm, match))
        return false;
    // Every check ends within its budget, so a wait for one that is queued or under way ends too; so does a wait for
    // the end of a match, which has a time by which it must have ended. A game gives up on its report after ten
    // seconds and sends it again later, to wait again.
    if (realm.checker->IsChecking(match.id))
        return true;
    if (request.deferrals == 0 && realm.options.ReplayWait.count() > 0)
        return true;
    // A device that keeps its own record back cannot keep the check from being made on the relay's, and one that
    // claims early cannot have it made on the beginning of the match.
    switch (CheckOnceRecorded(realm, match, request.account, true)) {
    case CheckStart::Begun:
    case CheckStart::Busy: return true;
    case CheckStart::Unrecorded: break;
    }
    Log::Warning("Match {} has no record to be checked on: only a quit decides it", match.id);
    match.check = Check::Unplayable;
    realm.store.Save(match);
    return false;
}

int SoftComputerCutoff(const OperatorSettings& settings) {
    const Json& cutoff =
        settings.remoteConfig.contains("soft_ai_cutoff") ? settings.remoteConfig["soft_ai_cutoff"] : Json();
    if (cutoff.is_number_integer())
        return cutoff.get<int>();
    return cutoff.is_string() ? Text::ParseInt(cutoff.get<std::string>()).value_or(0) : 0;
}

int RatingChange(int rating, int opponentRating, Outcome outcome) {
    const double expected = 1 / (1 + std::pow(10.0, (opponentRating - rating) / 400.0));
    const double score = outcome == Outcome::Win ? 1 : outcome == Outcome::Tie ? 0.5 : 0;
    return static_cast<int>(std::lround(RatingStake * (score - expected)));
}

/// Enters an outcome in the match and in the player's standing. Gives both sides' new ratings. Unless `gains`, the
/// player's standing gains nothing by it: no win is counted, and the rating may fall but not rise.
Json Record(Realm& realm, Account& account, MatchRecord& match, Outcome outcome, bool gains = true) {
    Participant& player = *match.Find(account.id);
    player.outcome = outcome;
    realm.store.Save(match);
    if (account.currentMatch == match.id)
        account.currentMatch.clear();

    const Awards awards = AwardsOf(match, realm.Tables());
    if (awards.award_player_stats && (gains || outcome != Outcome::Win))
        Increase(outcome == Outcome::Win ? account.wins : outcome == Outcome::Tie ? account.draws : account.losses, 1);
    const Participant* opponent = match.OpponentOf(player);
    int opponentRating = opponent ? opponent->rating : match.computerRating;
    const int rated = awards.award_elo ? RatingChange(player.rating, opponentRating, outcome) : 0;
    const int change = gains ? rated : std::min(rated, 0);
    Increase(account.rating, change);
    Increase(opponentRating, -change);
    return {{account.id, account.rating},
            {opponent ? opponent->playerId : std::to_string(match.computerPersonaId), opponentRating}};
}

void PayExperience(Request& request, const Attributes& state, bool won) {
    const OrderedMap<std::string, int> sources{
        {"match", XpForPlaying},
        {"victory", won ? XpForVictory : 0},
        {"hearts", XpPerHeart * state.Clamped("wallDamageDone", 0, MaxHeartsCounted)},
        {"lines", XpPerLine * state.Clamped("rowsComplete", 0, MaxLinesCounted)}};
    for (const auto& [source, xp] : sources) {
        if (xp > 0) {
            GrantXp(request.account, request.Tables(), xp);
            request.scriptData["xp"][source] = xp;
        }
    }
}

void PayArenaExperience(Request& request, const ArenaRow& arena, bool won) {
    const IntRange range = won ? arena.win_arena_xp : arena.lose_arena_xp;
    const int xp = request.realm.RandomInt(range.min, range.max);
    Json& reward = request.scriptData["arenaReward"];
    reward["arena_xp"][std::to_string(arena.arena_id)] = xp;
    reward["unlocked_arena_id"] = GrantArenaXp(request.account, request.Tables(), xp);
}

void PayBlocks(Request& request, const Attributes& state) {
    using namespace Constants;
    Account& account = request.account;
    GrantItem(account, request.Tables(), NormalBlockInventoryId, state.Clamped("blocksDestroyed", 0, MaxBlocksCounted));
    const int room =
        request.Tables().GameTable().GameData().special_brick_chest_progression - account.Count(ManaBlockInventoryId);
    GrantItem(account, request.Tables(), ManaBlockInventoryId,
              state.Clamped("specialBlocksDestroyed", 0, std::max(room, 0)));
}

/// The chest that now fills a slot, or 0.
int PayChest(Account& account, const GameTables& tables, int forcedChestId, bool won) {
    // The tutorial goes on with this chest, so even its loser needs one; and nobody gets a second.
    if (forcedChestId == Constants::TutorialChestId) {
        const bool awarded = !account.hadTutorialChest && AwardSlotChest(account, tables, forcedChestId);
        account.hadTutorialChest |= awarded;
        return awarded ? forcedChestId : 0;
    }
    const std::vector<int>& cycle = tables.GameTable().GameData().chest_cycle;
    const int chestId = forcedChestId != 0 || cycle.empty() ? forcedChestId : cycle[account.chestsWon % cycle.size()];
    if (!won || !AwardSlotChest(account, tables, chestId))
        return 0;
    Increase(account.chestsWon, forcedChestId == 0);
    return chestId;
}

/// `figures` as the game's report names them: the check's, or on a server that checks nothing, the report's own.
/// `countsQuests` for a match that moves the quests and the season along whatever its mode says.
void Pay(Request& request, const MatchRecord& match, const Json& figures, bool won, bool countsQuests = false) {
    const GameTables& tables = request.Tables();
    const Awards awards = AwardsOf(match, tables);
    const Attributes state(figures);
    const ArenaRow* arena = ArenaOf(request.account, tables);
    if (awards.award_currency && arena && won) {
        GrantCurrency(request.account, Constants::CoinId, arena->win_reward_currency.coins);
        GrantCurrency(request.account, Constants::GemsId, arena->win_reward_currency.gems);
    }
    if (awards.award_xp)
        PayExperience(request, state, won);
    if (awards.award_xp && arena)
        PayArenaExperience(request, *arena, won);
    if (awards.award_bricks)
        PayBlocks(request, state);
    if (awards.award_chest) {
        const int forcedChestId = RequireMode(tables, match.mode)->Game().force_chest_id;
        if (const int chestId = PayChest(request.account, tables, forcedChestId, won))
            request.scriptData["chestReward"]["chest_id"] = chestId;
    }
    // The season's challenges and the day's quests are one track, which only some modes move along.
    if (awards.award_quests || (countsQuests && match.rewarded)) {
        Seasons::CountMatch(request, state, won);
        Seasons::PayDailyChallenges(request, Quests::CountMatch(request.account, figures, won));
    }
}

/// The tutorial's report cannot be checked, so nothing in it counts: every tutorial pays what a won one pays, from
/// none of its reported figures, and only an account's first; any later one pays nothing, whatever it claims.
/// `hadTutorialChest` marks that first one even when the chest found no free slot. It counts as a won match toward
/// the first quests and the season, so that a new player meets both at once.
void SettleTutorial(Request& request, MatchRecord& match) {
    request.scriptData["endSkillRating"] = Record(request.realm, request.account, match, Outcome::Win);
    Account& account = request.account;
    if (account.hadTutorialChest)
        return;
    Pay(request, match, Json::object(), true, true);
    account.hadTutorialChest = true;
}

/// A quitter's opponent plays on alone no longer: its game ends the match as won when it hears this.
void TellOfQuit(Request& request, const MatchRecord& match, const Participant& quitter) {
    const Participant* opponent = match.OpponentOf(quitter);
    if (opponent && opponent->outcome == Outcome::Unreported)
        request.Tell(opponent->playerId, NewMessage(Protocol::OpponentQuitMessage, {{"matchId", match.id}}));
}

} // namespace

void Rules::GameComplete(Request& request) {
    MatchRecord match = RequireOwnMatch(request, request.Text("MatchId"));
    const auto result = static_cast<Constants::Result>(request.Int("Result", 0, 2));
    const Participant& player = *match.Find(request.account.id);
    request.scriptData["xp"] = Json::object();
    // A game whose first report timed out sends it again.
    if (player.outcome != Outcome::Unreported)
        return;
    if (match.mode == Constants::GameMode_Tutorial)
        return SettleTutorial(request, match);
    // A quit loses at once and pays nothing, whatever the check would say. Where the mode has no quitting, the game
    // offers none but to a battle that has broken down, and leaves it once it is answered: the quit is not taken, and
    // the match is judged as any other that a side has left, so that no quit there hands the other side a win.
    if (result == Constants::Result::Draw) {
        if (!RequireMode(request.Tables(), match.mode)->Game().enable_quit) {
            Log::Info("Player {} quits match {}, whose mode has no quitting: it is judged as played",
                      request.account.id, match.id);
            return;
        }
        request.scriptData["endSkillRating"] = Record(request.realm, request.account, match, Outcome::Abandoned);
        return TellOfQuit(request, match, player);
    }

    if (AwaitsCheck(request, match, result))
        throw Deferral{match.id};

    const bool checked = request.realm.checker != nullptr;
    const std::optional<Outcome> found = checked ? CheckedOutcome(match, player) : std::nullopt;
    const Attributes state(request.Object("PlayerState"));
    // Without a decision, a claim proves nothing: a device could keep its record back, or break it, on purpose.
    const Outcome outcome = found.value_or(checked ? Outcome::Loss : Judge(result, state, match.OpponentOf(player)));
    const bool claimedWin = result == Constants::Result::Win;
    const bool confirmed = !checked || (found && (*found == Outcome::Win) == claimedWin);
    // Turns that could not have been played yet were made elsewhere: whatever the match gives, the claim is paid
    // nothing for it.
    const bool paced = checked && request.realm.options.CheckPace;
    const std::int64_t now = request.Now();
    const bool tooSoon = paced && found && now + PaceAllowanceSeconds < SoonestEnd(match);
    // Whatever gains the player anything takes its play from the reserve: what the match pays, and a win or a tie
    // entered in the standing, even where the claim said otherwise. A friendly match, which pays nothing, takes none.
    const bool gains = (confirmed || outcome != Outcome::Loss) && AwardsAnything(AwardsOf(match, request.Tables()));
    const std::int64_t cap = ReserveCap(request.Tables());
    const std::int64_t play = paced && gains ? PlayOf(match, request.Tables()) : 0;
    const std::int64_t reserve = PlayReserve(request.account, now, cap);
    const bool afforded = !tooSoon && reserve >= play;
    request.scriptData["endSkillRating"] = Record(request.realm, request.account, match, outcome, afforded);
    // The answer says why a claim paid nothing, for whoever reads it; a game shows the rating that it was given.
    if (tooSoon) {
        request.scriptData["unpaid"] = "Its turns could not have been played by now";
        Log::Warning("Player {} claims match {} {} s before its {} frames could have been played: it pays nothing",
                     request.account.id, match.id, SoonestEnd(match) - now, match.frames);
        return;
    }
    if (!afforded) {
        request.scriptData["unpaid"] = "The matches paid before it could not all have been played by now";
        Log::Warning("Player {} claims match {}, which counts as {} s of play, with {} s left of what the time since "
                     "its earlier matches allows: it pays nothing",
                     request.account.id, match.id, play, reserve);
        return;
    }
    if (play > 0)
        TakePlay(request.account, now, cap, play);
    if (!confirmed) {
        // A loss reported as a loss is the same loss whether or not the clock ended it level.
        request.scriptData["unpaid"] = found ? "Its turns decide otherwise" : "Its turns cannot show it";
        Log::Warning("Player {} reports a {} in match {}, which its turns {}: it pays nothing", request.account.id,
                     claimedWin ? "win" : "loss", match.id, found ? "decide otherwise" : "cannot show");
        return;
    }
    CountLosingRun(request.account, outcome);
    Pay(request, match, checked ? CheckedFigures(match, player) : request.Object("PlayerState"),
        outcome == Outcome::Win);
}

CheckStart CheckOnceRecorded(Realm& realm, const MatchRecord& match, const Account& reporter, bool evenIfIncomplete) {
    if (!IsCheckable(realm, match) || realm.checker->IsChecking(match.id))
        return CheckStart::Begun;
    const std::map<std::string, SerialisableState> records = RecordsOf(realm, match);
    const bool complete = std::ranges::all_of(
        match.participants, [&](const MatchRecord::Participant& player) { return records.contains(player.playerId); });
    // Once every record is in, the match is checked at once, for now if the relay may hear more of it; a claim has it
    // checked on what there is only once nothing more can come, and in the meantime waits rather than have it played
    // over and over.
    const bool mayGrow = RecordMayGrow(realm, match, records);
    if (evenIfIncomplete ? mayGrow : !complete)
        return CheckStart::Begun;
    std::optional<SerialisableState> combined =
        realm.relayed ? CombinedRecord(match, records, *realm.relayed) : std::nullopt;
    if (!combined)
        return CheckStart::Unrecorded;
    // The device of the first person in the match is the one it is played on.
    const std::optional<Account> first = match.participants.front().playerId == reporter.id
                                             ? std::optional(reporter)
                                             : realm.store.FindAccount(match.participants.front().playerId);
    const MatchRecord::Participant& person = match.participants.front();
    ResultChecker::Job job{.matchFound = MatchFoundOf(match),
                           .softComputer = match.participants.size() == 1 &&
                                           person.rating < SoftComputerCutoff(realm.store.Settings()),
                           .record = std::move(*combined),
                           .tables = realm.SharedTables(),
                           .provisional = mayGrow};
    if (first) {
        job.localPlayerId = first->id;
        for (const auto& [id, count] : first->inventory)
            if (const std::optional<int> number = Text::ParseInt(id))
                job.inventory.Set(*number, count);
        job.decks = Profile::Decks(*first);
    }
    return realm.checker->Check(std::move(job)) ? CheckStart::Begun : CheckStart::Busy;
}

void RecordCheck(Realm& realm, const ResultChecker::Verdict& verdict) {
    std::optional<MatchRecord> match = realm.store.FindMatch(verdict.matchId);
    if (!match)
        return;
    const std::optional<ReplayResult>& result = verdict.result;
    // Turns that end before the result, in a record that may still grow, prove nothing yet: the match waits for
    // another check. Every other verdict stands, since no turn that comes later changes what was played before it.
    if (verdict.provisional && CheckOf(result) == Check::Unfinished) {
        Log::Info("Match {} played again up to frame {}, where the turns heard so far end: it is checked again once "
                  "they are all in",
                  match->id, result->Frames);
        return;
    }
    match->check = CheckOf(result);
    // A side that breaks the match forfeits it to the other.
    match->winner = match->check == Check::Forfeited ? 1 - result->AtFault
                    : match->check == Check::Decided ? result->Winner
                                                     : -1;
    match->frames = result ? result->Frames : 0;
    match->figures = Json::array();
    if (result && match->check != Check::Unplayable)
        for (const SideFigures& figures : result->Figures)
            match->figures.push_back(FiguresJson(figures));
    realm.store.Save(*match);
    if (realm.relayed)
        realm.relayed->Forget(match->id);
    switch (match->check) {
    case Check::Decided:
        Log::Info("Match {} played again from its records: {}", match->id,
                  match->winner == -1 ? std::string("a tie") : fmt::format("side {} wins", match->winner));
        break;
    case Check::Forfeited:
        Log::Warning("Match {} breaks where side {} sends it: that side forfeits it", match->id, result->AtFault);
        break;
    case Check::Unfinished:
        Log::Info("Match {} played again from its records up to frame {}, where a side's turns end", match->id,
                  result->Frames);
        break;
    default:
        Log::Warning("Match {} cannot be played again from its records{}: no claim in it pays", match->id,
                     verdict.overBudget ? " within its budget" : "");
    }
}

void SettleEmptySeats(Realm& realm) {
    if (!realm.relayed)
        return;
    const auto grace = std::chrono::duration_cast<RelayedTurns::Clock::duration>(realm.options.SeatGrace);
    for (const auto& [matchId, index, lied] : realm.relayed->TakeEmptySeats(grace)) {
        // The relay of an earlier run heard the start of the match, and this one may have heard neither side's turns
        // unbroken, so it cannot tell who is behind.
        std::optional<MatchRecord> match = realm.store.FindMatch(matchId);
        if (!match || match->participants.size() != 2 || !realm.matchesStartedHere.contains(matchId))
            continue;
        const auto absent = std::ranges::find(match->participants, index + 1, &Participant::peerId);
        if (absent == match->participants.end())
            continue;
        const Participant& present = *match->OpponentOf(*absent);
        // A side whose game has sent its record, or has reported, has ended the match and waits on nobody.
        std::optional<Account> account = realm.store.FindAccount(absent->playerId);
        if (!account || absent->outcome != Outcome::Unreported || present.outcome != Outcome::Unreported ||
            !realm.store.ReplaysOf(match->id).empty())
            continue;
        if (lied)
            Log::Warning("Side {} of match {} says that it holds turns that it was never sent: it loses as a quitter "
                         "does",
                         index, match->id);
        else
            Log::Info("Side {} of match {} has been away for {:.0f} s: it loses as a quitter does", index, match->id,
                      realm.options.SeatGrace.count());
        Record(realm, *account, *match, Outcome::Abandoned);
        realm.store.Save(*account);
        realm.store.Post(present.playerId, NewMessage(Protocol::OpponentQuitMessage, {{"matchId", match->id}}));
    }
}

void SettleDesertedMatch(Realm& realm, Account& account) {
    std::optional<MatchRecord> match = realm.store.FindMatch(account.currentMatch);
    const Participant* opponent = match ? match->OpponentOf(*match->Find(account.id)) : nullptr;
    if (opponent && opponent->outcome == Outcome::Win)
        Record(realm, account, *match, Outcome::Abandoned);
}

} // namespace Stonefray::Server
