#pragma once

// What a chest's reward shows, item by item, worked out apart from the screens that show it.

#include <functional>
#include <vector>

#include "data/profile/PlayerRewardUpdate.h"

namespace Stonefray::ChestRewards {

/// The currencies gained, in reward order.
std::vector<PlayerRewardUpdate::Currency> Currencies(const PlayerRewardUpdate& reward);
/// The card fragments gained, in reward order.
std::vector<PlayerRewardUpdate::Item> CardFragments(const PlayerRewardUpdate& reward);
/// Whether the same reward also unlocked the card whose fragments these are.
bool UnlockedCardOf(const PlayerRewardUpdate& reward, const PlayerRewardUpdate::Item& fragments);

/// The avatars gained that the player now holds a first copy of. An id the item table lacks is left out.
std::vector<PlayerRewardUpdate::Item> NewAvatars(const PlayerRewardUpdate& reward,
                                                 const std::function<int(int id)>& ownedCount,
                                                 const std::function<bool(int id)>& hasItemRow);

/// The cards of the deck first, each group in its own order, then at most `keep` of them.
std::vector<int> DeckCardsFirst(std::vector<int> cards, const std::vector<int>& deck, size_t keep);

struct Summary {
    int Coins = 0;
    int Gems = 0;
    std::vector<PlayerRewardUpdate::Item> Cards;
    /// The other items that the reveal showed one by one, such as forging stones and new avatars, in reward order.
    std::vector<PlayerRewardUpdate::Item> Items;
};
/// `isShownItem` says which items that are not cards the reveal showed.
Summary SummaryOf(const PlayerRewardUpdate& reward,
                  const std::function<bool(const PlayerRewardUpdate::Item&)>& isShownItem = {});

} // namespace Stonefray::ChestRewards
