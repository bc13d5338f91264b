/*
 * Drives sign-in, server messages, remote configuration, table bundles, downloads and account
 * switching with a scripted backend in place of a live one. Requests that the game makes wait in
 * sent until Answer replies to one and hands back what was asked, while analytics events gather in
 * events. Time moves only when a test advances it, so the order of pushes, answers and advances is
 * part of each case. Tests that need a configuration service or a games service replace the global
 * one with a scripted class.
 */
#include "backend/auth/SocialLogin.h"
#include "backend/core/Backend.h"
#include "backend/core/GameSparksManager.h"
#include "backend/core/GameSparksMessageCentre.h"
#include "backend/startup/ConfigBundleUpdater.h"
#include "backend/startup/ForcedEnvironment.h"
#include "backend/startup/RemoteConfigManager.h"
#include "data/GlobalConfig.h"
#include "data/profile/PlayerRewardUpdate.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/CardTable.h"
#include "data/tables/ChestTable.h"
#include "engine/core/Content.h"
#include "engine/core/Crypto.h"
#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "foundation/LogFile.h"
#include "platform/services/Browser.h"
#include "platform/services/GamesService.h"
#include "services/FileDownloader.h"
#include "support/ScriptedBackend.h"
#include "support/TestServer.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/screens/StandardPopups.h"

#include <thread>

namespace Stonefray {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Key = RemoteConfigManager::Value;

class SessionTest : public ScriptedBackendTest {
protected:
    void SpawnSession() {
        Spawn("{GameSparksManager: {}, GameSparksMessageCentre: {}, /Sdk: {active: false, BackendSdk: {}}}");
    }

    // Delivers a message as the live connection would. Its handlers have run by the time this
    // returns, so tests check the effect without a step.
    static void Push(const std::string& classTag, const std::string& id, const Json& data = Json::object()) {
        BackendConnection::Instance().Deliver(
            BackendMessage({{"@class", classTag}, {"messageId", id}, {"data", data}}));
    }
};

// The message id decides what is new, whichever way a message arrives.
TEST_F(SessionTest, AMessageIsHandledOnceWhetherPushedOrPolled) {
    SpawnSession();
    std::vector<std::string> handled;
    GameSparksMessageCentre::OnMatchFoundMessage.Add(
        this, [&](const BackendMessage& message) { handled.push_back(message.MessageId()); });
    Push(".MatchFoundMessage", "live");
    Push(".MatchFoundMessage", "live");

    GameSparksMessageCentre::SetPollingEnabled(true);
    // Long enough for the first poll to have gone out, which the answer below needs.
    Advance(3.9f);
    // Of the four, "live" was already handled when pushed, "seen" is marked as seen and "odd" has
    // a class that nothing here handles, which leaves "missed".
    Answer(R"({"messageList": [
        {"id": "live", "message": {"@class": ".MatchFoundMessage", "messageId": "live"}},
        {"id": "seen", "seen": true, "message": {"@class": ".MatchFoundMessage", "messageId": "seen"}},
        {"id": "odd", "message": {"@class": ".Novelty", "messageId": "odd"}},
        {"id": "missed", "message": {"@class": ".MatchFoundMessage", "messageId": "missed"}}]})");
    EXPECT_THAT(handled, ElementsAre("live", "missed"));
    // The game follows the poll with a request that names just the newly handled message.
    EXPECT_EQ(Answer("{}")["messageIds"].dump(), R"(["missed"])");
    EXPECT_THAT(sent, IsEmpty());
    // At 4.1 seconds after polling began, the next poll is waiting.
    Advance(0.2f);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(SessionTest, ForcedLoginsAreThrottledAndCommandsAreForDevelopers) {
    SpawnSession();
    Advance(1);
    // The ids differ, so a login that is held back is held back by time and not as a repeated
    // message. Three pushes 0.3 seconds apart give two logins.
    for (const char* id : {"a", "b", "c"}) {
        Push(".ScriptMessage_ForceRelogin", id);
        Advance(0.3f);
    }
    EXPECT_EQ(sent.size(), 2u);

    std::vector<std::string> commands;
    GameSparksManager::OnConsoleCommand.Add(this, [&](const std::string& line) { commands.push_back(line); });
    // Dropped, because the user is not yet a developer; the same kind of message gets through once
    // the flag is set.
    Push(".ScriptMessage_ConsoleCommand", "d", {{"command", "first"}});
    User().IsDeveloper = true;
    Push(".ScriptMessage_ConsoleCommand", "e", {{"command", "second"}});
    EXPECT_THAT(commands, ElementsAre("second"));
}

TEST_F(SessionTest, OnlyALongAbsenceLogsInAgain) {
    Spawn("Emberkeep: {enabled: false}");
    SpawnSession();
    Apply("{}");
    // The boundary lies between the two values: 300 seconds away sends nothing and 301 sends one
    // login. Nothing is answered in between, so sent counts across both rounds.
    for (const auto& [seconds, logins] : {std::pair{300, 0u}, {301, 1u}}) {
        TheEngine().SetPaused(true);
        // The clock moves while the game is paused, which makes the jump count as absence.
        Time::SetWallClock(Time::WallClock() + std::chrono::seconds(seconds));
        TheEngine().SetPaused(false);
        EXPECT_EQ(sent.size(), logins);
    }
    // Each pause reports the notification switches as it schedules the reminders.
    EXPECT_THAT(events, ElementsAre(StartsWith("notification_settings"), HasSubstr(R"("source":"resume")"),
                                    StartsWith("notification_settings"), HasSubstr(R"("source":"resume")")));
}

TEST_F(SessionTest, TheFirstTenDistinctErrorsAreReported) {
    Spawn("Emberkeep: {enabled: false}");
    Log::Warning("not an error");
    // Halving i logs each fault twice, "fault 0" to "fault 11". Repeats do not use up the limit of
    // ten, so the last one reported is "fault 9"; if they did, it would be "fault 4".
    for (int i = 0; i < 24; ++i)
        Log::Error("fault {}", i / 2);
    TakeErrors();
    ASSERT_EQ(events.size(), 10u);
    EXPECT_THAT(events.back(), HasSubstr("fault 9"));
}

TEST_F(SessionTest, AnErrorIsReportedWithTheStackWhereItWasLogged) {
    Spawn("Emberkeep: {enabled: false}");
    Log::Error("a fault");
    TakeErrors();
    const std::string log = LogFile::GetLogContent();
    const size_t line = log.find(") Error - a fault\n");
    ASSERT_NE(line, std::string::npos) << log;
    // The next entry of the file is the stack, one frame a line, with nothing between.
    const std::string next = log.substr(log.find('\n', line) + 1);
    // Skips the entry's own prefix, which ends with a bracket and a space, to reach the first
    // stack frame.
    EXPECT_THAT(next.substr(next.find(") ") + 2), StartsWith(" 0# ")) << log;
    // The event carries the message and the stack in one text, joined by a space.
    ASSERT_THAT(events, ElementsAre(HasSubstr("a fault 0# ")));
}

// A configuration service that fetches nothing: it counts the requests, and a test decides when a
// fetch ends and how. The using lines open members of the base class to the tests.
struct ScriptedRemoteConfig : RemoteConfigService {
    void Fetch(TimeSpan) override { ++fetches; }
    // The exchange empties the slot, so each result is handed over once and a later step does not
    // see it again.
    std::optional<FetchInfo> TakeFinishedFetch() override { return std::exchange(finished, std::nullopt); }
    using RemoteConfigService::m_Fetched;
    using RemoteConfigService::ReadValues;

    int fetches = 0;
    std::optional<FetchInfo> finished;
};

// Each key shows one level. The file's "2" counts as true and beats the service's "false"; the
// file's "soon" is no number, so the service's 7 is used; the last key is in neither and gets its
// default of 150.
TEST_F(SessionTest, RemoteValuesComeFromTheFileThenTheServiceThenTheDefaults) {
    auto& service = RemoteConfigService::Replace<ScriptedRemoteConfig>();
    Files::Write(DataFolders::Persistent() / "forceRemoteConfig.json",
                 R"({"values": {"maintenance_mode": "2", "mine_unlock_level": "soon"}})");
    auto& manager = *Spawn("RemoteConfigManager: {}").GetComponent<RemoteConfigManager>();
    manager.StartFetch();
    // No fetch reaches the service until the FirebaseManager has been initialised.
    EXPECT_EQ(service.fetches, 0);
    Spawn("FirebaseManager: {}").GetComponent<FirebaseManager>()->Init();
    manager.StartFetch();
    EXPECT_EQ(service.fetches, 1);

    // A fetch that ends while pending must not block the next.
    service.finished = {RemoteConfigService::FetchStatus::Pending};
    // The step lets the manager take the finished result; without it the next StartFetch would
    // still find the first fetch running.
    Step();
    manager.StartFetch();
    EXPECT_EQ(service.fetches, 2);

    // Filled in by hand, since the scripted Fetch brings no values. The successful result in the
    // next step puts them to use.
    service.m_Fetched = {{"maintenance_mode", "false"}, {"mine_unlock_level", "7"}};
    service.finished = {RemoteConfigService::FetchStatus::Success};
    Step();
    EXPECT_TRUE(RemoteConfigManager::GetBoolValue(Key::maintenance_mode));
    EXPECT_EQ(RemoteConfigManager::GetIntValue(Key::mine_unlock_level), 7);
    EXPECT_EQ(RemoteConfigManager::GetIntValue(Key::soft_ai_cutoff), 150);
}

TEST_F(SessionTest, AHostileRemoteConfigurationIsRefusedAndTheLastOneKept) {
    using Status = RemoteConfigService::FetchStatus;
    auto& service = RemoteConfigService::Replace<ScriptedRemoteConfig>();
    // A good reply comes first, so that there is something to keep when the later ones are
    // refused.
    ASSERT_EQ(service.ReadValues(R"({"mine_unlock_level": 4, "gdpr_popup": "true", "odd": {"a": [1]}})"),
              Status::Success);
    // Brackets nested 200,000 deep could exhaust the stack of a parser that recurses, so the depth
    // has to be limited while reading.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    std::string wide = "{";
    for (int key = 0; key < 400'000; ++key)
        wide += fmt::format("{}\"k{}\": 0", key ? "," : "", key);
    // One reply for each limit, in the order of the errors expected below: too deep, too many
    // keys, and valid JSON that is not an object.
    for (const std::string& reply : {R"({"mine_unlock_level": )" + deep + "}", wide + "}", std::string("[1]")})
        EXPECT_EQ(service.ReadValues(reply), Status::Invalid);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("remote configuration: nested more than 24 deep"),
                                          HasSubstr("remote configuration: more than 4000 keys"),
                                          HasSubstr("remote configuration: not an object")));

    // Activating after the refusals yields the first reply's values, which shows that a refused
    // reply leaves nothing behind.
    service.ActivateFetched();
    EXPECT_EQ(RemoteConfigManager::GetIntValue(Key::mine_unlock_level), 4);
    // A value that is itself an object is kept as compact JSON text.
    EXPECT_EQ(service.GetValue("odd"), R"({"a":[1]})");
}

TEST_F(SessionTest, AFileOrTheRemoteBuildNumberChoosesTheEnvironment) {
    using ForcedEnvironment::Env;
    auto& service = RemoteConfigService::Replace<ScriptedRemoteConfig>();
    Spawn("RemoteConfigManager: {}");
    Files::Write(DataFolders::Persistent() / "forceEnvironment.txt", "dev\n");
    EXPECT_EQ(ForcedEnvironment::GetForcedEnvironment(), Env::NotForced);

    // The remote value names this very build, which moves it to staging.
    service.m_Fetched = {{"force_preview_build_number", GlobalConfig::Instance()->Version.BuildNumber()}};
    service.ActivateFetched();
    EXPECT_EQ(ForcedEnvironment::GetForcedEnvironment(), Env::Staging);
    // A choice made explicitly outranks the remote build number, which still matches here.
    ForcedEnvironment::SetForcedEnvironment(Env::Production);
    EXPECT_EQ(ForcedEnvironment::GetForcedEnvironment(), Env::Production);
}

TEST_F(SessionTest, ABundleWithoutItsTablesLeavesTheOldOnes) {
    Files::Write(ConfigBundleUpdater::CachedZipFileName(), "not a zip");
    const std::string loaded = GlobalConfig::Instance()->Version.DataVersion();
    std::vector<BundleUpdateResult> results;
    // The hash passed in is that of the cached file's own bytes, so the file matches what is asked
    // for and still cannot be used.
    ConfigBundleUpdater::RefreshConfigBundle({Crypto::Md5Hex("not a zip")}, {},
                                             {this, [&](BundleUpdateResult result) { results.push_back(result); }});

    EXPECT_THAT(results, ElementsAre(BundleUpdateResult::Failed));
    EXPECT_THAT(events, ElementsAre(HasSubstr("configDownloadFailed")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Connection lost")));
    // Both the version and a card are checked, since a failed update must change neither the label
    // nor the tables.
    EXPECT_EQ(GlobalConfig::Instance()->Version.DataVersion(), loaded);
    EXPECT_TRUE(GlobalConfig::Instance()->CardTable().GetCard(1001));
}

TEST_F(SessionTest, ABundleWithAMalformedTableNamesItAndLeavesTheOldOnes) {
    const ScratchFolder scratch;
    const auto tables = scratch.Path() / "tables";
    std::filesystem::copy(Content::DefaultRoot() / "tables", tables);
    // The JSON breaks off in the middle of row 4002. The other tables are intact copies, so only
    // this one can make the bundle unusable.
    Files::Write(tables / "Chest_Table.json", R"({"chests": {"4002": )");
    const auto script = Content::DefaultRoot().parent_path() / "tools/scripts/zip-tables";
    // Packs the folder with the project's own script, so the test reads a bundle of the real
    // layout. The quotes keep paths with spaces whole.
    ASSERT_EQ(std::system(fmt::format("'{}' '{}' '{}'", script.string(), tables.string(),
                                      (scratch.Path() / "bundle.zip").string())
                              .c_str()),
              0);
    const std::string loaded = GlobalConfig::Instance()->Version.DataVersion();

    EXPECT_FALSE(ConfigBundleUpdater::LoadConfigBundle(scratch.Path() / "bundle.zip"));
    EXPECT_THAT(LogFile::GetLogContent(), HasSubstr("unusable: Chest_Table.json"));
    EXPECT_EQ(GlobalConfig::Instance()->Version.DataVersion(), loaded);
    // The row that was cut short in the bundle is still there from the tables loaded before.
    EXPECT_TRUE(GlobalConfig::Instance()->ChestTable().GetRow(4002));
}

TEST_F(SessionTest, ADevelopersLoadUnpacksTheCachedBundleAndLoadsWhatItHolds) {
    EXPECT_FALSE(ConfigBundleUpdater::LoadCached()) << "nothing is cached yet";

    const ScratchFolder scratch;
    const auto tables = scratch.Path() / "tables";
    std::filesystem::copy(Content::DefaultRoot() / "tables", tables);
    Json chests = Json::parse(Files::Read(tables / "Chest_Table.json").value());
    // The changed duration is the mark by which the test later recognises that the cached bundle
    // was loaded.
    chests["chests"]["4002"]["time_minutes"] = 540;
    Files::Write(tables / "Chest_Table.json", chests.dump());
    // A bundle may leave a table out and still load.
    std::filesystem::remove(tables / "SeasonRewards_Table.json");
    const auto script = Content::DefaultRoot().parent_path() / "tools/scripts/zip-tables";
    ASSERT_EQ(std::system(fmt::format("'{}' '{}' '{}'", script.string(), tables.string(),
                                      ConfigBundleUpdater::CachedZipFileName().string())
                              .c_str()),
              0);
    // Left by an older bundle that held a table which this one leaves out; read, it would spoil the load.
    const auto unpacked = ConfigBundleUpdater::ConfigBundleCachePath();
    Files::Write(unpacked / "SeasonRewards_Table.json", "{");

    ASSERT_TRUE(ConfigBundleUpdater::LoadCached());
    EXPECT_EQ(GlobalConfig::Instance()->ChestTable().GetRow(4002)->time_minutes, 540);
    // After the load the data version is the MD5 of the zip file itself.
    EXPECT_EQ(GlobalConfig::Instance()->Version.DataVersion(),
              ConfigBundleUpdater::CalculateMD5(ConfigBundleUpdater::CachedZipFileName()));
    EXPECT_TRUE(std::filesystem::exists(unpacked / "Chest_Table.json"));
    // Unpacking clears the folder first, so a stale table cannot mix with the new ones.
    EXPECT_FALSE(std::filesystem::exists(unpacked / "SeasonRewards_Table.json"));
    EXPECT_THAT(LogFile::GetLogContent(), HasSubstr("Loading cached config bundle for DEV"));
}

// The second request for an address that is already being fetched joins the first download and is
// given its file, so "first" is reported twice and "second" never.
TEST_F(SessionTest, DownloadsAreSharedAndKept) {
    const TestServer server;
    auto& downloader = *Spawn("FileDownloader: {}").GetComponent<FileDownloader>();
    std::vector<std::string> outcomes;
    const FileDownloader::DownloadFileCallback note{
        this, [&](const std::filesystem::path& file, const FileDownloader::Result& error) {
            outcomes.push_back(file.filename().string() + (error ? " failed" : ""));
        }};
    const std::string url = server.Address().HttpUrl(Protocol::RemoteConfigPath);
    const std::filesystem::path folder = DataFolders::Temporary();

    downloader.DownloadFile(url, folder / "first", false, note);
    downloader.DownloadFile(url, folder / "second", false, note);
    downloader.DownloadFile(url + "/missing", folder / "third", false, note);
    // The comma runs a step before each count, because downloads report while the game is
    // stepping.
    ASSERT_TRUE(Eventually([&] { return Step(), outcomes.size() == 3; }));
    // The file is already there, so the callback runs within the call and no step is needed before
    // the check.
    downloader.DownloadFile(url, folder / "first", false, note);
    EXPECT_THAT(outcomes, testing::UnorderedElementsAre("first", "first", "third failed", "first"));
    // A failed download leaves no file that could later be taken for a finished one.
    EXPECT_FALSE(std::filesystem::exists(folder / "third"));

    // The extension comes from the path alone: the dot in the query is ignored here, and so is the
    // one in the host name below.
    EXPECT_EQ(FileDownloader::GetCacheFilePath("http://a.org/b.png?c=d.e").extension(), ".png");
    EXPECT_EQ(FileDownloader::GetCacheFilePath("http://a.org").extension(), "");
}

TEST_F(SessionTest, OnlyWebAddressesAreOpened) {
    std::vector<std::string> calls;
    CallLog::OnRecorded().Add(this, [&](const std::string& call) { calls.push_back(call); });
    // Refused in turn are a file address, a text that a command line could read as an option, and
    // a web address with a space in it.
    for (const char* url : {"file:///etc/passwd", "--help", "https://a.org/ b", "https://a.org/game"})
        Backend::Instance().GotoStore(url);
    EXPECT_THAT(calls, ElementsAre("browser open https://a.org/game"));
}

// A games service whose player is signed in at once. The flag lets one test cover platforms that
// sign identities and those that do not.
struct SignedInService : GamesService {
    void Authenticate(const Callback<bool, const std::string&>& onComplete) override { onComplete(true, ""); }
    void GetAnotherServerAuthCode(std::function<void(std::string)> onComplete) override {
        // The code arrives on another thread, as a platform may deliver it. Joining means that the
        // callback has run before the method returns.
        std::thread(onComplete, "code").join();
    }
    bool SignsIdentities() const override { return signs; }

    bool signs = false;
};

// Connects with each provider twice, once declining the switch and once accepting it. The first
// request asks for an error instead of a switch, so the player can be asked before the account
// changes.
TEST_F(SessionTest, AnotherPlayersAccountIsOfferedAsASwitch) {
    Instantiate(Resources::Load<GameObject>("UI/Managers"));
    auto& service = GamesService::Replace<SignedInService>();
    for (const char* provider : {"PlatformAuthPlayGames: {}", "PlatformAuthGameCenter: {}"}) {
        GameObject& object = Spawn(provider);
        for (const bool wantSwitch : {false, true}) {
            bool connected = false;
            SocialLogin::ConnectSocialProviders({this, [&](bool success) { connected = success; }}, true);
            EXPECT_EQ(
                Answer(R"({"error": {"errorOnSwitch": "ACCOUNT_SWITCH"}, "switchSummary": {"displayName": "Ada"}})")
                    ["errorOnSwitch"],
                true);
            // Gives the prompt time to open before it is looked up, and the later advance lets its
            // answer take effect.
            Advance(1);
            auto* prompt = ScreenRegistry::Instance()->GetScreen<ConfirmPopup>();
            wantSwitch ? prompt->UI_Yes() : prompt->UI_Cancel();
            Advance(1);
            if (wantSwitch) {
                // Accepting repeats the request with the switch allowed, then sends one more that
                // gives the reason for changing users.
                EXPECT_EQ(Answer("{}")["errorOnSwitch"], false);
                EXPECT_EQ(Answer(R"({"scriptData": {"suspended": 1}})")["Reason"], "switch users on social auth");
            }
            // Connecting counts as a success even when the switch was declined, and declining
            // sends nothing further.
            EXPECT_TRUE(connected) << provider;
            EXPECT_THAT(sent, IsEmpty());
        }
        // Removed at once, so that the next round finds only its own provider, this time with
        // signed identities.
        DestroyImmediate(&object);
        service.signs = true;
    }
    EXPECT_FALSE(SocialLogin::WantAutomaticSocialConnect());
}

} // namespace
} // namespace Stonefray
