// Details, currencies, the inventory, pending rewards, offers and preferences. The other StonefrayUser*.cpp files
// hold the cards, the timers and goals, and the messages.

#include "data/profile/StonefrayUser.h"

#include "data/GameVersion.h"
#include "data/GlobalConfig.h"
#include "data/PlayerXP.h"
#include "data/ServerClock.h"
#include "data/constants/Items.h"
#include "data/profile/PlayerRewardUpdate.h"
#include "data/profile/PublicUserProfileEquips.h"
#include "data/tables/AvailableOffersTable.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/Preferences.h"

#include <nlohmann/json.hpp>

namespace Stonefray {

namespace {

constexpr char LaunchCountKey[] = "launch_count";

// The wire form of the user's details. Each field starts at an empty or zero value, and
// OnUserDetailsUpdated copies them all without asking which were sent.
struct DetailsSection {
    std::string display_name, player_id, guild_id;
    float elo = 0;
    bool is_developer = false;
    int win_count = 0, lose_count = 0, draw_count = 0, invites_sent = 0, invites_vested = 0;
    int mine_level = 0, axe_level = 0, season = 0, season_week = 0, player_xp = 0;
    /// Milliseconds since 1970; 0 leaves the Game table's.
    std::int64_t season_end_time = 0;
    JSON_FIELDS(display_name, player_id, guild_id, elo, is_developer, win_count, lose_count, draw_count, invites_sent,
                invites_vested, mine_level, axe_level, season, season_week, player_xp, season_end_time);
};

struct ProgressionSection {
    int arena_xp = 0;
    JSON_FIELDS(arena_xp);
};

// A null pointer, for a name that is not stored, and a value of another type both lead to the
// default. A stored number 1 is thus not read as true.
template <class T>
T PreferenceOr(const StonefrayUser::Preference* preference, T defaultValue) {
    const T* value = std::get_if<T>(preference);
    return value ? *value : defaultValue;
}

} // namespace

StonefrayUser::StonefrayUser()
    : m_PendingReward(std::make_shared<PlayerRewardUpdate>()),
      m_AvailableOffers(std::make_unique<AvailableOffersTable>()) {
    LoadInboxMessageState();
    // Stand in until the first details replace them.
    DisplayName = "Offline User";
    PlayerId = "offline_user";
}

StonefrayUser::~StonefrayUser() = default;

StonefrayUser& StonefrayUser::GetLocalUser() {
    return EngineLocal<StonefrayUser>();
}

void StonefrayUser::OnUserDetailsUpdated(const Json& data) {
    const auto details = JsonSerializer::ReadOrDefault<DetailsSection>(data);
    DisplayName = details.display_name;
    SkillRating = details.elo;
    PlayerId = details.player_id;
    WinCount = details.win_count;
    LoseCount = details.lose_count;
    DrawCount = details.draw_count;
    InvitesSent = details.invites_sent;
    InvitesVested = details.invites_vested;
    IsDeveloper = details.is_developer;
    SetGuildId(details.guild_id);
    MineLevel = details.mine_level;
    PickAxeLevel = details.axe_level;
    Season.CurrentSeason = details.season;
    Season.WeekIndex = details.season_week;
    GlobalConfig::Instance()->SetSeasonEndTime(details.season_end_time);

    // The first details only tell the level; it was not reached just now.
    const int oldLevel = m_hasDetails ? RawLevel() : 0;
    // The old level had to be taken above, because RawLevel derives it from CurrentPlayerXP, which
    // is overwritten next.
    m_hasDetails = true;
    CurrentPlayerXP = details.player_xp;
    // Going from level 4 to 6 in one update reports once, with 6. An old level of 0 reports
    // nothing.
    if (oldLevel != 0 && oldLevel < RawLevel())
        Outbox.LevelReached(RawLevel());
    Outbox.PlayerIdentified(PlayerId);
}

void StonefrayUser::OnArenaProgressionUpdated(const Json& data) {
    ArenaXP = JsonSerializer::ReadOrDefault<ProgressionSection>(data).arena_xp;
}

void StonefrayUser::DebugSetCurrentLevel(int level) {
    // One point past the level's threshold.
    CurrentPlayerXP = PlayerXP::GetCumulativeExpForLevel(level) + 1;
    InvokeDetailsChanged();
}

// Merges: a currency that is not mentioned keeps its balance, unlike the inventory, which
// OnUserInventoryUpdated replaces as a whole.
void StonefrayUser::OnUserBankUpdated(const OrderedMap<std::string, int>& currencies) {
    for (const auto& [code, balance] : currencies)
        m_currencies.Set(code, balance);
}

void StonefrayUser::OnUserInventoryUpdated(const OrderedMap<int, int>& items) {
    m_Inventory.clear();
    OnUserInventoryDelta(items);
}

// The counts are new totals and not differences: an item held 5 times and sent with 3 ends at 3.
// Items that are not mentioned stay.
void StonefrayUser::OnUserInventoryDelta(const OrderedMap<int, int>& items) {
    for (const auto& [id, count] : items)
        m_Inventory.Set(id, count);
    // Comes after the loop, when all the new counts are in place.
    RefreshOwnedSkins();
}

int StonefrayUser::GetInventoryItemCount(std::string_view textId) const {
    // Items named by text are kept under the stable hash of that text.
    return GetInventoryItemCount(GameVersion::GetStableHashCode(textId));
}

// Adds up counts, not entries: two matching items held 3 times and once give 4.
int StonefrayUser::CountInventoryItems(const std::function<bool(int)>& predicate) const {
    int total = 0;
    for (const auto& [id, count] : m_Inventory)
        if (predicate(id))
            total += count;
    return total;
}

// Holds back a reward that the balances already include, so that the display can catch up later.
// The display getters subtract what is pending: with 150 coins of which 50 are pending, 100 are
// shown.
void StonefrayUser::AddPendingReward(const PlayerRewardUpdate& reward) {
    PlayerRewardUpdate& pending = *m_PendingReward;
    // Only these currencies are held back; others show their new balance at once.
    for (const char* code : {Constants::CoinId, Constants::GemsId, Constants::QuestPointsId})
        pending.AdjustCurrency(code, reward.GetCurrencyCount(code));
    pending.m_MiningStamina += reward.m_MiningStamina;
    pending.ArenaXP += reward.ArenaXP;
    // Replaced and not added up, as it is an id: the latest reward decides, even with 0.
    pending.m_UnlockedArenaId = reward.m_UnlockedArenaId;
    for (const PlayerRewardUpdate::Item& item : reward.m_Items)
        pending.AdjustItem(item.Code, item.Quantity);
    InvokePendingRewardChanged();
}

int StonefrayUser::ArenaXPDisplay() const {
    return ArenaXP - m_PendingReward->ArenaXP;
}

int StonefrayUser::DisplayBalance(std::string_view code) const {
    return CurrencyBalance(code) - m_PendingReward->GetCurrencyCount(code);
}

void StonefrayUser::ClearPendingReward() {
    // A new object instead of an emptied one, so whoever still shares the old reward keeps its
    // contents.
    m_PendingReward = std::make_shared<PlayerRewardUpdate>();
    InvokePendingRewardChanged();
}

// Releases one reward's share of what is pending, while ClearPendingReward drops everything. The
// shown amounts move towards the real ones by that share.
void StonefrayUser::SettlePendingReward(const PlayerRewardUpdate& reward) {
    PlayerRewardUpdate& pending = *m_PendingReward;
    for (const PlayerRewardUpdate::Currency& currency : reward.m_Currencies)
        pending.AdjustCurrency(currency.Code, -currency.Quantity);
    pending.m_MiningStamina -= reward.m_MiningStamina;
    pending.ArenaXP -= reward.ArenaXP;
    for (const PlayerRewardUpdate::Item& item : reward.m_Items)
        if (const int held = pending.GetItemCount(item.Code); held != 0)
            pending.SetItemCount(item.Code, held - item.Quantity);
    InvokePendingRewardChanged();
}

// One pending reward feeds the bank, the details and the inventory, so all three displays are
// told.
void StonefrayUser::InvokePendingRewardChanged() {
    InvokeBankDisplayChanged();
    InvokeDetailsDisplayChanged();
    InvokeInventoryChanged();
}

int StonefrayUser::GetInventoryDisplayCount(int itemId, bool showDisplayCount) const {
    // A spent item is pending with a negative count, so subtracting adds it back: 4 left with -1
    // pending still shows 5.
    return GetInventoryItemCount(itemId) - (showDisplayCount ? m_PendingReward->GetItemCount(itemId) : 0);
}

void StonefrayUser::OnUserAvailableOffersUpdated(const AvailableOffersTable& table) {
    *m_AvailableOffers = table;
}

const OrderedMap<std::string, AvailableOfferRow>& StonefrayUser::AvailableOffers() const {
    return m_AvailableOffers->Table();
}

const AvailableOfferRow* StonefrayUser::GetOfferState(const std::string& offerId) const {
    return m_AvailableOffers->GetRow(offerId);
}

// Measured against the server's clock rather than the device's. An unknown offer and one without
// an expiry both give a zero span, so GetOfferState is needed to tell them apart.
TimeSpan StonefrayUser::GetTimeUntilOfferExpires(const std::string& offerId) const {
    const AvailableOfferRow* offer = GetOfferState(offerId);
    if (!offer || offer->expires == 0)
        return {};
    return DateTime::FromUnixSeconds(offer->expires) - ServerClock::ServerUTCDateTime();
}

void StonefrayUser::OnUserPreferencesUpdated(const Json& prefs) {
    // The reply is the complete set, so names that it lacks fall back to their callers' defaults.
    m_preferences.clear();
    for (const auto& [name, value] : JsonSerializer::ReadOrDefault<OrderedMap<std::string, Json>>(prefs)) {
        if (value.is_boolean())
            SetPreference(name, value.get<bool>());
        else if (value.is_string())
            SetPreference(name, value.get<std::string>());
        else if (int number = 0; value.is_number_integer() && JsonSerializer::Read(value, number).Succeeded())
            SetPreference(name, number);
    }
}

// Changes the value in memory only; SavePreferences sends it.
void StonefrayUser::SetPreference(const std::string& name, Preference value) {
    m_preferences.Set(name, std::move(value));
}

bool StonefrayUser::GetPreference(std::string_view name, bool defaultValue) const {
    return PreferenceOr(m_preferences.Find(name), defaultValue);
}

int StonefrayUser::GetPreference(std::string_view name, int defaultValue) const {
    return PreferenceOr(m_preferences.Find(name), defaultValue);
}

std::string StonefrayUser::GetPreference(std::string_view name, const std::string& defaultValue) const {
    return PreferenceOr(m_preferences.Find(name), defaultValue);
}

// Without this overload a literal would be taken for a bool.
std::string StonefrayUser::GetPreference(std::string_view name, const char* defaultValue) const {
    return GetPreference(name, std::string(defaultValue));
}

// Sends all the preferences in one object, not just those that changed. The visit writes each
// value in its own type, so it reads back as the same one.
void StonefrayUser::SavePreferences() {
    Json prefs = Json::object();
    for (const auto& [name, preference] : m_preferences)
        prefs[name] = std::visit([](const auto& value) { return Json(value); }, preference);
    Outbox.SavePreferences(prefs);
}

int StonefrayUser::GetLocalIntPreference(std::string_view name) const {
    return Preferences::GetInt(name);
}

void StonefrayUser::SetLocalIntPreference(std::string_view name, int value) {
    // No other name is stored through here; the call then does nothing.
    if (name == LastGuildChatMessageSeenKey)
        Preferences::SetInt(name, value);
}

int StonefrayUser::GetApplicationLaunchCount() const {
    return Preferences::GetInt(LaunchCountKey);
}

void StonefrayUser::IncrementApplicationLaunchCount() {
    // Written straight to Preferences, because SetLocalIntPreference would ignore this key.
    Preferences::SetInt(LaunchCountKey, GetApplicationLaunchCount() + 1);
}

} // namespace Stonefray
