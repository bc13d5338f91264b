/*
 * Drives the event service from end to end: a test starts it, submits events through the
 * submitters or the screens, then stops it and compares the JSON lines left in the pending
 * directory. Written() ends that path, since it shuts the service down and deletes what it has
 * read. Other tests gather the recorded calls to outside services instead and compare their text
 * and order. The last two cover a dependency check answered from another thread and the mirror
 * that feeds a debugging viewer.
 */
#include "data/profile/PlayerRewardUpdate.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Application.h"
#include "engine/core/Text.h"
#include "services/FirebaseManager.h"
#include "services/OnboardingTracker.h"
#include "services/analytics/Submitters.h"
#include "services/analytics/events/AppEvents.h"
#include "services/analytics/events/MatchEvents.h"
#include "services/analytics/events/SocialEvents.h"
#include "services/analytics/events/UiEvents.h"
#include "services/analytics/library/EditorConnection.h"
#include "services/analytics/library/EventFiles.h"
#include "support/EngineTest.h"
#include "ui/screens/MainFrameController.h"
#include "ui/screens/Shelf.h"

#include <thread>

namespace Stonefray {
namespace {

using namespace Analytics::Events;
namespace Library = Quillmark::Analytics;
namespace AnalyticsService = Library::AnalyticsService;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AnalyticsTest : public EngineTest {
protected:
    /// Stops the service, and takes every line that it has written.
    std::vector<Json> Written() {
        // The shutdown has to come before the listing, because events still with the service would
        // not yet be found among the pending files.
        AnalyticsService::Shutdown();
        std::vector<Json> lines;
        for (const auto& [number, file] : Library::EventFiles::List(AnalyticsService::GetDirectory("pending"))) {
            for (const std::string& line : Text::SplitLines(*Files::Read(file)))
                lines.push_back(Json::parse(line));
            // Each file goes once it has been read, so a second call in the same test returns the
            // lines of the later run alone.
            std::filesystem::remove(file);
        }
        return lines;
    }

    // Joins number and type into one text, such as "0 Install", so that a single matcher checks
    // the order, the numbering and the absence of extra events.
    static std::vector<std::string> TypesOf(const std::vector<Json>& lines) {
        std::vector<std::string> types;
        for (const Json& line : lines)
            types.push_back(fmt::format("{} {}", line["sequence"].get<int>(), line["event_type"].get<std::string>()));
        return types;
    }

    void ListenToOutsideServices() {
        // Calls recorded before this point are not gathered, so a test runs this first.
        CallLog::OnRecorded().Add(this, [this](const std::string& call) { calls.push_back(call); });
    }

    std::vector<std::string> calls;
};

TEST_F(AnalyticsTest, ReportsAnInstallOnceAndEverySession) {
    AnalyticsService::Initialise();
    // Twenty-one seconds are enough for two heartbeats and too few for a third.
    Advance(21);
    const std::vector<Json> first = Written();
    EXPECT_THAT(TypesOf(first), ElementsAre("0 Install", "1 SessionStart", "2 SessionHeartbeat", "3 SessionHeartbeat"));

    // The install id outlives the restart on disk, so the second run writes no Install event,
    // while its numbering begins again at 0.
    RestartEngine();
    AnalyticsService::Initialise();
    TheEngine().SetPaused(true);
    TheEngine().SetPaused(false);
    // Both ids are set before time moves on, and together they give one Tracking line. The three
    // seconds that follow are too short for a heartbeat, which would otherwise add a fifth line.
    AnalyticsService::SetUserId("a");
    AnalyticsService::SetAdvertisingId("b");
    Advance(3);
    const std::vector<Json> second = Written();
    ASSERT_THAT(TypesOf(second), ElementsAre("0 SessionStart", "1 Background", "2 Foreground", "3 Tracking"));
    // This is the number of the Foreground event in the list above, and it can still be read after
    // the shutdown.
    EXPECT_EQ(AnalyticsService::ForegroundSequenceId(), 2);
    EXPECT_EQ(second[0]["install_id"], first[0]["install_id"]);
    // The file holds the bare id with nothing around it, not even a line end, or the comparison
    // would fail.
    EXPECT_EQ(Files::Read(AnalyticsService::GetNoBackupDirectory() / "install.id"),
              first[0]["install_id"].get<std::string>());
    EXPECT_NE(second[0]["session_id"], first[0]["session_id"]);
}

TEST_F(AnalyticsTest, TheUtcOffsetHasASignAndTwoDigitsEach) {
    const char* const original = std::getenv("TZ");
    // The text is copied because the pointer from getenv may no longer be valid once setenv has
    // changed the variable.
    const std::optional<std::string> saved = original ? std::optional<std::string>(original) : std::nullopt;
    // A TZ value counts hours west of UTC, so its sign is the reverse of the offset: NST3:30 lies
    // three and a half hours behind and gives -03:30. The half and three-quarter hours show that
    // minutes are kept, and UTC itself takes a plus sign.
    const std::pair<const char*, const char*> zones[] = {
        {"NST3:30", "-03:30"}, {"NPT-5:45", "+05:45"}, {"UTC0", "+00:00"}};
    for (const auto& [zone, offset] : zones) {
        setenv("TZ", zone, 1);
        // The C library takes up the changed variable here.
        tzset();
        RestartEngine();
        EXPECT_EQ(AnalyticsService::UtcOffset(), offset) << zone;
    }
    // The environment belongs to the whole process, so the zone is put back, or removed if there
    // was none; otherwise later tests would run in the last zone of the table.
    saved ? setenv("TZ", saved->c_str(), 1) : unsetenv("TZ");
    tzset();
}

TEST_F(AnalyticsTest, EmitsNothingWithADamagedInstallId) {
    // The file is put in place before the service starts. Its text is not accepted as an id, and
    // the expected result is one logged error and no lines at all, not a fresh id.
    Files::Write(AnalyticsService::GetNoBackupDirectory() / "install.id", "nonsense");
    AnalyticsService::Initialise();
    audio_settings::Submit(true, true);
    EXPECT_THAT(Written(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Install id error: ")));
}

TEST_F(AnalyticsTest, WritesOwnFieldsBeforeThoseOfTheBases) {
    AnalyticsService::Initialise();
    // Beginning a timed event takes a sequence number of its own. Install and SessionStart have 0
    // and 1, the start takes 2, the spending event gets 3 and the submitted tutorial event 4. That
    // is why the fourth line carries number 4 and the fields 2 and 4.
    auto timed = tutorial_time::Begin("id", "name");
    spend_card_upgrade("coins", 500, 1003, 4).Submit();
    // A single step of a quarter second is exact in binary, so the duration can be compared as the
    // text 0.25.
    TheEngine().Step(0.25f);
    tutorial_time::Submit(timed);

    const std::vector<Json> lines = Written();
    const std::string build = fmt::format(R"("game_sku":"GooglePlay","game_version":"{}",)", Application::Version());
    // The dumped text is compared because it shows the order of the keys. The match ends at
    // player_level, leaving its value and whatever follows unchecked.
    EXPECT_THAT(lines.at(2)["data"].dump(),
                testing::StartsWith(R"({"currency_type":"coins","quantity":500,"source":"card_upgrade","custom_info":)"
                                    R"([{"key":"card_id","value":"1003"},{"key":"new_card_level","value":"4"}],)" +
                                    build + R"("player_level":)"));
    EXPECT_EQ(lines.at(3)["data"].dump(), R"({"analytics_id":"id","tutorial_name":"name",)" + build +
                                              R"("sequence_id_start":2,"sequence_id_end":4,"duration":0.25})");
    EXPECT_EQ(lines.at(3)["sequence"], 4);
}

TEST_F(AnalyticsTest, EventsBuiltAsTheGameBuildsThemPassValidation) {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    // The three entries take different ways into the snapshot: 1001 appears as a card of level 3,
    // 2000 as an item with quantity 7, and 2999 is left out because its amount is zero.
    user.OnUserInventoryUpdated({{1001, 3}, {2000, 7}, {2999, 0}});
    user.OnUserDecksUpdated(Json::parse(R"({"decks": {"0": [1001, 0]}})"));
    user.OnUserChestsUpdated(Json::parse(R"({"slotChests": {"2": {"chest_id": 4001, "opening_time": 1}}})"));
    AnalyticsService::Initialise();

    inventory().Submit(inventory::source_type::launch);
    deck_management().Submit(deck_management::result_type::save, 0);
    // The reward with a count of zero is left out of the event, so only 5001 remains in
    // reward_items.
    open_chest chest(open_chest::chest_type::slot_chest, 4002, {.m_Items = {{5001, 2}, {2000, 0}}});
    chest.Submit();
    // What was submitted is out of its sender's hands.
    chest.reward_items->front().id = "changed";
    matchmaking().Submit(matchmaking::event_type::game_start, 2101);
    replay().Submit(replay::event_type::start, 2101, "id", 0, 1);
    Analytics::Service::BeginTimedEvent<timed_event_matchmaking>().Submit();
    Analytics::Service::BeginTimedEvent<timed_event_load_game>().Submit(timed_event_load_game::load_type::first_time);
    friend_request().Submit(friend_request::source_location::results_screen);
    ui_interact_topbar::Submit(ui_interact_topbar::location::gems);
    // The value 2001 breaks the range rule, so this event is dropped and named in DroppedEvents.
    // The last line written is therefore the tap on the top bar before it.
    card_management().Submit(card_management::event_type::upgrade, 2001);

    const std::vector<Json> lines = Written();
    EXPECT_THAT(AnalyticsService::DroppedEvents(), ElementsAre(HasSubstr("Integer value 2001 out of range")));
    const Json& snapshot = lines.at(2)["data"];
    EXPECT_EQ(snapshot["cards"].dump(), R"([{"card_id":1001,"card_level":3}])");
    EXPECT_EQ(snapshot["inventory_items"].dump(), R"([{"item_id":2000,"quantity":7}])");
    EXPECT_EQ(snapshot["chest_states"][2].dump(), R"({"slot_index":2,"chest_id":4001,"state":"ready_to_open"})");
    EXPECT_EQ(lines.at(4)["data"]["reward_items"].dump(), R"([{"id":"5001","count":2}])");
    EXPECT_THAT(lines.back().dump(), HasSubstr(R"("location":"top_bar","element":"gems")"));
}

TEST_F(AnalyticsTest, CountsTheTapsOnTheFrameAroundTheScreens) {
    GameObject& frame = Spawn("{MainFrameController: {}, ShelfController: {}}");
    AnalyticsService::Initialise();
    frame.GetComponent<MainFrameController>()->UI_OnXPPressed();
    frame.GetComponent<ShelfController>()->UI_OnButtonClicked(1);
    const std::vector<Json> lines = Written();
    // Stops the test before the subtraction below could wrap round, as size() is unsigned.
    // Counting from the end keeps the check independent of how many lines the start writes.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_THAT(lines.at(lines.size() - 2).dump(), HasSubstr(R"("location":"top_bar","element":"xp")"));
    EXPECT_THAT(lines.back().dump(), HasSubstr(R"("location":"shelf","element":"deck")"));
}

TEST_F(AnalyticsTest, ForwardsAFewKindsToTheOutsideServicesThatExist) {
    ListenToOutsideServices();
    earn_mining("gems", 3).Submit();
    spend_open_chest("gems", 0, 4002).Submit();
    forge().Submit(forge::event_type::fail, 3000, 1);
    audio_settings::Submit(true, true);
    // Of the four events only the earned currency is passed on. This test never calls Initialise,
    // so forwarding does not wait for it.
    EXPECT_THAT(calls, ElementsAre("app_services log_event earn_virtual_currency virtual_currency_name=gems value=3"));

    Spawn("FacebookAnalyticsService: {}");
    Spawn("AppsFlyerAnalyticsService: {}");
    // One step runs before the list is cleared, so that calls made while the new objects start do
    // not reach the next expectation.
    Step();
    calls.clear();
    tutorial_begin::Submit("id", "intro");
    // One event now reaches three services. The third gets a fixed event name, with the step
    // carried in af_level.
    EXPECT_THAT(calls, ElementsAre("app_services log_event intro_begin", "social_network log_event intro_begin",
                                   "attribution log_event af_tutorial_completion af_level=intro_begin"));
}

TEST_F(AnalyticsTest, OnboardingStepsAreToldOncePerInstallOrLostIfTheServicesAreNotReady) {
    ListenToOutsideServices();
    // Sent before Init, this step is lost and yet counts as told: the same step in the loop below
    // gives no call either. "Scene" and "scene" count as one step, so load_scene_begin comes once.
    OnboardingTracker::Instance().OnLoadingStep("early", false);
    Spawn("FirebaseManager: {}").GetComponent<FirebaseManager>()->Init();
    for (const char* step : {"early", "Scene", "scene"})
        OnboardingTracker::Instance().OnLoadingStep(step, false);
    // Both matches report game_begin, so that event is not limited to one per install; only the
    // second call adds first_game_begin.
    OnboardingTracker::Instance().OnFoundMatch(false, true);
    OnboardingTracker::Instance().OnFoundMatch(true, false);
    EXPECT_THAT(calls,
                ElementsAre("app_services log_event app_open", "app_services log_event load_scene_begin",
                            "app_services log_event game_begin vs_ai=1", "app_services log_event game_begin vs_ai=0",
                            "app_services log_event first_game_begin vs_ai=0"));
}

TEST_F(AnalyticsTest, TheDependencyCheckIsCarriedToTheMainThread) {
    struct OutdatedServices : AppServices {
        void CheckAndFixDependencies(std::function<void(DependencyStatus)> onComplete) override {
            // The answer arrives on a thread of its own, which the member keeps so that the test
            // can join it.
            check = std::jthread(onComplete, DependencyStatus::UpdateRequired);
        }
        std::jthread check;
    };
    auto& services = AppServices::Replace<OutdatedServices>();
    FirebaseManager::Result result;
    // The thread id is taken when the listener is made, on the test's own thread, and compared
    // with the thread that the result arrives on.
    FirebaseManager::OnInitialiseResult.Add(
        this, [&, mainThread = std::this_thread::get_id()](const FirebaseManager::Result& error) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            result = error;
        });
    Spawn("FirebaseManager: {}").GetComponent<FirebaseManager>()->Init();
    Step();
    // The first step may run before or after the answer. Once the thread has been joined the
    // answer has surely been given, so the step after it is certain to have something to deliver.
    services.check.join();
    Step();

    ASSERT_TRUE(result);
    EXPECT_EQ(result->Code, FirebaseManager::InitialiseError::UnavailableUpdateRequired);
    EXPECT_FALSE(FirebaseManager::Initialised());
}

TEST_F(AnalyticsTest, TheMirrorKeepsMessagesUntilTheViewerAnswers) {
    struct Viewer : Library::Debugger::EditorLink {
        bool IsConnected() const override { return true; }
        // The viewer counts as having answered once anything has reached it, so the first message
        // sent is what unlocks the rest.
        bool HasAnswered() const override { return !received.empty(); }
        void Send(std::string_view type, std::string_view data) override { received.emplace_back(data); }
        std::vector<std::string> received;
    };
    auto link = std::make_unique<Viewer>();
    // The reference is taken before the pointer is moved away, and stays good while the connection
    // owns the link.
    const Viewer& viewer = *link;
    Library::Debugger::EditorConnection connection;
    connection.SetLink(std::move(link));

    connection.MirrorEvent({.type = {"probe", 1}});
    // The errors name lines by index. Index 1 is the second line, whose sequence is 8, so "bad" is
    // reported for 8; index 2 lies beyond the two lines and is left out.
    connection.MirrorUpload("{\"session_id\":\"s\",\"sequence\":7}\n{\"sequence\":8}\n", {{"bad", 1}, {"beyond", 2}});
    connection.Update();
    connection.Update();
    // The greeting is a single zero byte, built with a length because a plain literal would end at
    // the zero and compare as empty. The event and the upload, both mirrored before any update,
    // follow it in their order.
    EXPECT_THAT(
        viewer.received,
        ElementsAre(std::string(1, '\0'), HasSubstr("DebugEventMessage<probe>"),
                    HasSubstr(R"({"SessionId":"s","SequenceIds":[7,8],"Errors":[{"SequenceId":8,"Error":"bad"}]})")));
}

} // namespace
} // namespace Stonefray
