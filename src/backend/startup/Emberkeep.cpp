/*
 * Keeps one object alive across scenes, which passes errors to the log file and to analytics and
 * hands over to the login scene. Awake installs the error handler and marks the run as started
 * from here before Start loads that scene. Pausing stores the time and schedules notifications;
 * resuming cancels them and, for a logged-in session, compares the stored time with now. After
 * more than five minutes away a fresh login is sent, and the app restarts if that brings a new
 * config bundle.
 */
#include "backend/startup/Emberkeep.h"

#include "backend/core/Backend.h"
#include "backend/core/GameSparksManager.h"
#include "backend/wrappers/Login.h"
#include "data/GlobalConfig.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/LogStackTrace.h"
#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "foundation/LogFile.h"
#include "services/FirebaseManager.h"
#include "services/NotificationScheduler.h"
#include "services/analytics/events/AppEvents.h"
#include "services/analytics/events/CardEvents.h"

namespace Stonefray {

namespace {

constexpr size_t MaxReportedMessages = 10;
constexpr double LongAbsenceMinutes = 5;
/// Frames come from the game's own clock, not the monitor's: every screen animates alike at any refresh rate.
constexpr int TargetFrameRate = 60;

std::string_view NameOf(LogType type) {
    return type == LogType::Error ? "Error" : type == LogType::Assert ? "Assert" : "Exception";
}

} // namespace

bool Emberkeep::LoadedViaBootstrap() {
    return GlobalConfig::Instance()->LoadedViaBootstrap;
}

void Emberkeep::Awake() {
    Log::OnMessage.Add(this, &Emberkeep::LogMessageReceived);
    Scenes::MakePersistent(Owner());
    GlobalConfig::Instance()->LoadedViaBootstrap = true;
}

void Emberkeep::Start() {
    Display::SetVSyncCount(0);
    Display::SetTargetFrameRate(TargetFrameRate);
    // One finger at a time; the few screens that read two turn it on while they show.
    Input::SetMultiTouchEnabled(false);
    Scenes::Load(Backend::LoginSceneName);
}

void Emberkeep::LogMessageReceived(LogType type, const std::string& condition) {
    // The insert comes last, so the set never grows past ten entries; it yields false for a text
    // that was already reported. The eleventh different message is dropped. A text is recorded
    // before it is reported, so the same error raised during the reporting would stop here.
    if (type < LogType::Error || LoggedMessages.size() >= MaxReportedMessages ||
        !LoggedMessages.insert(condition).second)
        return;
    const std::string& stackTrace = Log::StackTrace();
    Guarded([&] {
        LogFile::MsgFormat("{0} - {1}", NameOf(type), condition);
        LogFile::Msg(stackTrace);
        Analytics::Events::network_error().Submit(condition + stackTrace, 0);
    });
}

void Emberkeep::OnApplicationPause(bool paused) {
    if (!paused)
        return OnApplicationUnpaused();
    LogFile::Msg("OnApplicationPaused()");
    m_PausedTime = DateTime::UtcNow();
    NotificationScheduler::ScheduleAllNotifications();
}

void Emberkeep::OnApplicationUnpaused() {
    using Analytics::Events::inventory;
    if (FirebaseManager::Initialised())
        AppServices::Instance().LogEvent(AppServices::EventAppOpen);
    LogFile::Msg("OnApplicationUnpaused()");
    NotificationScheduler::CancelAllNotifications();
    if (const GameSparksManager* session = GameSparksManager::Instance(); session && session->IsLoggedIn()) {
        LogInAgainIfLongAway();
        inventory().Submit(inventory::source_type::resume);
    }
}

void Emberkeep::LogInAgainIfLongAway() {
    LogFile::Msg("Check for re-login");
    if (!m_PausedTime)
        return LogFile::Msg("Don't have previous paused time, not restarting");
    // UTC keeps a change of time zone out of the difference, and abs makes a clock set back during
    // the pause count as well: -10 minutes is taken as 10. Exactly 5 minutes still counts as
    // short.
    const double minutes = std::abs((DateTime::UtcNow() - *m_PausedTime).TotalMinutes());
    if (minutes <= LongAbsenceMinutes)
        return LogFile::MsgFormat("Only backgrounded for {0} minutes, not restarting", static_cast<int>(minutes));

    StonefrayUser::GetLocalUser().SessionStartTime = DateTime::Now();
    const auto onLoggedIn = [](bool hasNewBundle) {
        if (!hasNewBundle)
            return;
        LogFile::Msg("ConfigBundle was updated, restarting...");
        Backend::Instance().RestartApp();
    };
    BackendWrapper::Login::SendLogin("app resume", {}, {this, onLoggedIn});
}

} // namespace Stonefray
