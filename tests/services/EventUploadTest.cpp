/*
 * Runs the game's analytics uploader against a live test server and checks which event files
 * arrive, in what order, and what becomes of the others. A test writes numbered files into the
 * "pending" or "uploading" folder, and game time then passes in half-second steps until the
 * server's own record shows the expected numbers. The fixture sets the shared server address
 * before a test body runs. What a test needs from the start, such as a dead server or a replaced
 * platform, it arranges before StartServices.
 */
#include "engine/core/Scenes.h"
#include "engine/core/Text.h"
#include "services/Services.h"
#include "services/analytics/library/AnalyticsService.h"
#include "services/analytics/library/EventEmitter.h"
#include "services/analytics/library/EventFiles.h"
#include "services/analytics/library/PlatformSpecific.h"
#include "support/EngineTest.h"
#include "support/TestServer.h"

namespace Stonefray::Quillmark::Analytics {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class EventUpload : public EngineTest {
protected:
    // The server member is built before this body runs, so its address is known here.
    EventUpload() { ServerAddress::SetCurrent(server.Address()); }
    // The address is shared by the whole process, so it is emptied before the server it names is
    // destroyed.
    ~EventUpload() override { ServerAddress::SetCurrent({}); }

    // The number is both the file's name and the event's sequence, so 5.json reports itself as 5
    // in Received. The extra lines follow the event unchanged, which lets a test add lines that
    // are not JSON.
    static void AddFile(const std::string& folder, int number, std::string_view moreLines = {}) {
        const Json line{{"data", Json::object()}, {"session_id", "old"}, {"sequence", number}, {"event_type", "probe"}};
        Files::Write(AnalyticsService::GetDirectory(folder) / fmt::format("{}.json", number),
                     line.dump() + '\n' + std::string(moreLines));
    }

    /// The numbers of the files from AddFile, in the order in which the server got them.
    std::vector<int> Received() const {
        std::vector<int> numbers;
        // The game sends events of its own to the same server, so those of other types are passed
        // over.
        for (const std::string& line : Text::SplitLines(server.Admin({"analytics"})))
            if (const Json event = Json::parse(line); event["event_type"] == "probe")
                numbers.push_back(event["sequence"]);
        return numbers;
    }

    bool Await(const std::function<bool()>& condition) {
        return Eventually([&] {
            Advance(0.5f);
            return condition();
        });
    }

    TestServer server;
};

TEST_F(EventUpload, FilesWaitOutAnOutageAndThenGoOldestFirst) {
    server.Kill();
    // The numbers are written out of order and over both folders. Sorted as text, 12.json would
    // come before 5.json, so the expected 5, 7, 12 needs a comparison by number.
    AddFile("pending", 12);
    AddFile("pending", 5);
    AddFile("uploading", 7);
    // Neither name is a number with .json after it. "4.partial" would come first if the number
    // alone counted.
    for (const char* name : {"notes.txt", "4.partial"})
        Files::Write(AnalyticsService::GetDirectory("pending") / name, "not ours");
    StartServices();

    const EventEmitter& uploader = *Scenes::Find<EventEmitter>();
    ASSERT_TRUE(Await([&] { return uploader.RetryWait().has_value(); }));
    EXPECT_NEAR(*uploader.RetryWait(), 22.5f, 2.5f);
    // The first wait lies between 20 and 25 seconds, so a value above 25 can only be a later,
    // longer one. An empty wait compares as less than any number and keeps the loop going.
    ASSERT_TRUE(Await([&] { return uploader.RetryWait() > 25; }));
    EXPECT_NEAR(*uploader.RetryWait(), 47.5f, 7.5f);

    server.Restart();
    ASSERT_TRUE(Await([&] { return !uploader.RetryWait() && Received().size() == 3; }));
    EXPECT_THAT(Received(), ElementsAre(5, 7, 12));
    EXPECT_TRUE(std::filesystem::exists(AnalyticsService::GetDirectory("pending") / "4.partial"));
    EXPECT_TRUE(Await([&] { return Text::Contains(server.Admin({"analytics"}), "SessionHeartbeat"); }));
}

// Stands in for the platform's uploader and sends nothing, so whatever reaches the server came
// from the game's own.
struct RecordingPlatform : Platform::PlatformSpecific {
    void BeginBackgroundUpload(const std::filesystem::path& cache, const std::filesystem::path& uploading,
                               const std::string& url) override {
        started.push_back({cache, uploading, url});
    }
    std::vector<std::tuple<std::filesystem::path, std::filesystem::path, std::string>> started;
};

TEST_F(EventUpload, InTheBackgroundThePlatformsUploaderTakesOverUntilTheGameIsBack) {
    const RecordingPlatform& platform = Platform::PlatformSpecific::Replace<RecordingPlatform>();
    StartServices();
    TheEngine().SetPaused(true);
    ASSERT_EQ(platform.started.size(), 1u);
    const auto& [cache, uploading, url] = platform.started[0];
    EXPECT_EQ(cache, AnalyticsService::GetDirectory("pending"));
    EXPECT_EQ(uploading, AnalyticsService::GetDirectory("uploading"));
    EXPECT_THAT(url, testing::AllOf(testing::StartsWith(server.Address().HttpUrl()), HasSubstr("&channel=default")));

    AddFile("pending", 3);
    // Twenty seconds pass with a file waiting, and the paused game must leave it alone.
    Advance(20);
    EXPECT_THAT(Received(), testing::IsEmpty());
    TheEngine().SetPaused(false);
    EXPECT_TRUE(Await([&] { return Received() == std::vector{3}; }));
}

TEST_F(EventUpload, NeitherRejectedLinesNorAFileThatWillNotMoveHoldUpTheRest) {
    StartServices();
    // Both folders now hold a 100.json, so the pending one finds its name taken when it should
    // move. Neither copy is expected at the server.
    AddFile("uploading", 100);
    AddFile("pending", 100);
    AddFile("pending", 101, "broken\nalso broken\n");
    AddFile("pending", 102);

    ASSERT_TRUE(Await([&] { return Received().size() == 2; }));
    EXPECT_THAT(Received(), ElementsAre(101, 102));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr("(line 1) (more..)\n"), HasSubstr("(line 2)\n"))));
}

// A file that the uploader would never take itself, having no number for a name, is sent when it is asked for; and
// once the folders have moved, the files of the old ones stay.
TEST_F(EventUpload, AFileIsSentWhenAskedForAndTheFoldersCanMove) {
    StartServices();
    EventEmitter& uploader = *Scenes::Find<EventEmitter>();
    const ScratchFolder moved;
    std::filesystem::create_directories(moved.Path() / "uploading");
    uploader.SetCacheDirectory(moved.Path() / "pending", moved.Path() / "uploading");
    // AddFile writes to the service's own folder, which the uploader has just left.
    AddFile("pending", 3);
    const auto write = [&](std::string_view name, int number) {
        const Json line{{"data", Json::object()}, {"session_id", "old"}, {"sequence", number}, {"event_type", "probe"}};
        Files::Write(moved.Path() / "pending" / name, line.dump() + '\n');
    };
    write("7.json", 7);
    write("by-hand.json", 99);

    ASSERT_TRUE(Await([&] { return uploader.EmitProcessedEvent("by-hand.json"); }));
    ASSERT_TRUE(Await([&] { return Received().size() == 2; }));
    // A name without a number has no place in the order, so either file may come first.
    EXPECT_THAT(Received(), testing::UnorderedElementsAre(7, 99));
    EXPECT_TRUE(std::filesystem::is_empty(moved.Path() / "pending"));
    EXPECT_TRUE(std::filesystem::exists(AnalyticsService::GetDirectory("pending") / "3.json"));
}

TEST_F(EventUpload, AServerWithASecretGetsTheUploadsOfAGameThatKnowsIt) {
    // Set before the restart and before StartServices, so that server and game both start with it.
    setenv(Protocol::ApiSecretVariable, "sesame", true);
    server.Restart();
    AddFile("pending", 3);
    StartServices();
    // The result is kept until the variable is cleared. An ASSERT here would return early and
    // leave the secret set for later tests.
    const bool received = Await([&] { return Received().size() == 1; });
    unsetenv(Protocol::ApiSecretVariable);
    EXPECT_TRUE(received);
}

} // namespace
} // namespace Stonefray::Quillmark::Analytics
