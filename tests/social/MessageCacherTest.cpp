/*
 * Checks the chat cache, which keeps a window of at most MaxCacheSize slots with consecutive
 * indexes, where a missing message is an empty slot. A test picks a room with SetRoomId, calls
 * Load, inserts messages and reads the window back, or saves it and loads it again. On disk each
 * slot takes two lines, metadata and then payload, both empty for a gap; the helpers build such
 * lines so that tests can also write files by hand.
 */
#include "support/EngineTest.h"

#include "social/chat/MessageCacher.h"

namespace Stonefray {
namespace {

// Far enough ahead that messages do not expire during a test; the expiry test sets 1000 instead.
constexpr std::int64_t Later = 4'000'000'000'000;

// The index is part of the text, so a payload shows which message it belongs to. Types other than
// text get an empty object.
ChatData Message(int index, std::int64_t ts = 1000, std::string_view type = "text") {
    return {{.index = index, .source = "P1", .type = std::string(type), .roomId = "G1", .ts = ts, .expiry = Later},
            type == "text" ? R"({"text":"hi )" + std::to_string(index) + R"("})" : std::string("{}")};
}

/// A metadata line of the cache file.
std::string Line(int index) {
    return Message(index).metadata.ToJson().value();
}

/// Metadata of message 5 with that many more keys.
std::string ManyKeys(int count) {
    // Takes off the closing brace, adds the keys k0, k1 and so on, and closes the object again.
    // The line stays valid JSON, so only the number of keys can get it refused.
    std::string line = Line(5);
    line.pop_back();
    for (int key = 0; key < count; ++key)
        line += ",\"k" + std::to_string(key) + "\":0";
    return line + "}";
}

class MessageCacherTest : public EngineTest {
protected:
    std::filesystem::path FileOf(const std::string& room) const {
        return DataFolders::Persistent() / MessageCacher::CacheFileDir / room;
    }

    // An empty slot is reported as -1, so gaps show up in the list.
    std::vector<int> Indexes() const {
        std::vector<int> indexes;
        for (const std::optional<ChatData>* slot : cacher.InIndexOrder())
            indexes.push_back(*slot ? (*slot)->metadata.index : -1);
        return indexes;
    }

    MessageCacher& cacher = *Spawn("MessageCacher:").GetComponent<MessageCacher>();
};

TEST_F(MessageCacherTest, AFileThatDoesNotHoldAWindowIsDeletedAndTheRoomStartsEmpty) {
    const std::string good = Line(5) + "\n" + R"({"text":"a"})" + "\n";
    struct Case {
        const char* what;
        std::string text;
        bool corrupt;
        int last;
    };
    // An empty file is not corrupt: it stays on disk and gives an empty room, whose last index is
    // -1. One extra line break makes the line count odd, and two make a slot, but a window may not
    // end in an empty one. Indexes 3 and 5 side by side fail because 4 has no slot between them.
    const Case cases[] = {
        {"empty file", "", false, -1},
        {"one message", good, false, 5},
        {"gap then message", "\n\n" + good, false, 5},
        {"windows line breaks", Line(5) + "\r\n{}\r\n", false, 5},
        {"odd line count", good + "\n", true, -1},
        {"trailing empty slot", good + "\n\n", true, -1},
        {"metadata not JSON", "{index: 5\n{}\n", true, -1},
        {"metadata not an object", "[5]\n{}\n", true, -1},
        {"metadata of the wrong types",
         R"({"index":"five"})"
         "\n{}\n",
         true, -1},
        {"payload not JSON", Line(5) + "\n{\"text\":\n", true, -1},
        {"indexes not consecutive", Line(3) + "\n{}\n" + good, true, -1},
        // Bounded, so that a damaged file costs no more than a real one to read.
        {"payload nested deep", Line(5) + "\n{\"a\":" + std::string(40, '[') + std::string(40, ']') + "}\n", true, -1},
        {"metadata of a thousand keys", ManyKeys(1000) + "\n{}\n", true, -1},
    };
    for (const Case& test : cases) {
        Files::Write(FileOf("G1"), test.text);
        cacher.SetRoomId("G1");
        const MessageCacher::LoadResult result = cacher.Load();
        EXPECT_EQ(result == MessageCacher::LoadResult::Corrupt, test.corrupt) << test.what;
        EXPECT_EQ(std::filesystem::exists(FileOf("G1")), !test.corrupt) << test.what;
        EXPECT_EQ(cacher.LastKnownIndex(), test.last) << test.what;
        // Taking the errors in each round keeps those of one case out of the next one's count.
        EXPECT_EQ(TakeErrors().size(), test.corrupt ? 1u : 0u) << test.what;
    }
}

TEST_F(MessageCacherTest, AnyIdIsARoomButOnlyAPlainNameGetsAFile) {
    const std::pair<std::string, bool> cases[] = {{"G1", true},    {"abc_DEF-09", true}, {"../G1", false},
                                                  {"a/b", false},  {"..", false},        {"/tmp/x", false},
                                                  {"a\\b", false}, {"G1.txt", false},    {std::string(65, 'a'), false}};
    // A room without a file still works in memory: it loads, takes messages, and Save returns true
    // though nothing is written. Only DeleteCache reports false for it.
    for (const auto& [room, plain] : cases) {
        cacher.SetRoomId(room);
        EXPECT_EQ(cacher.RoomId(), room);
        EXPECT_EQ(cacher.KeepsFile(), plain) << room;
        EXPECT_EQ(cacher.Load(), MessageCacher::LoadResult::Loaded) << room;
        cacher.InsertMessage(Message(0));
        EXPECT_EQ(cacher.LastKnownIndex(), 0) << room;
        EXPECT_TRUE(cacher.Save()) << room;
        // The first case deletes its own G1 file, so for a refused name a file found there would
        // be a stray one. The next line looks one folder up, where "../G1" would lead.
        EXPECT_EQ(std::filesystem::exists(FileOf(plain ? room : "G1")), plain) << room;
        EXPECT_FALSE(std::filesystem::exists(DataFolders::Persistent() / "G1")) << room;
        EXPECT_EQ(cacher.DeleteCache(room), plain) << room;
    }
    cacher.SetRoomId("");
    EXPECT_EQ(cacher.Load(), MessageCacher::LoadResult::NoRoom);
    // This file lies outside the cache folder, exactly where "../precious" points, and must
    // survive the call.
    Files::Write(DataFolders::Persistent() / "precious", "keep");
    EXPECT_FALSE(cacher.DeleteCache("../precious"));
    EXPECT_TRUE(std::filesystem::exists(DataFolders::Persistent() / "precious"));
}

TEST_F(MessageCacherTest, GapsBecomeMissingAndAHugeJumpKeepsOnlyTheWindow) {
    cacher.SetRoomId("G1");
    cacher.Load();
    cacher.InsertMessage(Message(10));
    cacher.InsertMessage(Message(14));
    EXPECT_THAT(Indexes(), testing::ElementsAre(10, -1, -1, -1, 14));
    EXPECT_THAT(cacher.MissingMessages(), testing::ElementsAre(11, 12, 13));
    cacher.InsertMessage(Message(12));
    EXPECT_THAT(cacher.MissingMessages(), testing::ElementsAre(11, 13));

    // The window becomes the 100 slots that end at the new index. Only the last is filled, so 99
    // are missing, the first of them 2,000,000,000 - 99, and the older messages are gone.
    cacher.InsertMessage(Message(2'000'000'000));
    EXPECT_EQ(cacher.GetMessages().size(), size_t{MessageCacher::MaxCacheSize});
    EXPECT_EQ(cacher.MissingMessages().size(), size_t{MessageCacher::MaxCacheSize - 1});
    EXPECT_EQ(cacher.MissingMessages().front(), 2'000'000'000 - 99);
    EXPECT_EQ(cacher.LastKnownIndex(), 2'000'000'000);
}

TEST_F(MessageCacherTest, OlderMessagesFillTheirPlaceInTheWindow) {
    cacher.SetRoomId("G1");
    cacher.Load();
    for (int index = 50; index < 60; ++index)
        cacher.InsertMessage(Message(index));
    // The window held 50 to 59 and now grows at the front. It runs from 45 to 59, which is 15
    // slots, with 46 to 49 empty.
    cacher.InsertMessage(Message(45));
    EXPECT_THAT(cacher.MissingMessages(), testing::ElementsAre(46, 47, 48, 49));
    EXPECT_EQ(cacher.GetMessages().front()->metadata.index, 45);
    EXPECT_EQ(cacher.GetMessages().size(), 15u);

    // A full ring: newest 500 at position 37.
    cacher.SetRoomId("G2");
    // These 100 messages fill the window exactly. The 37 after them push out the oldest, which
    // leaves 438 to 537.
    for (int index = 401; index <= 500; ++index)
        cacher.InsertMessage(Message(index));
    for (int index = 501; index <= 537; ++index)
        cacher.InsertMessage(Message(index));
    cacher.InsertMessage(Message(460, 2000));
    EXPECT_EQ(cacher.InIndexOrder()[460 - 438]->value().metadata.ts, 2000);
    cacher.InsertMessage(Message(437, 2000));
    EXPECT_EQ(cacher.InIndexOrder().front()->value().metadata.index, 438) << "too old for the window";
}

TEST_F(MessageCacherTest, ALateOlderVersionNeverRevivesADeletedMessage) {
    cacher.SetRoomId("G1");
    cacher.Load();
    cacher.InsertMessage(Message(1, 1000));
    cacher.InsertMessage(Message(2, 1000));
    cacher.InsertMessage(Message(1, 3000, "deleted"));
    // The stored version has time stamp 3000, so this one with 2000 is dropped and the message
    // stays deleted.
    cacher.InsertMessage(Message(1, 2000));
    EXPECT_EQ(cacher.GetMessages()[0]->metadata.type, "deleted");
    cacher.InsertMessage(Message(2, 1000, "deleted"));
    EXPECT_EQ(cacher.GetMessages()[1]->metadata.type, "deleted") << "the same time stamp may replace";
}

TEST_F(MessageCacherTest, ASavedRingLoadsOldestFirstAndExpiredMessagesComeBackDeleted) {
    cacher.SetRoomId("G1");
    cacher.Load();
    // After message 132 the window is 33 to 132. Message 130, which has expired, is then in slot
    // 97, and 129 in slot 96; 131 was never inserted and is the only gap.
    for (int index = 0; index < 130; ++index)
        cacher.InsertMessage(Message(index));
    ChatData expired = Message(130);
    expired.metadata.expiry = 1000;
    cacher.InsertMessage(expired);
    cacher.InsertMessage(Message(132));
    ASSERT_TRUE(cacher.Save());

    // Selecting the room again before Load makes the checks read what was saved, not what was
    // still in memory.
    cacher.SetRoomId("G1");
    ASSERT_EQ(cacher.Load(), MessageCacher::LoadResult::Loaded);
    EXPECT_EQ(cacher.GetMessages().front()->metadata.index, 33);
    EXPECT_EQ(cacher.GetMessages().back()->metadata.index, 132);
    EXPECT_EQ(cacher.GetMessages()[97]->metadata.type, "deleted");
    EXPECT_EQ(cacher.GetMessages()[97]->payload, "{}");
    EXPECT_THAT(cacher.MissingMessages(), testing::ElementsAre(131));
    EXPECT_EQ(cacher.GetMessages()[96]->payload, R"({"text":"hi 129"})") << "kept as received";

    // A file of 120 slots keeps its newest 100.
    std::string text;
    // Slots 0 to 19 are dropped, so the window starts at 20. A file longer than the window is cut,
    // not treated as corrupt.
    for (int index = 0; index < 120; ++index)
        text += Line(index) + "\n{}\n";
    Files::Write(FileOf("G3"), text);
    cacher.SetRoomId("G3");
    ASSERT_EQ(cacher.Load(), MessageCacher::LoadResult::Loaded);
    EXPECT_EQ(cacher.GetMessages().size(), 100u);
    EXPECT_EQ(cacher.GetMessages().front()->metadata.index, 20);
}

} // namespace
} // namespace Stonefray
