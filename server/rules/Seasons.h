#pragma once

// The season's calendar and its track. A season lasts as many weeks as the challenges table holds; the Game table's
// end time closes the first one, and each later one follows straight on. Stars, the weekly challenges' progress and
// the track's place start again with each season; whatever the track has granted stays.

#include "data/profile/Quests.h"
#include "server/rules/Request.h"

namespace Stonefray {
struct OfferRow;
}

namespace Stonefray::Server::Seasons {

struct Calendar {
    int season = 1;
    int week = 0;
    /// Milliseconds since 1970, as the game counts the days left.
    std::int64_t endTime = 0;
};

Calendar CalendarAt(const GameTables& tables, std::int64_t now);

/// Starts the account on the season that the clock is in, if it is not on it yet.
void KeepCurrent(Account& account, const GameTables& tables, std::int64_t now);

/// Counts a reported match towards the week's challenges, and pays what that completes.
void CountMatch(Request& request, const Attributes& state, bool won);

/// Pays the day's challenges that a match completed their stars, and then the tiers they reach.
void PayDailyChallenges(Request& request, std::vector<CompletedChallenge> completed);

/// An offer's content by the name the table gives it; the season's pass stands for this season's.
std::string ContentItem(const Account& account, const std::string& content);
bool IsPassOffer(const OfferRow& offer);
bool HoldsPass(const Account& account);
/// Pays the premium side of whatever the account has already reached.
void OnPassBought(Request& request);

/// The "weekly" progress of the "quests" section, by "season|week|slot".
Json WeeklyProgress(const Account& account);

} // namespace Stonefray::Server::Seasons
