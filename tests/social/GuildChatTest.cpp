/*
 * Plays the backend for the guild chat tab: opening the tab sends a request for newer messages,
 * AnswerWith replies to it, and Push delivers single messages afterwards as the message centre
 * would. Replies and pushes share the entry format that Entry builds, where index gives a message
 * its place in the room and ts decides which version of it wins. The tests compare the rows as
 * "index type" strings. They also cover a change of guild, the cache file on disk and the loading
 * of older messages.
 */
#include "support/ScriptedBackend.h"

#include "backend/core/GameSparksMessageCentre.h"
#include "data/profile/PlayerRewardUpdate.h"
#include "engine/ui/Label.h"
#include "social/chat/ChatItems.h"
#include "social/chat/GuildChatController.h"
#include "social/chat/MessageCacher.h"
#include "social/friends/ViewProfileButton.h"

namespace Stonefray {
namespace {

constexpr std::int64_t Later = 4'000'000'000'000;

// The source is fixed to "P2", the guild member Bea, so a test that needs the sender's name or
// profile can count on her.
Json Entry(int index, std::string_view type, Json payload, std::int64_t ts = 1000, std::string_view room = "G1") {
    return {{"metadata",
             {{"index", index}, {"source", "P2"}, {"type", type}, {"roomId", room}, {"ts", ts}, {"expiry", Later}}},
            {"payload", std::move(payload)}};
}

Json Text(int index, std::string_view text, std::int64_t ts = 1000) {
    return Entry(index, "text", {{"text", text}}, ts);
}

class GuildChatTest : public ScriptedBackendTest {
protected:
    GuildChatTest() {
        Apply(R"({"playerDetails": {"player_id": "P1", "guild_id": "G1"},
                  "guildData": {"id": "G1", "meta": {"name": "Wardens", "players": {
                      "P1": {"role": "leader", "name": "Ada"}, "P2": {"role": "member", "name": "Bea"}}}}})");
    }

    GuildChatController& Open() {
        // The spawned tab sends its first request during the step, so a cache file or a changed
        // profile has to be in place before this call.
        GameObject& tab = Spawn("inherits: Frontend/GuildChatTab");
        Step();
        return *tab.GetComponent<GuildChatController>();
    }

    /// Answers the oldest request, which must be of that event, with these messages.
    Json AnswerWith(std::string_view eventKey, const std::vector<Json>& messages) {
        // An EXPECT, as ASSERT cannot be used in a function that returns a value. With nothing
        // sent, the at below throws instead of reading past the end.
        EXPECT_FALSE(sent.empty());
        EXPECT_EQ(sent.at(0).request.Body()["eventKey"], eventKey);
        return Succeed(Json{{"messages", messages}}.dump());
    }

    static void Push(const Json& entry) {
        Json data = entry;
        data["category"] = "guild";
        GameSparksMessageCentre::OnChatMessage(
            BackendMessage(Json{{"@class", ".ScriptMessage_ChatMessage"}, {"data", data}}));
    }

    static std::vector<std::string> Shown(const GuildChatController& chat) {
        std::vector<std::string> shown;
        for (const Ref<BaseChatItem>& item : chat.Items())
            shown.push_back(std::to_string(item->Metadata().index) + " " + item->Metadata().type);
        return shown;
    }

    static std::string TextOf(const BaseChatItem& item) {
        return item.Owner().Find("Bubble/Text")->GetComponent<Label>()->PlainText();
    }
};

TEST_F(GuildChatTest, TheRoomShowsEveryKindInOrderAndDrawsTheTagsThatTheFilterKept) {
    GuildChatController& chat = Open();
    // The reply is out of order on purpose: 2, 0, 1 must be shown as 0, 1, 2.
    const Json asked = AnswerWith("RequestNewerMessages",
                                  {Text(2, "<b>Hold</b> the wall"),
                                   Entry(0, "activity",
                                         {{"activity_type", "joined"},
                                          {"translation_term", "TEXT_GUILD_ACTIVITY_JOINED"},
                                          {"translation_params", {"Bea"}}}),
                                   Entry(1, "join_request", {{"fromPlayer", "P3"}, {"messageText", "Let me in"}})});
    // With no message known yet, -1 asks for the room from its start.
    EXPECT_EQ(asked["LastKnownMessage"], -1);
    Step();
    EXPECT_THAT(Shown(chat), testing::ElementsAre("0 activity", "1 join_request", "2 text"));
    EXPECT_EQ(TextOf(*chat.Items()[2]), "Hold the wall");
    EXPECT_EQ(chat.Items()[2]->Owner().Find("Bubble/Header/Name")->GetComponent<Label>()->PlainText(), "Bea");
}

TEST_F(GuildChatTest, TheSenderOfAMessageAndThePlayerWhoAsksToJoinShowTheirStatistics) {
    // Both taps open this popup, and its request for statistics is what tells whose profile was
    // asked for.
    Spawn(R"(
RegisterChildScreens:
/PlayerStatsPopup: {inherits: Frontend/PlayerStatsPopup})");
    GuildChatController& chat = Open();
    AnswerWith("RequestNewerMessages", {Text(1, "Hello"), Entry(0, "join_request", {{"fromPlayer", "P3"}})});
    Step();
    ASSERT_EQ(chat.Items().size(), 2);
    // Empties sent after reading it, so the second tap cannot pass on the first one's request.
    const auto askedFor = [&] {
        const std::string asked = sent.empty() ? "" : sent.back().request.Body().value("PlayerId", "");
        sent.clear();
        return asked;
    };
    auto* profile = chat.Items()[1]->Owner().GetComponentInChildren<ViewProfileButton>();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->PlayerId(), "P2");
    profile->Show();
    EXPECT_EQ(askedFor(), "P2");
    // Here the player comes from the payload's fromPlayer, P3, and not from the entry's source,
    // P2.
    Ref(chat.Items()[0]->GetComponent<GuildJoinRequestChatItem>())->UI_ShowProfile();
    EXPECT_EQ(askedFor(), "P3");
}

TEST_F(GuildChatTest, ALateOlderVersionIsIgnoredAndANewerDeletionRemovesTheRow) {
    GuildChatController& chat = Open();
    AnswerWith("RequestNewerMessages", {Text(0, "first", 1000), Text(1, "second", 1000)});
    // Message 0 goes from ts 1000 to 3000, so the version of 2000 that arrives later is dropped.
    Push(Text(0, "edited", 3000));
    Push(Text(0, "stale", 2000));
    Step();
    EXPECT_EQ(TextOf(*chat.Items()[0]), "edited");
    Push(Entry(1, "deleted", Json::object(), 500));
    EXPECT_EQ(chat.Items().size(), 2u) << "an older deletion";
    // The deletion's own time has to outlast the row: the text of 3500 is older than the deletion
    // of 4000 and must not bring message 1 back.
    Push(Entry(1, "deleted", Json::object(), 4000));
    Push(Text(1, "revived", 3500));
    EXPECT_THAT(Shown(chat), testing::ElementsAre("0 text"));
    Push(Entry(5, "text", {{"text", "elsewhere"}}, 5000, "G2"));
    EXPECT_EQ(chat.Items().size(), 1u);
    TakeErrors();
}

TEST_F(GuildChatTest, OnlyAChangeOfTheOwnGuildEmptiesTheRoom) {
    GuildChatController& chat = Open();
    AnswerWith("RequestNewerMessages", {Text(0, "hello")});
    Step();
    // Looking at another guild.
    Apply(R"({"guildData": {"id": "G2", "meta": {"name": "Others"}}})");
    Step();
    // The player's own guild id is still G1, so guild data for G2 neither empties the room nor
    // fetches another.
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(chat.Items().size(), 1u);

    // Being removed.
    Apply(R"({"playerDetails": {"player_id": "P1", "guild_id": ""}})");
    Step();
    EXPECT_TRUE(chat.Items().empty());
    EXPECT_TRUE(sent.empty()) << "no room without a guild";
}

TEST_F(GuildChatTest, ACorruptCacheIsReplacedAndTheRoomFetchedWhole) {
    // The file is named after the room and must exist before the tab opens. It cannot be read as a
    // cache, which logs one error and leaves the room to be fetched from -1.
    Files::Write(DataFolders::Persistent() / MessageCacher::CacheFileDir / "G1", "not\na\ncache\n");
    GuildChatController& chat = Open();
    EXPECT_EQ(AnswerWith("RequestNewerMessages", {Text(0, "hello")})["LastKnownMessage"], -1);
    EXPECT_EQ(chat.Items().size(), 1u);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(GuildChatTest, ARoomWhoseIdIsNoPlainFileNameChatsAsEverButWritesNoFile) {
    // Joined to the cache folder, this id would lead to a file G1 one level above it, which is the
    // first place checked at the end.
    const std::string room = "../G1";
    Apply(Json{{"playerDetails", {{"player_id", "P1"}, {"guild_id", room}}},
               {"guildData", {{"id", room}, {"meta", {{"name", "Wardens"}}}}}}
              .dump());
    GuildChatController& chat = Open();
    AnswerWith("RequestNewerMessages", {Entry(0, "text", {{"text", "hello"}}, 1000, room)});
    Step();
    Json pushed = Entry(1, "text", {{"text", "again"}}, 1000, room);
    Push(pushed);
    EXPECT_THAT(Shown(chat), testing::ElementsAre("0 text", "1 text"));

    // The tab is destroyed before the check, so a write made as it closes would be noticed too.
    Destroy(&chat.Owner());
    Step();
    EXPECT_FALSE(std::filesystem::exists(DataFolders::Persistent() / "G1"));
    EXPECT_FALSE(std::filesystem::exists(DataFolders::Persistent() / MessageCacher::CacheFileDir));
}

TEST_F(GuildChatTest, AReplyWithoutMessagesEndsTheLoadOfOlderOnes) {
    GuildChatController& chat = Open();
    AnswerWith("RequestNewerMessages", {Text(40, "latest")});
    chat.LoadOlderMessages();
    ASSERT_TRUE(chat.IsLoadingOlder());
    // With 40 as the oldest message held, one load asks for 20 indices and not for everything
    // below.
    EXPECT_THAT(sent.at(0).request.Body()["Messages"]["indices"].size(), 20u);
    Answer("{}");
    EXPECT_FALSE(chat.IsLoadingOlder());
    // A reply without messages counts as the end of the history, even though nothing below 40 was
    // received.
    EXPECT_FALSE(chat.CanLoadMore());
}

} // namespace
} // namespace Stonefray
