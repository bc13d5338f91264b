#pragma once

// The player's quest slots. Each slot holds one quest, which counts something that the player does in matches and
// pays coins and quest points once its goal is reached. A claimed or skipped quest makes way for another one at once;
// skipping then rests for a while, for every slot together.

#include "data/profile/Quests.h"
#include "server/Realm.h"

namespace Stonefray::Server::Quests {

/// A new account's first quests. New quests start a second before now, so that the game shows them running.
void GiveFirstQuests(Account& account, std::int64_t now);
/// Fills the slots of an account from before quests, and replaces quests that these rules no longer know.
void FillSlots(Realm& realm, Account& account, std::int64_t now);
/// Counts what the player did in a match that paid, from the state that the game reported, up to each goal. Gives
/// the quests that this match brought to their goal, which are also the day's challenges that it completed.
std::vector<CompletedChallenge> CountMatch(Account& account, const Json& playerState, bool won);
/// The "quests" section of a reply.
Json Section(const Account& account);

} // namespace Stonefray::Server::Quests
