/*
 * Filters a reward into the lists and totals that chest screens show, through functions that keep
 * no state. Lists taken from a reward keep its order and drop entries with a quantity of zero or
 * less. What the reward alone can't tell, such as owned counts, comes in through callbacks.
 */
#include "frontend/chests/ChestRewards.h"

#include <algorithm>

#include "data/Identifiers.h"
#include "data/constants/Items.h"

namespace Stonefray::ChestRewards {

std::vector<PlayerRewardUpdate::Currency> Currencies(const PlayerRewardUpdate& reward) {
    std::vector<PlayerRewardUpdate::Currency> gained;
    std::ranges::copy_if(reward.m_Currencies, std::back_inserter(gained), [](const auto& c) { return c.Quantity > 0; });
    return gained;
}

std::vector<PlayerRewardUpdate::Item> CardFragments(const PlayerRewardUpdate& reward) {
    std::vector<PlayerRewardUpdate::Item> gained;
    std::ranges::copy_if(reward.m_Items, std::back_inserter(gained), [](const auto& item) {
        return item.Quantity > 0 && Identifiers::IsCardFragmentId(item.Code);
    });
    return gained;
}

bool UnlockedCardOf(const PlayerRewardUpdate& reward, const PlayerRewardUpdate::Item& fragments) {
    return reward.GetItemCount(Identifiers::CardFragmentIdToCardLevelId(fragments.Code)) > 0;
}

// `ownedCount` must already include this reward: a count of 1 then means a first copy, while 2
// means a duplicate, which is left out.
std::vector<PlayerRewardUpdate::Item> NewAvatars(const PlayerRewardUpdate& reward,
                                                 const std::function<int(int id)>& ownedCount,
                                                 const std::function<bool(int id)>& hasItemRow) {
    std::vector<PlayerRewardUpdate::Item> avatars;
    std::ranges::copy_if(reward.m_Items, std::back_inserter(avatars), [&](const auto& item) {
        return item.Quantity > 0 && Identifiers::IsAvatarId(item.Code) && hasItemRow(item.Code) &&
               ownedCount(item.Code) == 1;
    });
    return avatars;
}

// Only membership in the deck counts, not the deck's order: cards {5, 3, 8, 1} with deck {8, 3}
// and `keep` 3 give {3, 8, 5}.
std::vector<int> DeckCardsFirst(std::vector<int> cards, const std::vector<int>& deck, size_t keep) {
    std::ranges::stable_partition(cards, [&](int card) { return std::ranges::count(deck, card) > 0; });
    // Without the check, `resize` would pad a short list with zeros.
    if (cards.size() > keep)
        cards.resize(keep);
    return cards;
}

Summary SummaryOf(const PlayerRewardUpdate& reward,
                  const std::function<bool(const PlayerRewardUpdate::Item&)>& isShownItem) {
    Summary summary{.Coins = std::max(reward.GetCurrencyCount(Constants::CoinId), 0),
                    .Gems = std::max(reward.GetCurrencyCount(Constants::GemsId), 0),
                    .Cards = CardFragments(reward)};
    // Calling an empty `std::function` throws, so without a filter `Items` stays empty.
    if (isShownItem)
        std::ranges::copy_if(reward.m_Items, std::back_inserter(summary.Items), [&](const auto& item) {
            return item.Quantity > 0 && !Identifiers::IsCardFragmentId(item.Code) &&
                   !Identifiers::IsCardLevelId(item.Code) && isShownItem(item);
        });
    return summary;
}

} // namespace Stonefray::ChestRewards
