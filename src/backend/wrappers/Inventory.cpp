/*
 * Takes the server's item counts, currency balances and equipped skins into the profile. Counts
 * and balances arrive as totals, so the gain or loss is worked out against the profile's old
 * values and added to the update's reward. That has to happen before the profile takes the new
 * totals.
 */
#include "backend/wrappers/Inventory.h"

#include "backend/core/GameRequest.h"
#include "backend/core/PlayerUpdate.h"
#include "data/GameVersion.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace Stonefray::BackendWrapper::Inventory {

using namespace BackendData;

namespace {

int ItemIdOf(const std::string& key) {
    // A key may be a number or a name: "12" is item 12, and a key that is no number gets its
    // stable hash as id.
    if (const std::optional<int> id = Text::ParseInt(key))
        return *id;
    const int id = GameVersion::GetStableHashCode(key);
    Log::Info("String ItemId: '{}' -> '{}'", key, id);
    return id;
}

/// Saturates: the counts are whatever the server says.
int Difference(int now, int before) {
    // Subtracted in 64 bits, as 2147483647 minus -1 would overflow an int; here it gives
    // 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{now} - before, INT32_MIN, INT32_MAX));
}

} // namespace

void HandleInventoryUpdate(const Json& section, PlayerUpdate& update) {
    const Json& items = At(section, "items");
    if (!items.is_object())
        return Log::Error("Got inventory update with no items");

    OrderedMap<int, int> counts;
    for (const auto& [key, value] : items.items()) {
        const int id = ItemIdOf(key);
        if (const std::optional<int> count = As<int>(value)) {
            counts.Set(id, *count);
            // With 5 held and 7 reported, the reward lists 2; a drop to 4 lists -1.
            update.Reward.m_Items.push_back({id, Difference(*count, update.User.GetInventoryItemCount(id))});
        } else {
            Log::Info("Unable to get item count from inventory update for item id {}", key);
        }
    }
    if (ValueAt<bool>(section, "force_refresh"))
        update.User.OnUserInventoryUpdated(counts);
    else
        update.User.OnUserInventoryDelta(counts);
    update.Callbacks.push_back(&StonefrayUser::InvokeInventoryChanged);
}

void HandleBankUpdate(const Json& section, PlayerUpdate& update) {
    OrderedMap<std::string, int> balances;
    for (const auto& [code, value] : section.items()) {
        if (const std::optional<int> balance = As<int>(value)) {
            balances.Set(code, *balance);
            // Still the old balance, since the profile is updated after the loop.
            update.Reward.m_Currencies.push_back({code, Difference(*balance, update.User.CurrencyBalance(code))});
        } else {
            Log::Info("Unable to get bank balance from bank update for currency id {}", code);
        }
    }
    update.User.OnUserBankUpdated(balances);
    update.Callbacks.push_back(&StonefrayUser::InvokeBankChanged);
}

void HandleCardSkinUpdate(const Json& section, PlayerUpdate& update) {
    // A section that cannot be read counts as an empty map, and no callback is queued here.
    update.User.OnEquippedSkinsUpdated(JsonSerializer::ReadOrDefault<OrderedMap<int, int>>(section));
}

} // namespace Stonefray::BackendWrapper::Inventory
