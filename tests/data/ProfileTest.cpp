/*
 * Checks the local player's state as server messages change it and as the game reads it back. JSON
 * goes in through the On...Updated handlers, queries and events show the result, and Outbox events
 * carry what should be sent to the server. Many answers also depend on the tables in config, some
 * of which a test replaces with a few rows of its own. Where time matters, SetServerTime must come
 * before the query, because remaining times are worked out when asked for. Some marks are stored
 * in preferences and read again by a newly made user.
 */
#include "data/guild/GuildData.h"
#include "data/profile/PublicUserProfileEquips.h"
#include "data/profile/StonefrayUser.h"

#include "data/GlobalConfig.h"
#include "data/OfferUtils.h"
#include "data/ServerClock.h"
#include "data/cards/CardDetails.h"
#include "data/cards/CardSkins.h"
#include "data/cards/Deck.h"
#include "data/constants/Cards.h"
#include "data/constants/Match.h"
#include "data/guild/GuildPermissions.h"
#include "data/profile/AIDetails.h"
#include "data/profile/PlayerRewardUpdate.h"
#include "data/tables/AvailableOffersTable.h"
#include "data/tables/ChestTable.h"
#include "data/tables/ExpTable.h"
#include "data/tables/GameTable.h"
#include "data/tables/OffersTable.h"
#include "engine/core/Preferences.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace Stonefray {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Fixture that ties together the shipped config, the local user and a log of raised events. The
// helpers below record events and move the server's clock.
class ProfileTest : public EngineTest {
protected:
    /// Notes the name whenever the event is raised.
    template <class... Args>
    void Watch(Event<Args...>& event, const char* name) {
        // The event's arguments are ignored; only the name and the order count. The pointer to the
        // name is kept until the event fires, so pass a string literal.
        event.Add(this, [this, name](Args...) { raised.push_back(name); });
    }

    static void SetServerTime(std::int64_t unixSeconds) {
        // Stores the difference from the real clock. With a real time of 5000 and a wanted time of
        // 1000 the offset is -4000, and the server's clock runs on from there.
        ServerClock::SetOffsetSeconds(unixSeconds - DateTime::UtcNow().ToUnixSeconds());
    }

    GlobalConfig& config = GlobalConfig::WithShippedTables();
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    // Names added by Watch, in the order in which the events fired.
    std::vector<std::string> raised;
};

TEST_F(ProfileTest, CountsAreAbsoluteAndOnlyARefreshDropsItems) {
    user.OnUserBankUpdated({{"coins", 100}, {"gems", 5}});
    // A bank message replaces only the currencies that it names, so the coins stay at 100 while
    // the gems become 2.
    user.OnUserBankUpdated({{"gems", 2}});
    EXPECT_EQ(std::pair(user.CoinBalance(), user.GemBalance()), std::pair(100, 2));

    // Season stars are kept in the inventory under the hash of their name. 37 of them read as tier
    // 3 with 7 stars over, which is ten stars to a tier.
    user.OnUserInventoryDelta({{1001, 1}, {GameVersion::GetStableHashCode("season_star"), 37}});
    // A delta carries the new count and not a difference: the card ends at level 3, not at 1 + 3 =
    // 4. The stars, which it does not name, are unaffected.
    user.OnUserInventoryDelta({{1001, 3}});
    EXPECT_EQ(user.GetCardLevel(1001), 3);
    EXPECT_EQ(std::pair(user.Season.CurrentTier(), user.Season.TierStars()), std::pair(3, 7));
    // A full update replaces the inventory, so 1001 and the stars are gone. Card 1002 is still
    // listed although its count is 0.
    user.OnUserInventoryUpdated({{1002, 0}});
    EXPECT_THAT(user.GetAllInventoryItems(), ElementsAre(1002));
}

TEST_F(ProfileTest, DetailsReportALevelOnlyWhenItWasJustReached) {
    std::vector<int> levels;
    user.Outbox.LevelReached.Add(this, [&](int level) { levels.push_back(level); });
    // The first details bring the player to level 2 without reporting it, since that level was not
    // reached just now.
    user.OnUserDetailsUpdated({{"player_id", "p1"},
                               {"elo", 120.5},
                               {"win_count", 3},
                               {"player_xp", config.ExpTable().GetCumulativeExpForLevel(2)}});
    EXPECT_EQ(std::tuple(user.PlayerId, user.SkillRating, user.TotalGameCount(), user.RawLevel()),
              std::tuple("p1", 120.5f, 3, 2));

    // The rise from level 2 to level 3 is reported. Details are a complete message, unlike those
    // of the bank, so the wins it leaves out fall to 0.
    user.OnUserDetailsUpdated({{"player_xp", config.ExpTable().GetCumulativeExpForLevel(3)}});
    EXPECT_THAT(levels, ElementsAre(3));
    EXPECT_EQ(user.WinCount, 0) << "an absent key reads as zero";
}

TEST_F(ProfileTest, DecksKeepTheirOrderAndEditsAreSent) {
    // Before the server has sent any decks, the default deck is used.
    EXPECT_EQ(user.CreateCurrentDeck().m_Cards.size(), Constants::DefaultDeck.size());
    user.OnUserInventoryDelta({{1007, 4}, {1001, 2}});
    // In the list, 0 is an empty place and 1400 is no known card; both are skipped. The others
    // keep their order and take their levels from the inventory, 4 for card 1007 and 2 for card
    // 1001.
    user.OnUserDecksUpdated(Json::parse(R"({"selected_deck_index": 2, "decks": {"2": [1007, 0, 1400, 1001]}})"));
    const auto expected = ElementsAre(Deck::Card(1007, 4), Deck::Card(1001, 2));
    EXPECT_THAT(user.CreateCurrentDeck().m_Cards, expected);
    EXPECT_THAT(user.CreateDeck()->m_Cards, expected);

    std::pair<int, std::vector<int>> sent;
    user.Outbox.ChangeDeck.Add(this, [&](int slot, const std::vector<int>& cards) { sent = {slot, cards}; });
    // Editing a deck sends the slot together with its new list of cards through the Outbox.
    user.SetDeckCards(2, {1002});
    EXPECT_THAT(sent, testing::Pair(2, ElementsAre(1002)));
}

TEST_F(ProfileTest, AnUpgradeNamesTheFirstThingThatIsLacking) {
    using enum StonefrayUser::CannotAffordUpgradeReason;
    const CardDetails* card = config.GetCardDetails(1001);
    // The cost of going up from level 1. The rows below subtract one coin or one card from it to
    // fall just short.
    const auto [coins, cards] = card->GetUpgradeCost(1);
    // The rows follow the order of the checks. Level 0 means not owned, even with enough of both.
    // The highest level is named before any shortage, and a lack of coins before a lack of cards.
    for (const auto& [level, coinsShort, cardsShort, reason] : {std::tuple{0, 0, 0, NotOwned},
                                                                {card->MaxLevel(), 1, 1, MaxLevel},
                                                                {1, 1, 1, Currency},
                                                                {1, 0, 1, Cards},
                                                                {1, 0, 0, CanUpgrade}}) {
        user.OnUserBankUpdated({{"coins", coins - coinsShort}});
        // Item 5001 is what card 1001 needs for its upgrade. Counts are absolute, so each round
        // starts from its own stock and not from what the last one left.
        user.OnUserInventoryDelta({{5001, cards - cardsShort}});
        EXPECT_EQ(user.CanAffordCardUpgrade(card, level), reason);
    }
}

TEST_F(ProfileTest, APendingRewardIsHeldBackFromTheDisplay) {
    user.OnUserBankUpdated({{"coins", 100}, {"gems", 5}});
    user.OnUserInventoryDelta({{1009, 1}, {2001, 2}});
    // The events are watched only after the starting stock is in place, so that the log holds just
    // what the pending reward raises.
    Watch(user.OnInventoryChanged, "inventory");
    Watch(user.OnDetailsDisplayChanged, "details");
    Watch(user.OnBankDisplayChanged, "bank");

    // Gains and payments are mixed on purpose. The positive amounts have to be hidden until the
    // reward is shown, while the negative ones follow rules of their own.
    user.AddPendingReward({.m_Currencies = {{"coins", 63}, {"gems", -5}}, .m_Items = {{1009, 1}, {2001, -3}}});
    EXPECT_THAT(raised, ElementsAre("bank", "details", "inventory"));
    // 100 coins less the 63 pending leave 37 on display.
    EXPECT_EQ(user.CoinBalanceDisplay(), 37);
    EXPECT_EQ(user.GemBalanceDisplay(), 5) << "a payment shows at once";
    EXPECT_EQ(user.GetInventoryDisplayCount(1009, true), 0);
    // 2 are owned and 3 were spent, so 2 + 3 = 5 remain on display while the reward is pending.
    EXPECT_EQ(user.GetInventoryDisplayCount(2001, true), 5) << "a spent item stays";

    const auto held = user.PendingReward();
    // Takes the pending coins from 63 to below zero. The display stops at the real balance of 100
    // and does not rise above it.
    held->AdjustCurrency("coins", -80);
    EXPECT_EQ(user.CoinBalanceDisplay(), 100);
    user.ClearPendingReward();
    // The handle remains usable after the clearing, but the adjustment no longer reaches the
    // display.
    held->AdjustCurrency("coins", 10);
    EXPECT_EQ(user.CoinBalanceDisplay(), 100);
}

TEST_F(ProfileTest, TheServersSecondsCountFromTheYearOneOrFrom1970) {
    SetServerTime(1000);
    EXPECT_EQ(ServerClock::ServerUTCSecondsUnixTime(), 1000);
    // The added constant is the number of seconds from the start of the year 1 to the start of
    // 1970.
    EXPECT_EQ(ServerClock::ServerUTCSeconds(), 62'135'596'800 + 1000);
}

TEST_F(ProfileTest, ChestSlotsFollowTheServersClock) {
    // At 10 gems an hour, one gem covers 360 seconds. Only chest 4998 is free to skip.
    config.ChestTable().Load(R"({"diamonds_per_hour": 10, "chests": {"4002": {}, "4998": {"free_to_skip": true}}})");
    SetServerTime(1000);
    user.OnUserChestsUpdated(Json::parse(R"({"slotChests": {
        "0": {"chest_id": 4002, "total_opening_time": 100800}, "1": {"chest_id": 4002, "opening_time": 11801.7},
        "2": {"chest_id": 4002, "opening_time": 1000}, "3": {"chest_id": 4998, "total_opening_time": 3600},
        "4": {"chest_id": 0, "opening_time": 5000}, "5": 7}})"));
    // This message has no slots in it and must leave those received above as they are.
    user.OnUserChestsUpdated({{"rewardChestStartTime", 12}});

    using enum StonefrayUser::ChestSlotState;
    // Slot 0 needs 100800 seconds, or 28 hours, for 280 gems. Slot 1 has just over 10800 seconds
    // left, slightly more than 30 gems' worth, and is rounded up to 31. Slot 2 ends exactly now
    // and counts as ready. Slot 3 would cost 10 gems if its chest were not free. Chest id 0 and an
    // entry that is no object both read as empty.
    for (const auto& [slot, state, gems] : {std::tuple{0, Locked, 280},
                                            {1, Unlocking, 31},
                                            {2, ReadyToOpen, 0},
                                            {3, Locked, 0},
                                            {4, Empty, 0},
                                            {5, Empty, 0}}) {
        EXPECT_EQ(user.GetChestSlotState(slot), state) << slot;
        EXPECT_EQ(user.GetChestSlotCostToOpenNow(slot), gems) << slot;
    }
}

TEST_F(ProfileTest, EquippingMarksTheEquipsDirtyUntilTheyMatchAgain) {
    const Json received =
        Json::parse(R"({"decal": {"id": 2163, "fg1": 1, "fg2": 2}, "panel": {"id": 2174, "bg": 3, "fg1": 4, "fg2": 5},
        "arenas": [2101], "avatar": 2117, "avatar_border": 2146, "title": 2201, "hitfx": 2176, "emotes": [2177, 0]})");
    user.OnUserDecksUpdated({{"equips", received}});
    // Writing the equips back must give the same JSON as was received, including the empty emote
    // place, 0.
    EXPECT_EQ(PublicUserProfileEquipsSerialization::ToGSData(user.Equips()), received);

    // Emote 2178 takes the empty place after 2177. Equipping 2181 then leaves the list as it is.
    user.EquipItem(2178, false);
    user.EquipItem(2181, true);
    EXPECT_THAT(user.Equips().Emotes, ElementsAre(2177, 2178));
    EXPECT_TRUE(user.AreServerEquipsDirty());
    user.EquipItem(2178, true);
    // The list is now one entry shorter than the [2177, 0] that was received, and still the equips
    // count as equal: an empty place at the end makes no difference.
    user.Equips().Emotes.pop_back();
    EXPECT_FALSE(user.AreServerEquipsDirty());

    // Equipping the decal that is already on takes it off and leaves id 0, whereas a different
    // avatar simply replaces the old one.
    user.EquipItem(2163, false);
    user.EquipItem(2116, false);
    EXPECT_EQ(std::pair(user.Equips().ArenaDecal.DecalId, user.AvatarId()), std::pair(0, 2116));
    user.EquipItem(2900, true);
    EXPECT_THAT(TakeErrors(), ElementsAre("Trying to equip unknown item: 2900"));
}

TEST_F(ProfileTest, TheArenaIsAnEquippedOneElseAnOwnedOne) {
    // With no arena equipped or owned, the tutorial's arena is the fallback.
    EXPECT_EQ(StonefrayUser::PickRandomArena(user, 5), Constants::Tutorial_ArenaId);
    // Arena 2101 is in the inventory with a count of 0, and the pick is 2102, of which there is
    // one.
    user.OnUserInventoryDelta({{2101, 0}, {2102, 1}});
    EXPECT_EQ(StonefrayUser::PickRandomArena(user, 5), 2102);
    // An equipped arena comes before the owned ones, and 2103 is chosen although the inventory
    // does not hold it.
    user.EquipItem(2103, true);
    EXPECT_EQ(StonefrayUser::PickRandomArena(user, 5), 2103);
}

TEST_F(ProfileTest, AComputersLooksDependOnItsNameAlone) {
    const auto first = PublicUserProfile::FromAIDetails({"Bramble", 8001, 200}, 0);
    // Set between the two profiles: for a developer the second name shows its persona id, while
    // the looks must still match those of the first.
    user.IsDeveloper = true;
    const auto second = PublicUserProfile::FromAIDetails({"Bramble", 8005, 900}, 0);
    EXPECT_TRUE(first->Equips().Equals(second->Equips()));
    EXPECT_FALSE(first->Equips().Equals(PublicUserProfile::FromAIDetails({"Flint"}, 0)->Equips()));
    EXPECT_EQ(second->DisplayName, "Bramble [8005]");
    EXPECT_FALSE(first->CreateDeck());
}

TEST_F(ProfileTest, LeavingAGuildLeavesNothingOfIt) {
    // The role "none" may edit the guild here, so the last check can tell a player without a guild
    // from one who merely has that role.
    config.SetGuildPermissions(GuildPermissions::FromGSData(Json::parse(R"({"none": {"edit_guild": true},
        "elder": {"assign_role": ["member", "elder", "leader"], "edit_guild": true}})")));
    const Json inGuild{{"player_id", "me"}, {"guild_id", "g1"}};
    user.OnUserDetailsUpdated(inGuild);
    user.OnUserGuildDataUpdated(GuildData::FromGSData(
        Json::parse(R"({"id": "g1", "meta": {"name": "Masons", "players": {"me": {"role": "elder"}}}})")));
    // Data for a guild other than the player's own is ignored. Repeating the same details
    // afterwards must not discard the guild data already held.
    user.OnUserGuildDataUpdated({.id = "g2"});
    user.OnUserDetailsUpdated(inGuild);
    EXPECT_EQ(user.GuildName(), "Masons");
    EXPECT_TRUE(user.GetGuildPermissions().CanAssign("member", "elder"));
    // Refused although both roles are in the elder's list, so being listed is not sufficient on
    // its own. The order of the arguments matters.
    EXPECT_FALSE(user.GetGuildPermissions().CanAssign("leader", "member"));

    // Details without a guild id mean that the player is in no guild, which clears the name and
    // the permissions.
    user.OnUserDetailsUpdated({{"player_id", "me"}});
    EXPECT_EQ(user.GuildName(), "");
    EXPECT_FALSE(user.GetGuildPermissions().edit_guild);
}

TEST_F(ProfileTest, ChatIsUnreadOnlyIfAnotherPlayerWroteAfterTheLastLook) {
    user.SetLocalIntPreference(StonefrayUser::LastGuildChatMessageSeenKey, 1'700'000'000);
    // The mark is in seconds and messages are in milliseconds. A message 999 ms later falls in the
    // same second and counts as seen; one at 1000 ms does not. The rows share one user, so the
    // last one starts with the flag already raised, and its old message leaves it up.
    for (const auto& [source, time, unread] : {std::tuple{"offline_user", 1'800'000'000'000, false},
                                               {"other", 1'700'000'000'999, false},
                                               {"other", 1'700'000'001'000, true},
                                               {"other", 0, true}}) {
        user.OnChatMessage({{"metadata", {{"source", source}, {"ts", time}}}});
        EXPECT_EQ(user.UnreadGuildMessages, unread);
    }
}

TEST_F(ProfileTest, ReadMarksOutliveTheGameButNotTheirMessage) {
    user.OnInboxItemsUpdated({{.id = "a"}, {.id = "b"}});
    user.MarkInboxMessageAsRead("a");
    EXPECT_EQ(user.GetUnreadInboxMessageCount(), 1);
    // A newly made user has no state of its own and finds the mark in the stored preferences.
    EXPECT_TRUE(StonefrayUser().IsMessageRead("a"));

    // The mark goes when its message leaves the inbox, so a later message with the same id starts
    // as unread.
    user.OnInboxItemsUpdated({{.id = "b"}});
    user.OnNewInboxMessage({.id = "a"});
    EXPECT_FALSE(StonefrayUser().IsMessageRead("a"));

    // Broken JSON in the stored state counts as no marks at all and does not stop the user from
    // being made.
    Preferences::SetString(StonefrayUser::InboxStateKey, "[{");
    EXPECT_FALSE(StonefrayUser().IsMessageRead("a"));
}

TEST_F(ProfileTest, APopupWaitsForItsDelayAndCooldownAndRunsOut) {
    user.SetPopups({{.id = "p",
                     .max_show_count = 2,
                     .placements = {"shop"},
                     .cooldown_seconds = 3600,
                     .session_delay_seconds = 1}});
    // The session delay of one second has not passed yet. The placement is given as "Shop" and
    // stored as "shop", so case must not matter in the checks below.
    EXPECT_FALSE(user.GetPopupForPlacement("Shop"));
    Advance(1.1f);
    // The two times are exactly 3600 seconds apart, so the popup may return at the very moment its
    // cooldown ends. Marking it as shown hides it again at once.
    for (const int time : {1000, 4600}) {
        SetServerTime(time);
        EXPECT_FALSE(user.GetPopupForPlacement("deck"));
        EXPECT_TRUE(user.GetPopupForPlacement("Shop"));
        user.SetShown("p");
        EXPECT_FALSE(user.GetPopupForPlacement("Shop"));
    }
    // Long after the cooldown the popup still stays away, since both of its allowed showings are
    // used up.
    SetServerTime(99999);
    EXPECT_FALSE(user.GetPopupForPlacement("Shop"));
}

TEST_F(ProfileTest, AnOfferCoolsDownFromItsLastPurchase) {
    config.OffersTable().Load(R"([{"offer_id": "daily", "purchase_cooldown": 24}])");
    AvailableOffersTable offers;
    offers.LoadDictionary(
        R"({"daily": {"lastPurchased": 1000}, "unlisted": {"lastPurchased": 1000, "expires": 4000}})");
    user.OnUserAvailableOffersUpdated(offers);

    SetServerTime(4600);
    // The cooldown of 24 hours is 86400 seconds. The purchase was 4600 - 1000 = 3600 seconds ago,
    // which leaves 82800.
    EXPECT_EQ(OfferUtils::PurchaseCooldownRemaining(*config.OffersTable().GetRow("daily"), user), 82800);
    // Without a row in the offers table there is no cooldown to apply, even though a purchase is
    // recorded.
    EXPECT_FALSE(OfferUtils::IsOnCooldown(*user.GetOfferState("unlisted"), user));
    // The time left is not cut off at zero: 4000 - 4600 gives -600. An offer without an expiry
    // gives an empty time span, so the two can be told apart.
    EXPECT_EQ(user.GetTimeUntilOfferExpires("unlisted").TotalSeconds(), -600);
    EXPECT_EQ(user.GetTimeUntilOfferExpires("daily"), TimeSpan());
}

TEST_F(ProfileTest, TheMineIsReadAndStaminaRecharges) {
    user.OnUserMiningMapUpdated(
        Json::parse(R"({"width": 10, "mined_blocks": [3, 27], "block_types": {"a": {}, "2": {"stamina_cost": 4}}})"));
    // A block type whose key is no number is logged and skipped, and the ones after it are still
    // read.
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to get block type from 'a'"));
    EXPECT_EQ(user.m_MiningMap.m_BlockTypes.At(2).stamina_cost, 4);
    // Blocks are numbered row by row. In a mine 10 wide, block 27 lies at column 27 % 10 = 7 and
    // row 27 / 10 = 2.
    EXPECT_EQ(user.GetLastDugCoords(), (MiningMapDetails::Coords{7, 2}));
    // Without a width a block number cannot be split into column and row, so the entry falls back
    // to the default coordinates.
    user.OnUserMiningMapUpdated(Json::parse(R"({"mined_blocks": [3]})"));
    EXPECT_EQ(user.GetMineEntryPosition(), MiningMapDetails::Coords{});

    config.GameTable().Load(R"({"mining": {"stamina_recharge_time": 60, "stamina_at_level": [5, 10]}})");
    // Level 9 lies past the end of the two listed values, so the last one, 10, is the limit.
    user.PickAxeLevel = 9;
    // The refresh time is in milliseconds and is cut to whole seconds, here 1000. At 1090 that
    // makes 90 / 60 = 1.5 recharged on top of 2. By 9000 the sum is far above the limit and is
    // held at 10.
    user.OnUserMiningStateUpdated({{"stamina", 2}, {"last_refresh", 1'000'500}});
    SetServerTime(1090);
    EXPECT_EQ(user.GetMiningStamina(), 3.5f);
    SetServerTime(9000);
    EXPECT_EQ(user.GetMiningStamina(), 10);
    // With no recharge settings the stamina last received is returned unchanged.
    config.GameTable().Load("{}");
    EXPECT_EQ(user.GetMiningStamina(), 2);
}

TEST_F(ProfileTest, QuestsAndSeasonRewardsAreReadLeniently) {
    // The slot says nothing about being locked and reads as locked. Its reference may arrive as a
    // number but is kept as text.
    user.OnQuestStateUpdated(false, *QuestState::FromGSData(Json::parse(R"({"slots": [{"id": 7, "ref": 1001}]})")));
    EXPECT_TRUE(user.QuestSlot(0)->m_IsLocked);
    EXPECT_EQ(user.QuestSlot(0)->m_ReferenceValue, "1001");
    EXPECT_FALSE(user.QuestSlot(1));

    user.OnWeeklyChallengeProgressUpdated(false, *WeeklyChallengeIdentifier::TryParse("4|2|1"), 3);
    EXPECT_EQ(user.GetSeasonChallengeProgress(4, 2, 1), 3);
    // One part that is no number makes the whole identifier invalid.
    EXPECT_FALSE(WeeklyChallengeIdentifier::TryParse("4|x|1"));

    user.OnSeasonPassPendingRewards(
        false, Json::parse(R"({"pending": [{"id": 2105}, {"id": "02105"}, {"id": "season_star", "count": 5}]})"));
    using testing::FieldsAre;
    // The number 2105 and the text "02105" become the same id but stay two separate rewards. A
    // missing count reads as 1, and an id that is no number is kept as it is.
    EXPECT_THAT(user.Season.PendingRewards,
                ElementsAre(FieldsAre("2105", 1), FieldsAre("2105", 1), FieldsAre("season_star", 5)));
    EXPECT_TRUE(user.Season.HasUnseenCosmetics);
}

TEST_F(ProfileTest, QueuedQuestProgressBecomesOneToast) {
    std::vector<std::pair<int, int>> toasts;
    user.OnQuestToast.Add(this, [&](const StonefrayUser::QuestUpdate& update) {
        toasts.emplace_back(update.InitialGoalCount, update.NewState.m_CurrentCount);
    });
    user.SetShowQuestToasts(false);
    // Both updates concern quest 7 while toasts are off. They are merged into one that keeps the
    // starting count of the first, 1, and the newest state, 3.
    user.ShowOrEnqueueQuestToast({.m_QuestId = 7, .m_CurrentCount = 2}, 1);
    user.ShowOrEnqueueQuestToast({.m_QuestId = 7, .m_CurrentCount = 3}, 2);
    EXPECT_THAT(toasts, IsEmpty());
    user.SetShowQuestToasts(true);
    EXPECT_THAT(toasts, ElementsAre(std::pair(1, 3)));
}

TEST_F(ProfileTest, SkinsComeWithTheInventoryAndAnnounceOnlyChanges) {
    // The skins are listed out of order on purpose, because the owned ones are expected in
    // ascending order at the end.
    config.CardSkins()->Skins = {{1001, {2501, 2500}}};
    Watch(user.OnAvailableSkinsChanged, "available");
    Watch(user.OnSkinChanged, "chosen");
    // The second round repeats the same inventory and choice, so it must raise neither event
    // again.
    for (int repeat = 0; repeat < 2; ++repeat) {
        user.OnUserInventoryDelta({{2501, 0}, {2500, 1}});
        user.SetSkin(1001, 2500);
    }
    EXPECT_THAT(raised, ElementsAre("available", "chosen"));
    // Skin 0 is offered without being in the table, and 2501 is included although its count is 0.
    EXPECT_THAT(user.GetOwnedSkins(1001), ElementsAre(0, 2500, 2501));
}

TEST_F(ProfileTest, PreferencesKeepTheirTypes) {
    user.OnUserPreferencesUpdated({{"flag", true}, {"count", 3}});
    user.SetPreference("name", "Ada");
    // The stored value is a boolean and the caller asks for an integer, so the fallback of 5 is
    // returned and true is not converted to 1.
    EXPECT_EQ(user.GetPreference("flag", 5), 5);
    EXPECT_EQ(user.GetPreference("name", "nobody"), "Ada");

    std::string sent;
    user.Outbox.SavePreferences.Add(this, [&](const Json& prefs) { sent = prefs.dump(); });
    user.SavePreferences();
    // Saving sends the complete set, both what the server sent and what was set here. The
    // comparison is of exact text, so it also relies on Json keeping its keys in the order in
    // which they were added.
    EXPECT_EQ(sent, R"({"flag":true,"count":3,"name":"Ada"})");
}

} // namespace
} // namespace Stonefray
