/*
 * Covers the social screens: news, inbox, leaderboards and player statistics. The first tests call
 * the rules for dates, order, file names and scrolling directly, with tables of cases. The others
 * spawn the real screens over a scripted backend, where requests gather in "sent" and Answer
 * replies to the first of them, takes it off the list and returns its body. Tests therefore check
 * the size of "sent" before they answer, and change its order to let replies arrive late. Steps
 * between an answer and a check give the screens frames in which to update.
 */
#include "backend/wrappers/NewsData.h"
#include "data/profile/PlayerRewardUpdate.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "platform/services/OutsideService.h"
#include "social/boards/Leaderboard.h"
#include "social/boards/PlayerStatsPopup.h"
#include "social/friends/FriendsList.h"
#include "social/news/InboxPopup.h"
#include "social/news/NewsManager.h"
#include "social/news/NewsScreen.h"
#include "support/ScriptedBackend.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/screens/StandardPopups.h"
#include "ui/widgets/BasicButton.h"

#include <gmock/gmock.h>

namespace Stonefray {
namespace {

using testing::ElementsAre;

// The end defaults to a date after every start used here, so tests about order need to give the
// start alone.
NewsItemData Article(int id, std::string start, std::string end = "2030-01-01T00:00:00Z", bool draft = false) {
    NewsItemData article;
    article.m_Id = id;
    article.m_StartTime = std::move(start);
    article.m_EndTime = std::move(end);
    article.m_Draft = draft;
    return article;
}

std::vector<int> IdsOf(const std::vector<NewsItemData>& items) {
    std::vector<int> ids;
    for (const NewsItemData& item : items)
        ids.push_back(item.m_Id);
    return ids;
}

TEST(NewsDates, AreReadAsUtcWhateverTheDeviceSays) {
    // The time is passed in and not read from the clock, so cases a minute either side of noon
    // give the same result on any day.
    const DateTime now(2026, 3, 7, 12, 0, 0);
    struct Case {
        std::string start, end;
        bool draft, developer, shown;
    };
    // Both limits are inclusive: the third case ends exactly at noon and the fourth starts then,
    // and both are shown. A developer also sees drafts and articles whose start does not read, but
    // an end that does not read hides the article from developers too.
    const Case cases[] = {
        {"2026-03-07T11:59:00Z", "2026-03-08T00:00:00Z", false, false, true},
        // No zone is UTC, not the device's local time.
        {"2026-03-07T12:30:00", "2026-03-08T00:00:00Z", false, false, false},
        {"2026-03-07 11:00", "2026-03-07T12:00:00Z", false, false, true},
        // 13:00 at one hour east of Greenwich is noon in UTC.
        {"2026-03-07T13:00:00+01:00", "2026-03-08T00:00:00Z", false, false, true},
        {"2026-03-07T13:01:00+01:00", "2026-03-08T00:00:00Z", false, false, false},
        {"2026-03-01T00:00:00Z", "2026-03-07T11:59:59Z", false, false, false},
        {"2026-03-01T00:00:00Z", "2026-03-08T00:00:00Z", true, false, false},
        {"2026-03-01T00:00:00Z", "2026-03-08T00:00:00Z", true, true, true},
        // The day-month order of one culture or another is no date at all.
        {"07/03/2026 09:00", "2026-03-08T00:00:00Z", false, false, false},
        {"07/03/2026 09:00", "2026-03-08T00:00:00Z", false, true, true},
        {"2026-03-01T00:00:00Z", "soon", false, true, false},
        {"", "", false, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NewsManager::ShouldShowItem(Article(1, c.start, c.end, c.draft), c.developer, now), c.shown)
            << c.start << " to " << c.end << (c.draft ? " draft" : "") << (c.developer ? " developer" : "");
}

TEST(NewsDates, SortNewestFirstWithThoseThatDoNotReadLast) {
    // Article 6 starts half a second after article 3 and so precedes it. Articles 2 and 5 have no
    // readable start, count as equal and keep the order they came in.
    std::vector<NewsItemData> items{
        Article(1, "2026-03-01T00:00:00Z"),      Article(2, "junk"), Article(3, "2026-03-03T00:00:00Z"),
        Article(4, "2026-03-02T00:00:00+00:00"), Article(5, ""),     Article(6, "2026-03-03T00:00:00.500Z")};
    NewsManager::SortItemList(items);
    EXPECT_THAT(IdsOf(items), ElementsAre(6, 3, 4, 1, 2, 5));

    // Many that do not read among many that do: an order that is no strict weak order breaks a sort here.
    std::vector<NewsItemData> many;
    // Every third article has no readable start, 67 of the 200. The others have distinct times,
    // since minute and second together repeat only after 2820 steps; article 61, for example, gets
    // 00:01:14.
    for (int i = 0; i < 200; ++i)
        many.push_back(Article(i, i % 3 == 0 ? "?" : fmt::format("2026-01-01T00:{:02}:{:02}Z", i % 60, i % 47)));
    NewsManager::SortItemList(many);
    // Finds where the unreadable starts begin. All from there on must be unreadable, and those
    // before it can be dereferenced in the comparison below.
    const auto unread = std::ranges::find_if(many, [](const NewsItemData& item) { return !item.StartTime(); });
    EXPECT_TRUE(std::all_of(unread, many.end(), [](const NewsItemData& item) { return !item.StartTime(); }));
    EXPECT_TRUE(std::is_sorted(many.begin(), unread, [](const NewsItemData& a, const NewsItemData& b) {
        return *a.StartTime() > *b.StartTime();
    }));
}

TEST(NewsDates, ReadMarksCountOnlyForArticlesThatHaveThem) {
    // The dates do not read, which makes no difference to counting.
    std::vector<NewsItemData> items{Article(7, "x"), Article(8, "x"), Article(9, "x")};
    std::vector<NewsStateData> states(2);
    states[0].LoadFromGameSparks(7, Json{{"hasRead", 1}});
    // Article 9 has a state, but being liked is not being read. Article 8 has no state at all, so
    // these two make up the count of 2.
    states[1].LoadFromGameSparks(9, Json{{"hasRead", 0}, {"hasLiked", 1}});
    EXPECT_EQ(NewsManager::UpdateNotificationCounts(items, states), 2);
    EXPECT_TRUE(items[0].IsRead);
    EXPECT_FALSE(items[1].IsRead);
    EXPECT_FALSE(items[2].IsRead);
}

TEST(NewsPictures, OnlyAPlainFileNameBecomesAPathInTheCache) {
    // A refusal becomes an empty path here, so a wrongly refused code fails the comparison with
    // its own name in the message and does not throw.
    for (const char* shortCode : {"news-brawl-icon", "header_2.png", "A1"})
        EXPECT_EQ(NewsItemData::GetFilenameForShortCode(shortCode).value_or("").filename(), shortCode) << shortCode;
    // A short code comes from the news data and names a file in the cache, so it must not be able
    // to point outside that folder. Separators, a leading dot, percent signs, spaces and line
    // breaks are all refused.
    for (const char* shortCode :
         {"", "..", "../server.db", "a/b", "/etc/passwd", "a\\b", ".hidden", "%2e%2e%2fx", "a b", "icon\n"})
        EXPECT_FALSE(NewsItemData::GetFilenameForShortCode(shortCode).has_value()) << shortCode;
}

TEST(InboxOrder, IsNewestFirstOverTheWholeRangeOfTimes) {
    // Differences beyond 32 bits, and equal times, which keep the order in which they came.
    std::vector<InboxMessage> messages(5);
    // The second time exceeds the earliest by 2,999,967,600 seconds, more than a signed 32-bit
    // number holds. A comparison that cut the difference down to 32 bits would take the newest
    // message for an old one.
    const std::int64_t times[] = {9 * 3600, 3'000'000'000, 11 * 3600, 10 * 3600, 11 * 3600};
    for (size_t i = 0; i < messages.size(); ++i) {
        // The id is the place of arrival, so "2" before "4" in the result shows that the two
        // messages at 11 hours kept their order.
        messages[i].id = std::to_string(i);
        messages[i].ts = times[i];
    }
    InboxPopup::SortNewestFirst(messages);
    std::vector<std::string> ids;
    for (const InboxMessage& message : messages)
        ids.push_back(message.id);
    EXPECT_THAT(ids, ElementsAre("1", "2", "4", "3", "0"));
}

TEST(LeaderboardScroll, RestsWithThePlayerInViewUnlessEverythingFits) {
    struct Case {
        int index, count, visible;
        std::optional<float> position;
    };
    // Position 1 is the top of the list and 0 the bottom. One entry more than fits still gives no
    // position, as 13 entries with 12 visible show. Entry 30 of 40 rests at 1 - 24/27, about 0.11,
    // and the first and last entries stop at the ends.
    const Case cases[] = {{5, 10, 12, std::nullopt},
                          {13, 13, 12, std::nullopt},
                          {30, 40, 12, 1 - 24.f / 27},
                          {1, 40, 12, 1.f},
                          {40, 40, 12, 0.f}};
    for (const Case& c : cases) {
        const std::optional<float> position = LeaderboardController::ScrollPositionFor(c.index, c.count, c.visible);
        // Ends the test on a mismatch, because the expected position is dereferenced below.
        ASSERT_EQ(position.has_value(), c.position.has_value()) << c.index << " of " << c.count;
        if (position)
            EXPECT_NEAR(*position, *c.position, 1e-4) << c.index << " of " << c.count;
    }
}

/// The leaderboard screen and the statistics popup, over a backend that the test answers.
class BoardsTest : public ScriptedBackendTest {
protected:
    BoardsTest() {
        // Matches the id that the tests give to the player's own entry, which is how the board can
        // tell which row to highlight.
        User().PlayerId = "me";
        m_root = &Spawn(R"(
RegisterChildScreens:
/ErrorMessagePopup: {inherits: UI/ErrorMessagePopup}
/LeaderboardScreen: {inherits: Frontend/LeaderboardScreen}
/PlayerStatsPopup: {inherits: Frontend/PlayerStatsPopup}
/GuildInfoPopup: {inherits: Frontend/GuildInfoPopup})");
        Step();
        // Whatever the screens asked for as they started is forgotten, so the tests count requests
        // from zero.
        sent.clear();
    }

    LeaderboardController& Board() const {
        return *Ref(m_root->Find("LeaderboardScreen")->GetComponent<LeaderboardController>());
    }
    PlayerStatsPopup& Stats() const { return *Ref(m_root->Find("PlayerStatsPopup")->GetComponent<PlayerStatsPopup>()); }
    // The rows as they stand in the scene, top to bottom. The tests index into the result and so
    // depend on that order.
    std::vector<LeaderboardEntry*> ShownRows() const {
        std::vector<LeaderboardEntry*> rows;
        for (LeaderboardEntry* row : m_root->Find("LeaderboardScreen")->GetComponentsInChildren<LeaderboardEntry>())
            rows.push_back(row);
        return rows;
    }
    // The id serves as the name too. Doubled braces are literal braces to the formatter, so the
    // result is a plain JSON object.
    static std::string Entry(const std::string& id, int rank, int score) {
        return fmt::format(R"({{"userId": "{}", "userName": "{}", "rank": {}, "LAST-Elo": {}, "country": "GB"}})", id,
                           id, rank, score);
    }

    GameObject* m_root = nullptr;
};

TEST_F(BoardsTest, ThePlayerFarDownTheWorldBoardIsAddedHighlightedAfterTheTop) {
    Board().Refresh();
    ASSERT_EQ(sent.size(), 1);
    // "first" carries the top of the board and "data" the entries around the player, who at rank
    // 250 is not among the top.
    const Json request = Answer(fmt::format(R"({{"first": [{}, {}, {}], "data": [{}]}})", Entry("a", 1, 1500),
                                            Entry("zero", 2, 0), Entry("b", 3, 1400), Entry("me", 250, 1000)));
    EXPECT_EQ(request["leaderboardShortCode"], "EloLeaderboard");
    EXPECT_EQ(request["includeFirst"], 100);
    const std::vector<LeaderboardEntry*> rows = ShownRows();
    ASSERT_EQ(rows.size(), 3) << "a score of 0 is no entry";
    EXPECT_EQ(rows[2]->Id(), "me");
    EXPECT_TRUE(rows[2]->IsHighlighted());
    // The index counts from 1 over the rows shown: the player is in rows[2] and so is entry 3,
    // whatever the rank.
    EXPECT_EQ(Board().PlayerEntryIndex(), 3);
}

TEST_F(BoardsTest, AGuildRowShowsItsBadgeAndOpensTheGuildsPopup) {
    // Changing the type sends the request by itself, without a call to Refresh.
    Board().SetDisplayType(static_cast<int>(LeaderboardController::LeaderboardType::Guilds));
    ASSERT_EQ(sent.size(), 1);
    // The server sends a badge as a string that itself holds JSON. Dumping the text as a JSON
    // value adds the quotes and escapes, so a text that is no badge still leaves the reply
    // readable.
    const auto guild = [](const char* id, const char* badge) {
        return fmt::format(R"({{"teamId": "{}", "teamName": "{}", "rank": 1, "LAST-GuildScore": 900,
                               "country": "GB", "LAST-GuildBadge": {}}})",
                           id, id, Json(badge).dump());
    };
    const Json request = Answer(fmt::format(R"({{"first": [{}, {}]}})",
                                            guild("g7", R"({"bg": 1, "em": 2, "bkCol": 0, "bgCol": 1, "emCol": 2})"),
                                            guild("g8", "not a badge")));
    EXPECT_EQ(request["leaderboardShortCode"], "GuildScoreLeaderboard");
    const std::vector<LeaderboardEntry*> rows = ShownRows();
    ASSERT_EQ(rows.size(), 2);
    // A badge that does not read leaves the flag in its place.
    EXPECT_TRUE(rows[0]->Owner().Find("Badge")->ActiveSelf());
    EXPECT_FALSE(rows[0]->Owner().Find("Flag")->ActiveSelf());
    EXPECT_FALSE(rows[1]->Owner().Find("Badge")->ActiveSelf());
    EXPECT_TRUE(rows[1]->Owner().Find("Flag")->ActiveSelf());

    // On the guild board a row's profile is the guild's, so the tap opens the guild popup, which
    // asks for the id of that row.
    rows[0]->UI_ShowProfile();
    Step(30);
    EXPECT_TRUE(Ref(m_root->Find("GuildInfoPopup")->GetComponent<MenuScreen>())->IsShowing());
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().request.Body()["GuildId"], "g7");
}

TEST_F(BoardsTest, AReplyForABoardThatIsNoLongerShownIsDropped) {
    Board().Refresh();
    // Switches boards while the first request is unanswered, which leaves two requests open.
    Board().SetDisplayType(static_cast<int>(LeaderboardController::LeaderboardType::Local));
    ASSERT_EQ(sent.size(), 2);
    // The local board asks for 50 entries and no separate top, unlike the world board with its
    // 100.
    EXPECT_EQ(sent[1].request.Body()["entryCount"], 50);
    EXPECT_FALSE(sent[1].request.Body().contains("includeFirst"));
    // Answers the world board's request. The stray entry is in both sections, so it would show up
    // whichever of them the local board reads.
    Answer(fmt::format(R"({{"data": [{}], "first": [{}]}})", Entry("late", 1, 1200), Entry("late", 1, 1200)));
    Answer(fmt::format(R"({{"data": [{}, {}]}})", Entry("me", 40, 1010), Entry("c", 41, 1009)));
    std::vector<std::string> ids;
    for (LeaderboardEntry* row : ShownRows())
        ids.push_back(row->Id());
    EXPECT_THAT(ids, ElementsAre("me", "c"));
}

TEST_F(BoardsTest, OnlyTheLatestStatisticsReplyIsShown) {
    Stats().Show("a");
    Stats().Show("b");
    ASSERT_EQ(sent.size(), 2);
    // One section with one value. The replies below differ in how many times they contain it, so
    // the number of groups tells which reply is on show.
    const std::string section = R"({"title": "STATS_BATTLES", "values": {"STATS_WINS": "12345"}})";
    // The second request is answered first, and the first one late.
    std::swap(sent[0], sent[1]);
    EXPECT_EQ(sent[0].request.Body()["PlayerId"], "b");
    Answer(fmt::format(R"({{"scriptData": {{"playerStats": {{"display_name": "Bea", "sections": [{}]}}}}}})", section));
    // The late reply has two sections. Had it been used, the popup would show Al's name or more
    // than one group.
    Answer(fmt::format(R"({{"scriptData": {{"playerStats": {{"display_name": "Al", "sections": [{0}, {0}]}}}}}})",
                       section));
    Step();
    EXPECT_FALSE(Stats().IsBusy());
    EXPECT_EQ(Ref(m_root->Find("PlayerStatsPopup/Body/Header/Name")->GetComponent<Label>())->Text(), "Bea");
    EXPECT_EQ(m_root->Find("PlayerStatsPopup")->GetComponentsInChildren<PlayerStatsGroup>().size(), 1);
    // Digits are grouped in thousands, a text key is replaced by its text, and anything else is
    // shown as it came.
    EXPECT_EQ(PlayerStatsItem::FormatValue("12345"), "12,345");
    EXPECT_EQ(PlayerStatsItem::FormatValue("STATS_WINS"), "Wins");
    EXPECT_EQ(PlayerStatsItem::FormatValue("-"), "-");
}

// A request sent in an earlier session is known only to the server: the add-friend button waits for its word, and
// stays away for a player already asked or befriended. The question never shows an error.
TEST_F(BoardsTest, TheAddFriendButtonWaitsForTheServersWordOnAnEarlierRequest) {
    const GameObject* button = m_root->Find("PlayerStatsPopup/Body/Actions/Befriend");
    // Goes through a shared table of replies, each paired with whether the button is to be shown
    // after it.
    for (size_t index = 0; index < std::size(FriendRequestStatusReplies); ++index) {
        const auto& [reply, shown] = FriendRequestStatusReplies[index];
        SCOPED_TRACE(reply);
        // A new player for each reply, so that what was learnt about one cannot decide the next.
        const std::string playerId = fmt::format("p{}", index);
        Stats().Show(playerId);
        Answer(R"({"scriptData": {"playerStats": {"display_name": "Pat"}}})");
        Step();
        // The statistics request has been answered and is gone, so the one left is the question
        // about the friend request, sent after the statistics arrived.
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent.front().request.Body()["eventKey"], "GetFriendRequestStatus");
        EXPECT_EQ(sent.front().request.Body()["friendId"], playerId);
        EXPECT_FALSE(button->ActiveSelf()) << "before the answer";
        Answer(reply);
        Step();
        EXPECT_EQ(button->ActiveSelf(), shown);
    }
    EXPECT_FALSE(ScreenRegistry::Instance()->GetScreen<ErrorMessagePopupController>()->Owner().IsActive());
    // Exactly one error is logged over the whole table, and the check before it shows that no
    // error popup came up for it.
    EXPECT_THAT(TakeErrors(), ElementsAre("Not now.")) << "logged";

    // One who has asked this player is on the list, and the server is not asked.
    FriendsList::Instance().Friends.Set("pal", {.m_PlayerId = "pal"});
    Stats().Show("pal");
    Answer(R"({"scriptData": {"playerStats": {"display_name": "Pal"}}})");
    Step();
    // The list of friend requests already gives the answer for this player, so no question follows
    // the statistics.
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(button->ActiveSelf());
}

TEST_F(BoardsTest, ARefusedStatisticsRequestTakesTheOverlayDownOnceRead) {
    Stats().Show("gone");
    EXPECT_TRUE(Stats().IsBusy());
    // An error reply does not end the busy state by itself: the overlay stays until the player has
    // closed the message.
    Answer(R"({"@class": ".LogEventResponse", "error": {"code": 8007, "message": "There is no such player."}})");
    auto* popup = ScreenRegistry::Instance()->GetScreen<ErrorMessagePopupController>();
    ASSERT_TRUE(
        StepUntil([&] { return popup->Owner().IsActive() && !popup->GetComponent<MenuScreen>()->IsAnimating(); }));
    // Closed only after its opening animation has finished, which the wait above makes sure of.
    popup->GetComponent<MenuScreen>()->UI_Close();
    ASSERT_TRUE(StepUntil([&] { return !Stats().IsBusy(); }));
    EXPECT_FALSE(m_root->Find("PlayerStatsPopup/Body/Loading")->ActiveSelf());
}

/// The news screen over news that arrive as a reply's sections.
class NewsTest : public ScriptedBackendTest {
protected:
    NewsTest() {
        m_root = &Spawn(R"(
/News: {NewsManager: }
/NewsScreen: {inherits: Frontend/NewsScreen})");
        Step();
        // Added after the first step, so the list holds the calls made during the test and not
        // those of start-up.
        CallLog::OnRecorded().Add(this, [this](const std::string& call) { calls.push_back(call); });
    }

    std::vector<NewsListItemComponent*> Entries() const {
        return m_root->Find("NewsScreen")->GetComponentsInChildren<NewsListItemComponent>();
    }

    GameObject* m_root = nullptr;
    std::vector<std::string> calls;
};

TEST_F(NewsTest, AnArticleOpensOnlyAWebAddressAndMarksItselfRead) {
    // The raw string needs the ~ delimiter because the script address contains a closing bracket
    // followed by a quote, which would end a plain one. Article 3 gives no "draft" field and is
    // treated as a draft. The state under "x" belongs to no article number and is passed over.
    Apply(R"~({"newsItems": {"list": [
        {"id": 1, "draft": false, "start": "2026-01-01T00:00:00Z", "end": "2099-01-01T00:00:00Z",
         "subject": "Web", "more_url": "https%3A%2F%2Fa.org%2Fnews"},
        {"id": 2, "draft": false, "start": "2026-01-02T00:00:00Z", "end": "2099-01-01T00:00:00Z",
         "subject": "Script", "more_url": "javascript%3Aalert(1)"},
        {"id": 3, "start": "2026-01-03T00:00:00Z", "end": "2099-01-01T00:00:00Z", "subject": "Draft"}]},
        "newsState": {"state": {"2": {"hasRead": 1}, "x": {"hasRead": 1}}}})~");
    ASSERT_TRUE(NewsManager::NewsItems().has_value());
    EXPECT_THAT(IdsOf(*NewsManager::NewsItems()), ElementsAre(2, 1)) << "a draft is for developers";
    // Article 2 is already marked as read, which leaves article 1.
    EXPECT_EQ(NewsManager::UnreadNewsCount(), 1);
    Step();
    const std::vector<NewsListItemComponent*> entries = Entries();
    ASSERT_EQ(entries.size(), 2);
    // The entries run newest first, so article 2 is opened before article 1.
    for (NewsListItemComponent* entry : entries)
        Ref(entry->Owner().Find("Read")->GetComponent<BasicButton>())->Click();
    // The address arrives percent-encoded and is decoded before it opens. The script address of
    // article 2 opens nothing and logs an error.
    EXPECT_THAT(calls, ElementsAre("browser open https://a.org/news"));
    ASSERT_EQ(sent.size(), 2);
    // Both taps send an update, although article 2 had been read before and opened nothing. The
    // second belongs to article 1.
    EXPECT_EQ(sent[1].request.Body()["eventKey"], "UpdateNewsState");
    EXPECT_EQ(sent[1].request.Body()["HasRead"], 1);
    EXPECT_EQ(sent[1].request.Body()["HasLiked"], 0);
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("no web address")));
}

class InboxTest : public ScriptedBackendTest {};

TEST_F(InboxTest, OpeningReadsEveryMessageAndAnActionTappedTwiceIsSentOnce) {
    // "gift" is the newer message and comes first in the popup. Its three actions are more than an
    // entry has buttons for, which is logged as an error, and the message is still shown.
    Apply(R"({"inbox": {"messages": [
        {"id": "old", "ts": 1000, "subject": {"str": "Old"}, "actions": {"ok": {"text": "BUTTON_OK", "colour": "blue"}}},
        {"id": "gift", "ts": 5000, "subject": {"str": "Gift"},
         "actions": {"claim": {"text": "BUTTON_CLAIM", "colour": "green"}, "a": {"text": "A"}, "b": {"text": "B"}}}]}})");
    EXPECT_EQ(User().GetUnreadInboxMessageCount(), 2);
    GameObject& popup = Spawn(R"(
InboxPopup: {ItemTemplate: res:Frontend/InboxEntry, ItemListRoot: List, NoMessagesContent: Empty}
/List: {}
/Empty: {})");
    Step();
    // Showing the popup is enough to mark the messages as read, with no tap on any of them.
    EXPECT_EQ(User().GetUnreadInboxMessageCount(), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("too many actions on message for UI")));
    const std::vector<InboxItemComponent*> entries = popup.GetComponentsInChildren<InboxItemComponent>();
    ASSERT_EQ(entries.size(), 2);
    // "claim" gets the first button although "a" sorts before it, so the actions keep the order of
    // the reply.
    BasicButton& claim = *Ref(entries[0]->Owner().Find("Buttons/First")->GetComponent<BasicButton>());
    EXPECT_EQ(claim.Text(), "Claim");
    claim.Click();
    // The second tap comes before a frame has passed, while the entry is still there, so the entry
    // itself has to remember that it was used.
    claim.Click();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].request.Body()["Id"], "gift");
    EXPECT_EQ(sent[0].request.Body()["Action"], "claim");
    Step();
    EXPECT_EQ(popup.GetComponentsInChildren<InboxItemComponent>().size(), 1) << "the entry goes before the answer";
    // The message also leaves the user's data at once, so a popup built anew from that data would
    // not offer it again.
    EXPECT_FALSE(User().GetInboxItems().Contains("gift"));
}

} // namespace
} // namespace Stonefray
