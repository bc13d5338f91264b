/*
 * Checks two ways back into the game: local reminders about chests, and links that open a screen.
 * The reminder tests feed chest data to the local user, run the scheduler and read what a
 * recording notification manager was told to schedule. The soft prompt is followed from its popup
 * to the stored answer. The link tests read queries and addresses from tables, then pass a link
 * from a second launch to a listening game through a socket in a scratch folder.
 */
#include "data/ServerClock.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/ui/Button.h"
#include "platform/services/LinkInbox.h"
#include "services/DeepLinkHandler.h"
#include "services/NotificationManager.h"
#include "services/NotificationPrompts.h"
#include "services/NotificationScheduler.h"
#include "support/EngineTest.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ScreenRegistry.h"

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace Stonefray {
namespace {

using testing::ElementsAreArray;

/// Keeps what would have been scheduled, as "id title delay-in-seconds".
struct RecordingNotifications : NotificationManager {
    void ScheduleLocalNotification(const NotificationData& data, int id) override {
        scheduled.push_back(
            fmt::format("{} {} {}", id, data.TitleText, static_cast<std::int64_t>(data.Delay.TotalSeconds())));
    }
    // Clearing the record here keeps it to the latest round of scheduling. Otherwise the cases of
    // a table would pile up.
    void CancelAllLocalNotifications() override { scheduled.clear(); }
    bool AreNotificationsEnabledInternal() override { return allowed; }
    // Counts the question but leaves the permission as it is, so a test decides the answer itself.
    void AllowNotifications() override { ++asked; }

    bool allowed = true;
    int asked = 0;
    std::vector<std::string> scheduled;
};

class Reminders : public EngineTest {
protected:
    /// By slot: 0 for a locked chest, else the seconds until it opens (negative once it has).
    void GiveChests(const std::map<int, std::int64_t>& slots) {
        // The user data holds opening times as absolute server seconds. 600 becomes now + 600 and
        // -5 becomes five seconds ago, while 0 stays 0 and marks a chest that is not being
        // unlocked.
        const std::int64_t now = ServerClock::ServerUTCSecondsUnixTime();
        Json chests = Json::object();
        for (const auto& [slot, seconds] : slots)
            chests[std::to_string(slot)] = {
                {"chest_id", 4002}, {"opening_time", seconds == 0 ? 0 : now + seconds}, {"total_opening_time", 3600}};
        user.OnUserChestsUpdated({{"slotChests", chests}});
    }

    // Schedules afresh and keeps the lines about chests. Both titles, "Chest Unlocked!" and
    // "Chests Available!", contain the word, and other reminders are left out.
    std::vector<std::string> Chests() {
        NotificationScheduler::ScheduleAllNotifications();
        std::vector<std::string> chests;
        for (const std::string& line : notifications.scheduled)
            if (line.find("Chest") != std::string::npos)
                chests.push_back(line);
        return chests;
    }

    RecordingNotifications& notifications = NotificationManager::Replace<RecordingNotifications>();
    StonefrayUser& user = StonefrayUser::GetLocalUser();
};

TEST_F(Reminders, ChestsAreRemindedOfBySlotOrAllTogether) {
    struct Case {
        const char* name;
        std::map<int, std::int64_t> slots;
        std::vector<std::string> expected;
    };
    // An unlocking chest gets a reminder under its slot number, timed to its opening. When none is
    // unlocking, locked or ready chests share one reminder with id 5, a day (86400 seconds) ahead.
    // A chest 29 seconds from opening gets no reminder of its own, and it also holds back the
    // shared one.
    const Case cases[] = {
        {"two unlocking", {{1, 600}, {3, 7200}}, {"1 Chest Unlocked! 600", "3 Chest Unlocked! 7200"}},
        {"locked only", {{0, 0}, {2, 0}}, {"5 Chests Available! 86400"}},
        {"ready only", {{2, -5}}, {"5 Chests Available! 86400"}},
        {"unlocking beside locked", {{0, 0}, {1, 600}}, {"1 Chest Unlocked! 600"}},
        {"nearly open", {{0, 29}}, {}},
        {"none", {}, {}},
    };
    // Without a player id nothing is scheduled, and the cases that expect reminders would fail.
    user.PlayerId = "player";
    for (const Case& test : cases) {
        GiveChests(test.slots);
        EXPECT_THAT(Chests(), ElementsAreArray(test.expected)) << test.name;
    }
}

TEST_F(Reminders, TheSwitchesAndThePermissionSilenceThem) {
    // This chest earns a reminder by itself, so an empty list below is due to the one condition
    // then switched off. Each is restored before the next is tried, and the last check finds the
    // reminder again.
    GiveChests({{1, 600}});
    user.PlayerId.clear();
    EXPECT_TRUE(Chests().empty()) << "no profile before the login";
    user.PlayerId = "player";
    notifications.allowed = false;
    EXPECT_TRUE(Chests().empty());
    notifications.allowed = true;
    user.SetPreference(NotificationScheduler::PrefsKey_Chests, false);
    EXPECT_TRUE(Chests().empty());
    user.SetPreference(NotificationScheduler::PrefsKey_Chests, true);
    EXPECT_EQ(Chests().size(), 1u);
}

TEST_F(Reminders, TheSoftPromptAsksOnceAndItsYesAsksTheDevice) {
    Spawn(R"(
RegisterChildScreens:
/NotificationOptInPopup: {inherits: Frontend/NotificationOptInPopup})");
    Step();
    MenuScreen& popup = *Ref(ScreenRegistry::Instance()->GetScreen("NotificationOptInPopup"));
    ASSERT_FALSE(popup.IsShowing());
    NotificationOptInPopup::SoftPromptForPermission();
    Step();
    EXPECT_TRUE(popup.IsShowing());
    // The default of -1 tells a player who was never asked from one who has seen the prompt (0)
    // and one who said yes (1).
    EXPECT_EQ(Preferences::GetInt(NotificationManager::SoftOptInKey, -1), 0) << "asked, not yet answered";

    Advance(1);
    popup.Owner().Find("Body/Buttons/Yes")->GetComponent<Button>()->OnPointerClick({});
    EXPECT_EQ(Preferences::GetInt(NotificationManager::SoftOptInKey, -1), 1);
    EXPECT_EQ(notifications.asked, 1);
    // The popup takes some frames to close, and the check after the second prompt means something
    // only once it has gone.
    ASSERT_TRUE(StepUntil([&] { return !popup.IsShowing(); }));

    NotificationOptInPopup::SoftPromptForPermission();
    Step();
    EXPECT_FALSE(popup.IsShowing()) << "once answered, never asked again";
}

TEST(DeepLinks, QueriesAreReadAsTheyStand) {
    // A part without "=" or with two of them is skipped, the last of two equal keys wins, and
    // escapes such as %20 are not decoded.
    const std::pair<const char*, std::vector<std::pair<std::string, std::string>>> cases[] = {
        {"", {}},
        {"?", {}},
        {"?id=7", {{"id", "7"}}},
        {"?screen=Shop&id=7", {{"screen", "Shop"}, {"id", "7"}}},
        {"?flag&a=b=c&id=7", {{"id", "7"}}},
        {"?id=1&id=2", {{"id", "2"}}},
        {"?name=a%20b", {{"name", "a%20b"}}},
    };
    for (const auto& [query, expected] : cases) {
        std::vector<std::pair<std::string, std::string>> read;
        // Copied into a vector so that the order of the keys is compared as well as their values.
        for (const auto& [key, value] : DeepLinkHandler::ParseQuery(query))
            read.emplace_back(key, value);
        EXPECT_EQ(read, expected) << query;
    }
}

TEST(DeepLinks, OnlyAbsoluteAddressesAreLinks) {
    struct Case {
        const char* text;
        std::optional<std::pair<std::string, std::string>> pathAndQuery;
    };
    const Case cases[] = {
        {"stonefray://play/screen?screen=Shop", {{"/screen", "?screen=Shop"}}},
        {"https://example.org/invite?id=4f#top", {{"/invite", "?id=4f"}}},
        {"https://example.org", {{"/", ""}}},
        // A trailing slash is a path of its own.
        {"stonefray://play/screen/?screen=Shop", {{"/screen/", "?screen=Shop"}}},
        {"/screen?screen=Shop", std::nullopt},
        {"screen", std::nullopt},
        {"1x://host/path", std::nullopt},
        {"stonefray://play/screen?screen=Shop Now", std::nullopt},
        {"stonefray:///screen", std::nullopt},
    };
    for (const Case& test : cases) {
        const std::optional<DeepLinkHandler::Uri> uri = DeepLinkHandler::Uri::Parse(test.text);
        ASSERT_EQ(uri.has_value(), test.pathAndQuery.has_value()) << test.text;
        if (uri)
            EXPECT_EQ(std::pair(uri->LocalPath, uri->Query), *test.pathAndQuery) << test.text;
    }
}

TEST(DeepLinks, ALaterLaunchHandsItsLinkToTheGameThatListens) {
    const ScratchFolder folder;
    EXPECT_FALSE(LinkInbox::HandOver(folder.Path(), "stonefray://play/screen?screen=Shop")) << "no game listens";
    {
        LinkInbox inbox;
        inbox.Listen(folder.Path());
        // A link added directly shares the queue with those from the socket, and comes out first
        // because it was added first.
        inbox.Add("stonefray://play/invite?id=1");
        EXPECT_TRUE(LinkInbox::HandOver(folder.Path(), "stonefray://play/screen?screen=Shop"));
        // One byte over the limit is refused and must not turn up among the links below.
        EXPECT_FALSE(LinkInbox::HandOver(folder.Path(), std::string(LinkInbox::MaxLinkBytes + 1, 'x')));
        std::vector<std::string> arrived;
        // The link through the socket may need a moment, so up to 100 tries are made a millisecond
        // apart. What each Take returns is added to the earlier ones.
        for (int attempt = 0; attempt < 100 && arrived.size() < 2; ++attempt) {
            std::ranges::move(inbox.Take(), std::back_inserter(arrived));
            usleep(1000);
        }
        EXPECT_THAT(arrived, ElementsAreArray({"stonefray://play/invite?id=1", "stonefray://play/screen?screen=Shop"}));
        // Exactly read and write for the owner, so no other user of the machine can hand links to
        // the game. The mask leaves the special mode bits out of the comparison.
        EXPECT_EQ(std::filesystem::status(folder.Path() / "links.sock").permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "links.sock")) << "the socket goes with the game";
    EXPECT_FALSE(LinkInbox::HandOver(folder.Path(), "stonefray://play/screen?screen=Shop"));
}

} // namespace
} // namespace Stonefray
