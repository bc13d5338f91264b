#pragma once

// The local player's profile: a mirror of what the backend holds. Every screen reads it. It is written by the update
// handlers, which the backend client calls with the sections of each reply, and by a few local edits.
//
// It knows nothing of the backend client or of the screens. What it wants sent leaves through `Outbox`, and what
// has changed through its events. Most of those are raised by the backend client once a whole reply is applied, so
// that a listener never sees half of one.

#include "data/constants/Items.h"
#include "data/profile/ChestSlotState.h"
#include "data/profile/ForcedPopupMetadata.h"
#include "data/profile/InboxMessage.h"
#include "data/profile/MiningMapDetails.h"
#include "data/profile/PublicUserProfile.h"
#include "data/profile/Quests.h"
#include "data/profile/SeasonPass.h"

#include <variant>

namespace Stonefray {

struct AvailableOfferRow;
class AvailableOffersTable;
class CardDetails;
struct Deck;
class LevelledCard;
struct MatchDetails;
class PlayerRewardUpdate;
struct RolePermissions;

/// What the profile wants others told. The backend client subscribes to all of these when it starts.
struct ProfileOutbox {
    /// The selected slot and its cards.
    Event<int, const std::vector<int>&> ChangeDeck;
    Event<int> ChangeDeckSlot;
    Event<const Json&> SavePreferences;
    /// The message's id, the action's key, and who wants the reply's reward.
    Event<const std::string&, const std::string&, const Callback<const PlayerRewardUpdate&>&> ActionInboxMessage;
    Event<const std::string&> SetPopupShown;
    Event<const std::string&> SetPopupDismissed;
    /// For analytics and crash reports: the new level, and the player's id.
    Event<int> LevelReached;
    Event<const std::string&> PlayerIdentified;
};

class StonefrayUser : public PublicUserProfile {
public:
    enum class CannotAffordUpgradeReason { CanUpgrade, Currency, Gems, NotOwned, Cards, MaxLevel };
    using ChestSlotState = Stonefray::ChestSlotState;
    enum class TauntDeckType { PreGame, Game, PostGame };
    using CompletedChallenge = Stonefray::CompletedChallenge;
    using MiningBlock = Stonefray::MiningBlock;
    using MiningMapDetails = Stonefray::MiningMapDetails;
    using ChangeEvent = Event<StonefrayUser&>;

    struct Chest {
        /// 0 for an empty slot.
        int ChestId = 0;
        /// In Unix seconds; 0 until the unlocking is started.
        std::int64_t UnlockTime = 0;
        std::int64_t TotalOpeningTime = 0;
        JSON_FIELDS_AS("chest_id, opening_time, total_opening_time", ChestId, UnlockTime, TotalOpeningTime);
    };

    struct QuestUpdate {
        /// The progress that the toast starts from.
        int InitialGoalCount = 0;
        Stonefray::QuestSlot NewState;
    };

    static constexpr char InboxStateKey[] = "inbox_msg_state";
    static constexpr char LastGuildChatMessageSeenKey[] = "LastGuildChatMessageSeen";

    StonefrayUser();
    StonefrayUser(const StonefrayUser&) = delete;
    ~StonefrayUser() override;
    static StonefrayUser& GetLocalUser();

    ProfileOutbox Outbox;
    ChangeEvent OnDetailsChanged, OnArenaProgressionChanged, OnBankChanged, OnChestsChanged, OnInventoryChanged;
    ChangeEvent OnDeckChanged, OnMiningMapChanged, OnMiningStateChanged, OnBankDisplayChanged, OnDetailsDisplayChanged;
    ChangeEvent OnQuestStateChanged, OnWeeklyChallengeStateChanged, OnAvailableOffersChanged, OnGuildDataChanged;
    ChangeEvent OnInboxChanged, OnInboxUnreadCountChanged, OnUnreadGuildChatMessages;
    /// Nothing raises these two.
    ChangeEvent OnPreferencesChanged;
    Event<> OnItemClaimed;
    /// The type of item whose equipped state changed, for the lists that show such items.
    Event<std::string_view> OnEquipsChanged;
    /// The card and its new skin.
    Event<int, int> OnSkinChanged;
    Event<int> OnAvailableSkinsChanged;
    /// A quest's progress is to be shown.
    Event<const QuestUpdate&> OnQuestToast;

    void InvokeDetailsChanged() { OnDetailsChanged(*this); }
    void InvokeArenaProgressionChanged() { OnArenaProgressionChanged(*this); }
    void InvokeBankChanged() { OnBankChanged(*this); }
    void InvokeChestsChanged() { OnChestsChanged(*this); }
    void InvokeInventoryChanged() { OnInventoryChanged(*this); }
    void InvokeDeckChanged() { OnDeckChanged(*this); }
    void InvokeMiningMapChanged() { OnMiningMapChanged(*this); }
    void InvokeMiningStateChanged() { OnMiningStateChanged(*this); }
    void InvokeBankDisplayChanged() { OnBankDisplayChanged(*this); }
    void InvokeDetailsDisplayChanged() { OnDetailsDisplayChanged(*this); }
    void InvokeQuestStateChanged() { OnQuestStateChanged(*this); }
    void InvokeWeeklyChallangeStateChanged() { OnWeeklyChallengeStateChanged(*this); }
    void InvokeAvailableOffersChanged() { OnAvailableOffersChanged(*this); }
    void InvokeGuildDataChanged() { OnGuildDataChanged(*this); }
    void InvokeInboxChanged() { OnInboxChanged(*this); }
    void InvokeInboxUnreadCountChanged() { OnInboxUnreadCountChanged(*this); }
    void InvokeGuildMessageUnreadChanged() { OnUnreadGuildChatMessages(*this); }

    // The update handlers. Counts and balances are absolute, and an absent key reads as zero.
    void OnUserDetailsUpdated(const Json& data);
    void OnArenaProgressionUpdated(const Json& data);
    /// A full refresh: whatever is not listed is gone.
    void OnUserInventoryUpdated(const OrderedMap<int, int>& items);
    void OnUserInventoryDelta(const OrderedMap<int, int>& items);
    void OnUserDecksUpdated(const Json& data);
    void OnCurrentMatchUpdated(std::shared_ptr<MatchDetails> details) { CurrentMatch = std::move(details); }
    void OnQuestStateUpdated(bool isLogin, const QuestState& state);
    void OnUserChestsUpdated(const Json& section);
    void OnUserMiningMapUpdated(const Json& section) { m_MiningMap.Update(section); }
    void OnUserMiningStateUpdated(const Json& section);
    void OnUserGuildDataUpdated(const GuildData& guild);
    void OnInboxItemsUpdated(const std::vector<InboxMessage>& messages);
    void OnNewInboxMessage(const InboxMessage& message);
    void OnUserAvailableOffersUpdated(const AvailableOffersTable& table);
    void OnWeeklyChallengeProgressUpdated(bool isLogin, WeeklyChallengeIdentifier id, int progress);
    void OnWeeklyChallengesStateUpdated(bool isLogin) { InvokeWeeklyChallangeStateChanged(); }
    void OnSeasonPassPendingRewards(bool isLogin, const Json& section);
    void OnCompletedChallengesUpdate(bool isLogin, const Json& section);
    void OnUserBankUpdated(const OrderedMap<std::string, int>& currencies);
    void OnEquippedSkinsUpdated(const OrderedMap<int, int>& skins);
    void OnUserPreferencesUpdated(const Json& prefs);
    /// Takes the pushed message's data, which holds "metadata".
    void OnChatMessage(const Json& messageData);

    bool IsDeveloper = false;
    /// As the platform's sign-in reports it.
    bool IsUnderage = false;
    int WinCount = 0, LoseCount = 0, DrawCount = 0;
    int InvitesSent = 0, InvitesVested = 0;
    int MineLevel = 0, PickAxeLevel = 0;
    int ArenaXP = 0;
    DateTime SessionStartTime = DateTime::Now();
    /// A match that the backend says is still running.
    std::shared_ptr<MatchDetails> CurrentMatch;

    int TotalGameCount() const { return WinCount + LoseCount + DrawCount; }
    int ExpBalance() const { return CurrentPlayerXP; }
    void DebugSetCurrentLevel(int level);
    TimeSpan CurrentSessionLength() const { return DateTime::UtcNow() - SessionStartTime.ToUniversalTime(); }
    void ClearCurrentMatch() { CurrentMatch.reset(); }

    int CurrencyBalance(std::string_view code) const { return m_currencies.ValueOr(code); }
    int CoinBalance() const { return CurrencyBalance(Constants::CoinId); }
    int GemBalance() const { return CurrencyBalance(Constants::GemsId); }
    int QuestPointsBalance() const { return CurrencyBalance(Constants::QuestPointsId); }
    int SpecialBlocksBalance() const { return GetInventoryItemCount(Constants::ManaBlockInventoryId); }

    int GetInventoryItemCount(int id) const { return m_Inventory.ValueOr(id); }
    int GetInventoryItemCount(std::string_view textId) const;
    /// Including the ids whose count is 0.
    std::vector<int> GetAllInventoryItems() const { return m_Inventory.Keys(); }
    int GetInventorySize() const { return static_cast<int>(m_Inventory.size()); }
    int CountInventoryItems(const std::function<bool(int id)>& predicate) const;
    /// 0 for a card that is not owned.
    int GetCardLevel(int cardId) const { return GetInventoryItemCount(cardId); }

    /// What has been granted and not shown yet. The display balances leave it out, so that a reward seems to arrive
    /// as its animation plays. Clearing replaces it: whoever still holds the old one no longer affects the display.
    const std::shared_ptr<PlayerRewardUpdate>& PendingReward() const { return m_PendingReward; }
    void AddPendingReward(const PlayerRewardUpdate& reward);
    void ClearPendingReward();
    /// Lets go of what one reward added, and of nothing else that is still on its way.
    void SettlePendingReward(const PlayerRewardUpdate& reward);
    int CoinBalanceDisplay() const { return DisplayBalance(Constants::CoinId); }
    int GemBalanceDisplay() const { return DisplayBalance(Constants::GemsId); }
    int QuestPointsBalanceDisplay() const { return DisplayBalance(Constants::QuestPointsId); }
    int ArenaXPDisplay() const;
    int GetInventoryDisplayCount(int itemId, bool showDisplayCount) const;

    /// A slot's card ids, where 0 is an empty place; the default deck for a slot that was never edited.
    std::vector<int> GetDeckCards(int slot) const;
    /// Sends the cards at once, as those of the selected slot.
    void SetDeckCards(int slot, std::vector<int> cardIds);
    int GetCurrentDeckSlot() const { return m_CurrentDeckIndex; }
    void SetCurrentDeckSlot(int slot);
    std::optional<CardLevels> CurrentDeck() const override;
    using PublicUserProfile::CreateDeck;
    Deck CreateDeck(int slot) const;
    Deck CreateCurrentDeck() const;
    /// A card of the deck, at this player's level.
    LevelledCard CreateDeckCard(int cardId) const;
    LevelledCard GetDeckCard(int cardId) const;

    bool CanAffordCardUpgrade(int cardId) const;
    CannotAffordUpgradeReason CanAffordCardUpgrade(const CardDetails* details, int level) const;
    CannotAffordUpgradeReason CanAffordCardUpgrade(const LevelledCard* card) const;

    /// Changes the profile only; the screens send the equips when they are left.
    void EquipItem(int itemId, bool equip);
    bool AreServerEquipsDirty() const;
    std::vector<int> GetTauntDeck(TauntDeckType) const;
    /// One of the equipped arenas, or else of the owned ones.
    static int PickRandomArena(const StonefrayUser& user, std::uint32_t seed);

    /// Both by card id. Skin 0 is a card's default look. A choice lasts until the backend next sends its own.
    OrderedMap<int, std::vector<int>> OwnedSkins;
    OrderedMap<int, int> EquippedSkins;
    bool OwnsSkin(int card, int skin) const;
    /// Ascending, and always with the default.
    std::vector<int> GetOwnedSkins(int card);
    int GetEquippedSkinForCard(int card) const { return EquippedSkins.ValueOr(card); }
    void SetSkin(int card, int skin);
    void SetDefaultSkin(int card);
    void UpdateUserSkins();

    /// By slot. Entries that are not chests are left out.
    static OrderedMap<int, Chest> ReadChestList(const Json& object);
    int GetChestIdInSlot(int slot) const { return m_SlotChests.ValueOr(slot).ChestId; }
    ChestSlotState GetChestSlotState(int slot) const;
    /// The whole opening time for a locked chest; negative for one that is ready.
    TimeSpan GetChestSlotTimeToUnlock(int slot) const;
    /// In gems.
    int GetChestSlotCostToOpenNow(int slot) const;
    /// No reply brings free chests.
    std::optional<DateTime> NextFreeChestUnlockTime() const { return std::nullopt; }
    std::int64_t GetRewardChestStartTime() const { return m_RewardChestStartTime; }

    SeasonPass Season{*this};
    std::vector<CompletedChallenge> PendingCompleteChallenges;
    static WeeklyChallengeIdentifier MakeChallengeId(int season, int week, int slot) { return {season, week, slot}; }
    int GetSeasonChallengeProgress(int season, int week, int slot) const;

    const Stonefray::QuestSlot* QuestSlot(int index) const;
    int NumQuestSlots() const { return static_cast<int>(m_QuestState.m_Slots.size()); }
    bool CanSkipQuest(int slot) const { return TimeUntilNextQuestSkipSeconds() <= 0; }
    std::int64_t TimeUntilNextQuestSkipSeconds() const;
    /// For the screens; the profile does not read it.
    bool DisableQuestToasts = false;
    bool ShowQuestToasts() const { return m_showQuestToasts; }
    /// While toasts are off they are queued, one per quest; turning them on shows those.
    void SetShowQuestToasts(bool show);
    void ShowOrEnqueueQuestToast(const Stonefray::QuestSlot& slot, int previousCount);
    void ShowPendingQuestToasts();

    MiningMapDetails m_MiningMap;
    void OnMinedCell(int x, int z) { m_MiningMap.MarkMined(x, z); }
    MiningMapDetails::Coords GetLastDugCoords() const { return m_MiningMap.LastDugCoords(); }
    MiningMapDetails::Coords GetMineEntryPosition() const { return m_MiningMap.EntryPosition(); }
    /// Grows with the clock, fraction and all, without any event.
    float GetMiningStamina() const;
    int GetMaxMiningStamina() const;
    DateTime MiningStaminaLastRechargedTime() const { return m_MiningStaminaLastRecharged; }

    bool UnreadGuildMessages = false;
    bool InGuild() const { return !GuildId().empty(); }
    std::string UserRole() const;
    const RolePermissions& GetGuildPermissions() const;
    std::int64_t GetLastGuildMessageSeenTime() const { return GetLocalIntPreference(LastGuildChatMessageSeenKey); }

    const OrderedMap<std::string, AvailableOfferRow>& AvailableOffers() const;
    const AvailableOfferRow* GetOfferState(const std::string& offerId) const;
    /// Zero for an offer without an end; negative once it has passed.
    TimeSpan GetTimeUntilOfferExpires(const std::string& offerId) const;

    /// Read marks stay on the device.
    const OrderedMap<std::string, InboxMessage>& GetInboxItems() const { return m_inbox; }
    bool IsMessageRead(std::string_view id) const;
    int GetUnreadInboxMessageCount() const;
    void MarkInboxMessageAsRead(const std::string& id);
    /// Forgets the read marks of messages that have left the inbox.
    void UpdateInboxMessageStates();
    /// The texts are copied, since they may belong to the message that this removes.
    void ActionInboxMessage(std::string id, std::string action, const Callback<const PlayerRewardUpdate&>& onComplete);

    std::vector<ForcedPopupMetadata> Popups;
    void SetPopups(std::vector<ForcedPopupMetadata> popups) { Popups = std::move(popups); }
    /// The first popup that may be shown there now.
    const ForcedPopupMetadata* GetPopupForPlacement(std::string_view placement) const;
    void SetShown(const std::string& popupId);
    void SetDismissed(const std::string& popupId);

    /// Preferences that the backend keeps. A value of another type reads as the default.
    bool GetPreference(std::string_view name, bool defaultValue) const;
    int GetPreference(std::string_view name, int defaultValue) const;
    std::string GetPreference(std::string_view name, const std::string& defaultValue) const;
    std::string GetPreference(std::string_view name, const char* defaultValue) const;
    using Preference = std::variant<bool, int, std::string>;
    void SetPreference(const std::string& name, Preference value);
    void SavePreferences();

    int GetLocalIntPreference(std::string_view name) const;
    /// Only LastGuildChatMessageSeenKey can be written.
    void SetLocalIntPreference(std::string_view name, int value);
    int GetApplicationLaunchCount() const;
    void IncrementApplicationLaunchCount();

private:
    struct MessageState {
        std::string id;
        bool seen = false;
        JSON_FIELDS(id, seen);
    };

    int DisplayBalance(std::string_view code) const;
    void InvokePendingRewardChanged();
    void RefreshOwnedSkins();
    bool AddOwnedSkin(int card, int skin);
    void OnInboxItemsChanged();
    void LoadInboxMessageState();
    void SaveInboxMessageState() const;

    bool m_hasDetails = false;
    OrderedMap<std::string, int> m_currencies;
    /// Counts by id. A card's count is its level.
    OrderedMap<int, int> m_Inventory;
    std::shared_ptr<PlayerRewardUpdate> m_PendingReward;
    int m_CurrentDeckIndex = 0;
    OrderedMap<int, std::vector<int>> m_Decks;
    /// What the backend last sent; none until it has.
    std::unique_ptr<PublicUserProfileEquips> m_serverEquips;
    OrderedMap<int, Chest> m_SlotChests;
    std::int64_t m_RewardChestStartTime = 0;
    QuestState m_QuestState;
    bool m_showQuestToasts = true;
    OrderedMap<int, QuestUpdate> m_pendingQuestUpdates;
    OrderedMap<WeeklyChallengeIdentifier, int> m_weeklyChallengeProgress;
    /// The stamina at the moment of the last recharge.
    int m_MiningStamina = 0;
    DateTime m_MiningStaminaLastRecharged = DateTime::UtcNow();
    std::unique_ptr<AvailableOffersTable> m_AvailableOffers;
    OrderedMap<std::string, InboxMessage> m_inbox;
    std::vector<MessageState> m_inboxMessageState;
    OrderedMap<std::string, Preference> m_preferences;
};

} // namespace Stonefray
