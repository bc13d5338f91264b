/*
 * Works out which season and week a moment falls in, and moves an account along that season's
 * track. Match results raise the progress of weekly challenges, finished challenges pay stars, and
 * stars complete tiers that grant items. The account's season record holds the progress and what
 * has been paid, while the stars and the pass lie in its inventory. KeepCurrent has to run before
 * progress or payment, since the keys and the pass depend on the recorded season. What was paid is
 * also listed in the request's script data for the game to show.
 */
#include "server/rules/Seasons.h"

#include "data/constants/Items.h"
#include "data/profile/Quests.h"
#include "data/tables/GameTable.h"
#include "data/tables/GameTables.h"
#include "data/tables/OffersTable.h"
#include "data/tables/SeasonTables.h"
#include "server/rules/Economy.h"
#include "server/rules/Matches.h"
#include "server/storage/Account.h"

#include <algorithm>

namespace Stonefray::Server::Seasons {
namespace {

using Challenge = SeasonChallengeTable::Week::ChallengeData;

// These let a loop run over nothing when the table has no such week or tier.
const std::vector<Challenge> NoChallenges;
const std::vector<SeasonRewardsTable::RewardData> NoRewards;

constexpr std::int64_t SecondsPerWeek = 7 * 24 * 3600;
/// An offer whose content names this grants the pass of the season it is bought in.
constexpr char PassContent[] = "season_pass";

/// What a challenge asks for, by its quest id. A match's figures count as far as they count for experience.
enum ChallengeKind {
    FirstWin = 100,
    WinBattles = 101,
    PlayBattles = 102,
    DestroyBlocks = 103,
    CompleteLines = 104,
    BreakHearts = 105
};

// Returns how much one match adds to a challenge. An unknown quest id adds 0, so CountMatch passes
// over it. The figures come from the client, and Clamped caps them and takes a missing one as 0.
int Contribution(int questId, const Attributes& state, bool won) {
    switch (questId) {
    case FirstWin:
    // Both kinds count wins alike; only the goal in the table sets them apart.
    case WinBattles: return won ? 1 : 0;
    case PlayBattles: return 1;
    case DestroyBlocks: return state.Clamped("blocksDestroyed", 0, MaxBlocksCounted);
    case CompleteLines: return state.Clamped("rowsComplete", 0, MaxLinesCounted);
    case BreakHearts: return state.Clamped("wallDamageDone", 0, MaxHeartsCounted);
    default: return 0;
    }
}

/// A challenge that asks for nothing still wants one match.
int GoalOf(const Challenge& challenge) {
    return std::max(challenge.Goal, 1);
}

int WeeksPerSeason(const GameTables& tables) {
    // At least one week, because CalendarAt divides by the season's length.
    return std::max(tables.SeasonChallengesTable().NumWeeks(), 1);
}

std::string Key(int season, int week, int slot) {
    // Season 2, first week, slot 3 gives "2|0|3". Progress and payments are stored under this key,
    // so changing its form would orphan both.
    return std::to_string(season) + "|" + std::to_string(week) + "|" + std::to_string(slot);
}

int TotalStars(const Account& account) {
    return account.inventory.ValueOr(Constants::SeasonStarItemId);
}

/// The tiers that the stars have completed, up to the end of the track.
int TiersReached(const Account& account, const GameTables& tables) {
    const int goal = tables.GameTable().GameData().season.tier_goal_stars;
    // With 10 stars to a tier, 25 stars reach 2 tiers and the other 5 count towards the third. A
    // goal of 0 reaches none, which also avoids dividing by it.
    return goal > 0 ? std::min(TotalStars(account) / goal, tables.SeasonRewardsTable().NumTiers()) : 0;
}

/// Grants one side of the tiers from `paid` up to those reached, and lists them for the game to present.
void PayTiers(Request& request, int& paid, bool premium) {
    const GameTables& tables = request.Tables();
    const int reached = TiersReached(request.account, tables);
    // `paid` refers to a counter in the season record, so the next call resumes where this one
    // stops. With 1 paid and 3 reached, it grants the tiers at index 1 and 2. A tier with nothing
    // on this side still counts as paid.
    for (; paid < reached; ++paid) {
        const auto* rewards = tables.SeasonRewardsTable().GetTierRewards(paid);
        for (const SeasonRewardsTable::RewardData& reward : rewards ? *rewards : NoRewards) {
            if (reward.Premium != premium || reward.Count <= 0)
                continue;
            Grant(request.account, tables, reward.ItemId, reward.Count);
            request.scriptData["season_rewards"]["pending"].push_back({{"id", reward.ItemId}, {"count", reward.Count}});
        }
    }
}

/// Pays the stars of each challenge of the season that has reached its goal, once, and then the tiers they reach.
void PayChallenges(Request& request) {
    Account::SeasonRecord& record = request.account.season;
    const bool pass = HoldsPass(request.account);
    int stars = 0;
    // Earlier weeks are looked at again, because a premium challenge finished without the pass
    // stays unpaid until the pass is held.
    for (int week = 0; week <= record.week; ++week) {
        const auto* challenges = request.Tables().SeasonChallengesTable().GetWeek(week);
        for (const Challenge& challenge : challenges ? challenges->challenges : NoChallenges) {
            const std::string key = Key(record.season, week, challenge.Slot);
            const bool done = record.weekly.ValueOr(key) >= GoalOf(challenge);
            if (!done || (challenge.Premium && !pass) || std::ranges::count(record.paid, key) > 0)
                continue;
            // The key is what keeps a later call from paying the same challenge again.
            record.paid.push_back(key);
            stars += challenge.Stars;
            const CompletedChallenge completed{challenge.QuestId, challenge.Goal,           challenge.Stars,
                                               challenge.Premium, challenge.ReferenceValue, true};
            request.scriptData["completed_challenges"]["list"].push_back(JsonSerializer::Write(completed));
        }
    }
    // The stars go in before the tiers are worked out, as TiersReached counts them from the
    // inventory.
    Grant(request.account, request.Tables(), Constants::SeasonStarItemId, stars);
    PayTiers(request, record.free_tiers, false);
    if (pass)
        PayTiers(request, record.premium_tiers, true);
}

} // namespace

Calendar CalendarAt(const GameTables& tables, std::int64_t now) {
    const std::int64_t length = WeeksPerSeason(tables) * SecondsPerWeek;
    const std::int64_t firstEnd = tables.GameTable().GameData().season.end_time / 1000;
    // Counts the seasons ended since the first. The end itself belongs to the next season: at
    // firstEnd this is 0 / length + 1 = 1, so season 2 starts at week 0. One second earlier it is
    // 0, and the week is the last of season 1.
    const std::int64_t later = now < firstEnd ? 0 : (now - firstEnd) / length + 1;
    const std::int64_t end = firstEnd + later * length;
    const std::int64_t week = (now - (end - length)) / SecondsPerWeek;
    return {.season = static_cast<int>(1 + later),
            .week = static_cast<int>(std::clamp<std::int64_t>(week, 0, WeeksPerSeason(tables) - 1)),
            .endTime = end * 1000};
}

void KeepCurrent(Account& account, const GameTables& tables, std::int64_t now) {
    const Calendar calendar = CalendarAt(tables, now);
    Account::SeasonRecord& record = account.season;
    if (record.season != calendar.season) {
        // The new track starts from its first tier; the old season's pass no longer counts.
        record = {.season = calendar.season};
        // Stars are held under one item id whatever the season, so they must be cleared here. The
        // check avoids adding an entry to an account that never had any.
        if (account.inventory.Contains(Constants::SeasonStarItemId))
            account.inventory[Constants::SeasonStarItemId] = 0;
    }
    // Set on each call, since the week moves on while the season stays the same.
    record.week = calendar.week;
    record.end_time = calendar.endTime;
}

void CountMatch(Request& request, const Attributes& state, bool won) {
    KeepCurrent(request.account, request.Tables(), request.Now());
    Account::SeasonRecord& record = request.account.season;
    const auto* week = request.Tables().SeasonChallengesTable().GetWeek(record.week);
    for (const Challenge& challenge : week ? week->challenges : NoChallenges) {
        const int added = Contribution(challenge.QuestId, state, won);
        if (added <= 0)
            continue;
        int& progress = record.weekly[Key(record.season, record.week, challenge.Slot)];
        const int goal = GoalOf(challenge);
        // Progress stops at the goal: 8 of 10 plus 5 gives 10. The sum is made in 64 bits so that
        // it cannot overflow before it is capped.
        if (progress < goal)
            progress = static_cast<int>(std::min<std::int64_t>(std::int64_t{progress} + added, goal));
    }
    PayChallenges(request);
}

void PayDailyChallenges(Request& request, std::vector<CompletedChallenge> completed) {
    const int stars = request.Tables().GameTable().GameData().season.daily_challenge_stars;
    if (completed.empty() || stars <= 0)
        return;
    KeepCurrent(request.account, request.Tables(), request.Now());
    for (CompletedChallenge& challenge : completed) {
        challenge.Stars = stars;
        challenge.Weekly = false;
        request.scriptData["completed_challenges"]["list"].push_back(JsonSerializer::Write(challenge));
    }
    // Each challenge pays the same: three at 5 stars grant 15. PayChallenges then turns the new
    // total into tiers.
    Grant(request.account, request.Tables(), Constants::SeasonStarItemId, stars * static_cast<int>(completed.size()));
    PayChallenges(request);
}

std::string ContentItem(const Account& account, const std::string& content) {
    // The season is read from the account's record, not from the clock.
    return content == PassContent ? Constants::SeasonPassItemId(account.season.season) : content;
}

bool IsPassOffer(const OfferRow& offer) {
    return offer.content_items.Contains(PassContent);
}

bool HoldsPass(const Account& account) {
    // Each season's pass has its own item id, so an old one stops matching as soon as the record
    // moves on.
    return account.inventory.ValueOr(Constants::SeasonPassItemId(account.season.season)) > 0;
}

void OnPassBought(Request& request) {
    // The pass must already be in the inventory, or the premium side is skipped. Finished premium
    // challenges pay their stars first, then both sides of the track are brought up to date.
    PayChallenges(request);
}

Json WeeklyProgress(const Account& account) {
    return JsonSerializer::Write(account.season.weekly);
}

} // namespace Stonefray::Server::Seasons
