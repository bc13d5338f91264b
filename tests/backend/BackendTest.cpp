/*
 * Runs the backend wrappers against scripted replies. A call puts a request in sent; Answer or
 * Succeed replies to it and returns the body that was sent, so both directions can be checked.
 * Results show in notes, which callbacks and handlers write, in events, and in the errors that
 * TakeErrors hands over. Tests of the game's popups load the UI managers first; elsewhere a lost
 * connection goes to the log.
 */
#include "backend/core/Backend.h"
#include "backend/wrappers/Chests.h"
#include "backend/wrappers/Friends.h"
#include "backend/wrappers/Game.h"
#include "backend/wrappers/Guild.h"
#include "backend/wrappers/Login.h"
#include "backend/wrappers/Mine.h"
#include "backend/wrappers/News.h"
#include "backend/wrappers/PlayerDetails.h"
#include "backend/wrappers/PlayerStats.h"
#include "backend/wrappers/Purchasing.h"
#include "battle/sim/GameCompleteResponse.h"
#include "battle/sim/MatchDetails.h"
#include "data/GlobalConfig.h"
#include "data/ServerClock.h"
#include "data/constants/Match.h"
#include "data/profile/PlayerRewardUpdate.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/OffersTable.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "support/ScriptedBackend.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/screens/StandardPopups.h"

namespace Stonefray {
namespace {

using namespace BackendWrapper;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr char Refusal[] = R"({"@class": ".LogEventResponse", "error": {"code": 8007, "message": "Not now"}})";
constexpr char Timeout[] = R"({"error": {"error": "timeout"}})";

/// Without the game's own popups the native one is shown, and headless that goes to the log.
const auto ConnectionLostOnce = ElementsAre(StartsWith("Connection lost"));

class BackendTest : public ScriptedBackendTest {
protected:
    Callback<> Note(std::string text) {
        return {this, [this, text] { notes.push_back(text); }};
    }

    std::vector<std::string> notes;
};

TEST_F(BackendTest, ChangeEventsComeInSectionOrderOnceTheWholeReplyIsApplied) {
    // Applied before handlers are added, so it leaves no notes and only sets what the next reply
    // is compared with.
    Apply(R"({"bankUpdate": {"coins": 120}, "inventoryUpdate": {"items": {"2000": 4, "2001": 1}}})");
    // Notes the coins at the moment of the event: 120 is before the new bank is applied, 100
    // after.
    const auto note = [this](const char* name) {
        return [this, name](auto&) { notes.push_back(fmt::format("{} {}", name, User().CoinBalance())); };
    };
    User().OnBankChanged.Add(this, note("bank"));
    User().OnChestsChanged.Add(this, note("chests"));
    User().OnDeckChanged.Add(this, note("deck"));
    User().OnDetailsChanged.Add(this, note("details"));
    User().OnInventoryChanged.Add(this, note("inventory"));
    User().OnProfileChanged.Add(this, note("profile"));

    const PlayerRewardUpdate reward =
        Apply(R"({"bankUpdate": {"coins": 100, "gems": "many"}, "playerChests": {}, "chestReward": {"chest_id": 4002},
        "playerDetails": {"elo": 7.5}, "inventoryUpdate": {"force_refresh": true, "items": {"2000": 4, "season_star": 3}},
        "playerDecks": {"selected_deck_index": 2}, "progression": 7, "arenaReward": {"arena_xp": {"1": 5, "2": 6, "bonus": 100}}})");

    // The decks' handler announces the new equips at once, before the bank of the same reply is applied.
    EXPECT_THAT(notes, ElementsAre("profile 120", "inventory 100", "deck 100", "chests 100", "details 100", "bank 100",
                                   "profile 100"));
    EXPECT_EQ(reward.m_SkillRating, 7.5f);
    ASSERT_EQ(reward.m_Currencies.size(), 1u);
    // Rewards are differences: coins 100 - 120 = -20, and item 2000 stays at 4, which gives 0.
    // Gems of "many" add no entry, and the experience is 5 + 6 = 11 without the key that is no
    // number. The forced refresh replaces the inventory, so 2001, absent from the reply, falls to
    // 0.
    EXPECT_EQ(reward.m_Currencies[0].Quantity, -20);
    EXPECT_EQ(reward.m_Items.at(0).Quantity, 0);
    EXPECT_EQ(reward.m_ChestId, 4002);
    EXPECT_EQ(reward.ArenaXP, 11);
    EXPECT_EQ(User().GetInventoryItemCount("season_star"), 3);
    EXPECT_EQ(User().GetInventoryItemCount(2001), 0);
}

TEST_F(BackendTest, TheClockAndTheInstallVersionKeepTheirValuesThroughBadOnes) {
    // The wall clock reads 1000.9 seconds and the server says 910. The difference of -90.9 is kept
    // as -90, with the fraction dropped. The second reply's 0 and "new" change nothing, but its
    // gems still count.
    Time::SetWallClock(std::chrono::system_clock::time_point(std::chrono::milliseconds(1'000'900)));
    Apply(R"({"serverUTC": 910, "installVersion": "1_4_2"})");
    Apply(R"({"serverUTC": 0, "installVersion": "new", "bankUpdate": {"gems": 3}})");
    EXPECT_EQ(ServerClock::OffsetSeconds(), -90);
    EXPECT_THAT(Backend::Instance().InstallVersion, ElementsAre(1, 4, 2));
    EXPECT_EQ(User().GemBalance(), 3);
}

TEST_F(BackendTest, ARefusalIsShownAndPlayGoesOn) {
    Instantiate(Resources::Load<GameObject>("UI/Managers"));
    Guild::JoinGuild("g", Note("joined"), Note("dismissed"));
    Answer(Refusal);
    // Time alone does not dismiss the popup: the callback waits until it is closed.
    Advance(1);
    EXPECT_THAT(notes, IsEmpty());

    ScreenRegistry::Instance()->GetScreen("ErrorMessagePopup")->UI_Close();
    EXPECT_THAT(notes, ElementsAre("dismissed"));
    EXPECT_FALSE(ConnectionErrorPopup::IsShowing());
}

TEST_F(BackendTest, ErrorsAreAllCountedButShownOneAtATime) {
    Chests::BeginUnlockingSlotChest(0, Note("unlocking"));
    Answer(Refusal);
    // The second error has no request, so its event has the type unknown. It comes while the first
    // is shown and adds no second message to the log.
    Backend::Instance().OnError(nullptr, {});
    EXPECT_THAT(TakeErrors(), ConnectionLostOnce);
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_THAT(events, ElementsAre(StartsWith(R"(network_error {"type":"BeginUnlockingSlotChest")"),
                                    StartsWith(R"(network_error {"type":"unknown")")));
}

TEST_F(BackendTest, AReplyReachesTheProfileEvenIfItsScreenHasGone) {
    {
        // The screen owns the callback and is destroyed at the end of this block, with the request
        // still open. The reply must pass over the callback, where FAIL stands, and still update
        // the coins.
        Object screen;
        Chests::OpenSlotChest(2, {&screen, [](const PlayerRewardUpdate&) { FAIL(); }});
    }
    EXPECT_EQ(Succeed(R"({"bankUpdate": {"coins": 50}})")["SlotIndex"], 2);
    EXPECT_EQ(User().CoinBalance(), 50);
}

TEST_F(BackendTest, TheProfilesEditsAreSent) {
    User().SetDeckCards(0, {1001, 0});
    EXPECT_EQ(Succeed()["Decks"].dump(), R"({"0":[1001,0]})");
    User().SetCurrentDeckSlot(3);
    EXPECT_FALSE(Succeed().contains("Decks"));
    EXPECT_THAT(events, ElementsAre(HasSubstr(R"("deck_slot":0,"result":"save")"),
                                    HasSubstr(R"("deck_slot":3,"result":"select")")));
}

TEST_F(BackendTest, AResultThatTimesOutIsSentAgainUnchangedAndDurably) {
    Game::GameComplete("m", Constants::Result::Lose, {{"health", 2}}, {});
    const Json first = Answer(Timeout);
    // Answer has taken the first request away, so the one in sent is the resend.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].request.IsDurable());
    EXPECT_EQ(sent[0].request.Body(), first);
    EXPECT_EQ(first["Result"], 1);
    EXPECT_THAT(TakeErrors(), ConnectionLostOnce);
}

TEST_F(BackendTest, AResultNamesItsExperienceAndRatings) {
    GameCompleteResponse result;
    Game::OnGameCompleteResponse.Add(this, [&](const GameCompleteResponse& response) { result = response; });
    Game::GameComplete("m", Constants::Result::Win, Json::object(), {});
    Succeed(
        R"({"xp": {"match": 15, "victory": 25, "lines": 0}, "endSkillRating": {"8000": 0}, "playerDetails": {"elo": 12.5}})");
    // Zeros are treated in two ways: no experience for lines leaves the entry out, while a rating
    // of 0 is a value and stays.
    EXPECT_THAT(result.PlayerXPRewards.Keys(), ElementsAre("match", "victory"));
    EXPECT_TRUE(result.NewPlayerSkillRating.Contains("8000"));
    EXPECT_EQ(result.Reward.m_SkillRating, 12.5f);
}

TEST_F(BackendTest, OnlyAPurchaseWithoutErrorsSucceeds) {
    using Type = Stonefray::Purchasing::PurchaseError::ErrorType;
    const OfferRow deal{.offer_id = "deal",
                        .currency_cost = {{"coins", 50}},
                        .content_currency = {{"gems", 5}},
                        .content_items = {{"5001", 2}}};
    Apply(R"({"bankUpdate": {"coins": 50}})");
    // The failures come first and leave the 50 coins for the last case. INSUFFICIENT_FUNDS is
    // found although another entry stands before it, and the timeout and the refusal both become
    // Other.
    const std::pair<const char*, Type> cases[] = {
        {R"({"error": {"a": 1, "coins": "INSUFFICIENT_FUNDS"}})", Type::CannotAfford},
        {Timeout, Type::Other},
        {Refusal, Type::Other},
        {R"({"scriptData": {"bankUpdate": {"coins": 0, "gems": 5}}})", Type::None},
    };
    for (const auto& [reply, expected] : cases) {
        // Empty at the start of each case, so a callback that does not run cannot pass for None.
        std::optional<Type> outcome;
        BackendWrapper::Purchasing::ProcessDailyDealPurchase(
            deal, {this, [&](const auto& error) { outcome = error ? error->Type : Type::None; }});
        EXPECT_EQ(Answer(reply)["ItemId"], "5001");
        EXPECT_EQ(outcome, expected) << reply;
    }
    // Four attempts leave one spend and one earn: a failed purchase records neither.
    EXPECT_THAT(events, ElementsAre(StartsWith(R"(spend {"currency_type":"coins","quantity":50)"),
                                    StartsWith(R"(earn {"currency_type":"gems","quantity":5)")));
}

TEST_F(BackendTest, AGuildIsRememberedForFiveSecondsAndABadSearchEntryIsSkipped) {
    const auto ask = [&] {
        Guild::GetGuildData("g", {this, [&](const std::optional<GuildData>& guild) {
                                      notes.push_back(guild->GetPlayerData("p")->id);
                                  }});
    };
    ask();
    // The key in players wins over the id inside the entry, so "stale" is read back as "p".
    Succeed(R"({"guildData": {"id": "g", "meta": {"players": {"p": {"id": "stale"}}}}})");
    Advance(4.9f);
    // At 4.9 seconds the answer comes from memory, with no reply supplied. At 4.9 + 0.2 = 5.1 the
    // question goes out again and is the one request left in sent.
    ask();
    EXPECT_THAT(notes, ElementsAre("p", "p"));

    size_t found = 0;
    Guild::Search({}, {this, [&](const auto& results) { found = results.size(); }});
    // The middle entry has no id and a score that is text. Dropping it must not lose its
    // neighbours.
    Succeed(R"({"guilds": [{"id": "a"}, {"score": "high"}, {"id": "c"}]})");
    EXPECT_EQ(found, 2u);

    Advance(0.2f);
    ask();
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(BackendTest, SomeRequestsLeaveTheirErrorsToTheCaller) {
    // The name is trimmed before it is sent. In what follows, a timeout becomes the generic
    // message, a refusal's own text is passed on, the news callback runs in spite of a refusal,
    // and stats from an empty reply have an empty name.
    PlayerDetails::UpdateUserDetails("  Ada ", 2117,
                                     {this, [&](bool, const std::string& message) { notes.push_back(message); }});
    EXPECT_EQ(Answer(Timeout)["DisplayName"], "Ada");
    Friends::SendFriendRequest("p", {this, [&](const auto& refusal) { notes.push_back(refusal.value()); }});
    Answer(R"({"error": {"code": 8001, "message": "Already asked"}})");
    News::RefreshNews(Note("news"));
    Answer(Refusal);
    PlayerStats::GetPlayerStats("p", {this, [&](const auto& stats) { notes.push_back("stats" + stats.display_name); }});
    Succeed();

    EXPECT_THAT(notes, ElementsAre(PlayerDetails::GenericErrorMessage, "Already asked", "news", "stats"));
}

// Both ways of accepting answer only once the two are friends, and the friend arrives through the reply's section.
// A refusal is the server's to explain, in its popup.
TEST_F(BackendTest, AcceptingAFriendAnswersOnceTheyAreFriendsAndShowsARefusal) {
    Instantiate(Resources::Load<GameObject>("UI/Managers"));
    Friends::OnFriendAdded.Add(this, [&](const FriendDetails& added) {
        notes.push_back(fmt::format("added {} {}", added.m_PlayerId, added.m_AvatarId));
    });
    const Callback<bool, const std::string&> answer{this, [&](bool success, const std::string& message) {
                                                        notes.push_back(fmt::format("{} '{}'", success, message));
                                                    }};
    const std::function<void()> accepts[] = {[&] { Friends::AcceptFriendUrl("invite", answer); },
                                             [&] { Friends::AcceptFriendRequest("p", answer); }};
    for (const auto& accept : accepts) {
        notes.clear();
        accept();
        Succeed(R"({"acceptFriendResult": {"PlayerId": "p", "DisplayName": "Ada"}})");
        // The event comes before the answer, so a caller told of success finds the friend already
        // added. The reply names no avatar, and 2117 is filled in.
        EXPECT_THAT(notes, ElementsAre("added p 2117", "true ''"));

        notes.clear();
        accept();
        Answer(R"({"error": {"code": 8007, "message": "That invite link is not valid."}})");
        EXPECT_THAT(notes, IsEmpty());
        MenuScreen* popup = ScreenRegistry::Instance()->GetScreen("ErrorMessagePopup");
        ASSERT_TRUE(popup && popup->IsShowing());
        popup->UI_Close();
        Advance(1);
    }
    EXPECT_EQ(FriendDetails().m_AvatarId, 0) << "a record that the backend has not described has no avatar";
    EXPECT_FALSE(ConnectionErrorPopup::IsShowing());
}

TEST_F(BackendTest, ReadsFriendsNewsAndChatAsTheyTravel) {
    Friends::RequestFriendsStatus({this, [&](const std::vector<FriendDetails>& friends) {
                                       for (const FriendDetails& one : friends)
                                           notes.push_back(fmt::format("{} {} {} {}", one.m_PlayerId, one.m_DisplayName,
                                                                       one.m_AvatarId, one.m_AvatarBorderId));
                                   }});
    News::OnNewsItemsUpdated.Add(
        this, [&](const std::vector<NewsItemData>& items) { notes.push_back(items.at(0).m_Subject); });
    Succeed(
        R"({"friendsStatus": {"p": {"name": "Ada", "avatar": {"id": 7}}, "q": 1}, "newsItems": {"list": [{"subject": "Caf%C3%A9+100%"}]}})");
    // The news event comes before the friends callback. In the subject %C3%A9 is é, + is a space,
    // and the last %, with no digits after it, stays. Friend q is no object and is skipped; p has
    // no border, so 2146 is used.
    EXPECT_THAT(notes, ElementsAre("Café 100%", "p Ada 7 2146"));

    // One entry lacks metadata and one a payload, so only the third is kept.
    const auto chat = Guild::GetMessageList(
        Json::parse(R"([{"payload": {}}, {"metadata": {}}, {"metadata": {"index": 4}, "payload": {"a": 1}}])"));
    ASSERT_EQ(chat.size(), 1u);
    EXPECT_EQ(chat[0].metadata.index, 4);
}

TEST_F(BackendTest, ADigTellsItsOutcome) {
    using enum Mine::DigResult;
    const std::tuple<const char*, Mine::DigResult, size_t> cases[] = {
        {R"({"newMap": true})", NewMap, 0},
        {R"({"digResult": {"reason": "tired"}})", DigFailed, 1},
        {R"({"digResult": {"success": true}, "bankUpdate": {"coins": 2}})", DigSuccess, 2},
    };
    for (const auto& [reply, expected, eventCount] : cases) {
        // Cleared so that the number counts one dig: none for a new map, one for a failure, two
        // for a success that brings coins.
        events.clear();
        std::optional<Mine::DigResult> outcome;
        Mine::Dig(3, 4, {this, [&](Mine::DigResult result, const PlayerRewardUpdate&) { outcome = result; }});
        EXPECT_EQ(Succeed(reply)["YCoordinate"], 4);
        EXPECT_EQ(outcome, expected);
        EXPECT_EQ(events.size(), eventCount);
    }
}

TEST_F(BackendTest, ALoginFailsWithoutABundleAndOtherwiseForgetsADeadMatch) {
    const auto logIn = [&] {
        Login::SendLogin("test", Note("failed"), {this, [&](bool) { notes.push_back("complete"); }});
    };
    User().CurrentMatch = std::make_shared<MatchDetails>();
    // None of the three replies has a config bundle, and none completes the login. The coins in
    // the second are not applied, so the balance stays 0.
    for (const char* reply : {"{}", R"({"scriptData": {"bankUpdate": {"coins": 5}}})",
                              R"({"scriptData": {"suspended": 1}, "error": {"a": 1}})"}) {
        logIn();
        Answer(reply);
    }
    EXPECT_THAT(notes, ElementsAre("failed", "failed"));
    EXPECT_THAT(TakeErrors(), ConnectionLostOnce);
    EXPECT_EQ(User().CoinBalance(), 0);

    // The reply's hash matches this version, and the login completes.
    GlobalConfig::Instance()->Version.SetDataVersion("loaded");
    logIn();
    EXPECT_THAT(Succeed(R"({"configBundle": {"hash": "loaded"}})")["ClientVersion"].get<std::string>(),
                testing::MatchesRegex("[0-9]+_[0-9]+_[0-9]+"));
    EXPECT_EQ(notes.back(), "complete");
    // The reply tells of no running match, so the remembered one is dropped.
    EXPECT_FALSE(User().CurrentMatch);
}

} // namespace
} // namespace Stonefray
