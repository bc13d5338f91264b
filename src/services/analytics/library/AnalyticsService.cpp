/*
 * Keeps the state of the analytics session and stamps each event with its identity, number and
 * time before queueing it for the worker. Initialise loads the install id, starts the worker,
 * reports the start and then hooks into the engine's frame, pause and quit events. From then on
 * Update sends the regular events and wakes the worker, and OnPause stops and restarts it. Emit is
 * the single way into the queue, and the sequence counter it advances is shared with the clocks of
 * timed events.
 */
#include "services/analytics/library/AnalyticsService.h"

#include "engine/core/Application.h"
#include "engine/core/Crypto.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/Files.h"
#include "engine/core/Scenes.h"
#include "engine/core/Text.h"
#include "services/analytics/library/AnalyticsSettings.h"
#include "services/analytics/library/EditorConnection.h"
#include "services/analytics/library/EventEmitter.h"
#include "services/analytics/library/EventFiles.h"
#include "services/analytics/library/EventProcessor.h"
#include "services/analytics/library/SessionEvents.h"

namespace Stonefray::Quillmark::Analytics {

SettingsValuesAsset& AnalyticsLoadedSettings::GameSettings() {
    return EngineLocal<SettingsValuesAsset>();
}

// The same object as GameSettings, seen through the read-only interface, so what the game fills in
// is what the library reads.
const ISettingsValuesAsset& AnalyticsLoadedSettings::Settings() {
    return GameSettings();
}

namespace AnalyticsService {

namespace {

// These are the shortest gaps between two reports, measured with Time::Now, not rates.
constexpr float SessionHeartbeatFrequency = 10;
constexpr float TrackingEventFrequency = 1;

std::string LocalUtcOffset() {
    const DateTime now = DateTime::UtcNow();
    // Both sides come from one reading of the clock, so the difference is purely the zone's
    // offset. The sign is taken from the whole span and the parts are made positive: minus 3 hours
    // 30 minutes gives '-', 03 and 30.
    const TimeSpan offset = now.ToLocalTime() - now;
    return fmt::format("{}{:02}:{:02}", offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

// Compares character by character with the pattern, where x stands for any hexadecimal digit.
// Texts of another length fail as well, so a GUID in braces or without hyphens is refused.
bool IsGuid(std::string_view text) {
    // Taking the character as unsigned char matters: std::isxdigit is undefined for the negative
    // values that a plain char can hold.
    const auto sameKind = [](unsigned char character, char pattern) {
        return pattern == '-' ? character == '-' : std::isxdigit(character) != 0;
    };
    return std::ranges::equal(text, std::string_view("xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx"), sameKind);
}

/// The state of the service. It hears of pauses and of the quit after the components have, so whatever they report
/// then is written before the worker stops.
struct Session : Object {
    std::string SessionId = Crypto::NewGuid();
    std::string InstallId;
    // Worked out once, when the state is created, so a change of time zone during the session does
    // not show.
    std::string UtcOffset = LocalUtcOffset();
    int SequenceCounter = 0;
    int ForegroundSequenceId = 0;
    float LastHeartbeatTime = 0;
    float LastTrackingTime = 0;
    SessionEvents::Tracking Tracking;
    bool TrackingChanged = false;
    bool InBackground = false;
    // Empty until Initialise, and so also the sign that the service has started: Emit, Shutdown
    // and DroppedEvents all test it.
    std::optional<EventProcessor> Processor;
    Ref<EventEmitter> Emitter;
    Event<EventType, const Record&> OnEmitted;

    /// True if the id is new.
    bool LoadInstallId();
    void Update();
    void OnPause(bool paused);
};

Session& Current() {
    return EngineLocal<Session>();
}

bool Session::LoadInstallId() try {
    const std::filesystem::path file = GetNoBackupDirectory() / "install.id";
    if (std::filesystem::exists(file)) {
        const std::string text = Text::ToLower(Text::Trim(Files::Read(file).value_or("")));
        // An unreadable file counts as empty text and fails here too. The file is left as it is
        // and InstallId stays empty, so Emit refuses everything instead of counting the device as
        // a new install.
        if (!IsGuid(text))
            throw std::runtime_error("install.id does not hold a GUID");
        InstallId = text;
        Log::Info("Using existing install id: {}", InstallId);
        return false;
    }
    const std::string id = Crypto::NewGuid();
    Files::Write(file, id);
    // Set only after the write has returned: if that throws, no events go out under an id that the
    // next start could not find.
    InstallId = id;
    Log::Info("Generated new install id: {}", InstallId);
    return true;
} catch (const std::exception& failure) {
    Log::Error("Install id error: {}", failure.what());
    return false;
}

void Session::Update() {
    // The next heartbeat counts from when this one was really sent. One due at 30 but sent at 34
    // is followed by the next at 44, with no catching up.
    if (Time::Now() >= LastHeartbeatTime + SessionHeartbeatFrequency) {
        Emit(SessionEvents::SessionHeartbeat, {});
        LastHeartbeatTime = Time::Now();
    }
    if (TrackingChanged && Time::Now() >= LastTrackingTime + TrackingEventFrequency) {
        Emit(Tracking);
        TrackingChanged = false;
        LastTrackingTime = Time::Now();
    }
    Debugger::EditorConnection::Instance().Update();
    // Comes last so that the worker also sees the events emitted just above. Processor needs no
    // test, as Update is hooked up only after it has been created.
    Processor->TriggerRun();
}

void Session::OnPause(bool paused) {
    // Ignores a repeated notice. InBackground starts as false, so a first notice of false sends no
    // Foreground event.
    if (paused == std::exchange(InBackground, paused))
        return;
    if (paused) {
        // Has to be queued before Stop, so that it is written before the game is suspended.
        Emit(SessionEvents::Background, {});
        Processor->Stop();
        Emitter->OnBackgrounded();
    } else {
        Processor->Start();
        Emitter->OnForegrounded();
        // Set before the Foreground event is emitted, so that this event opens its own stretch:
        // with the counter at 42, it gets both sequence number 42 and foreground id 42.
        ForegroundSequenceId = SequenceCounter;
        Emit(SessionEvents::Foreground, {});
    }
}

// Returns files left in the uploading folder by an earlier run to pending. It has to run before
// the emitter exists, or it could take away a file that is just being sent.
void RecoverInterruptedUploads() {
    for (const auto& entry : EventFiles::List(GetDirectory("uploading")))
        Guarded([&] { EventFiles::Move(entry.second, GetDirectory("pending") / entry.second.filename()); });
}

/// It outlives scene changes, so that they interrupt neither an upload nor the wait for a retry.
EventEmitter* CreateUploader() {
    GameObject* object = GameObject::Create("AnalyticsService");
    Scenes::MakePersistent(*object);
    auto* emitter = object->AddComponent<EventEmitter>();
    emitter->Init(GetDirectory("pending"), GetDirectory("uploading"));
    return emitter;
}

} // namespace

void Initialise() {
    Session& session = Current();
    const ISettingsValuesAsset& settings = AnalyticsLoadedSettings::Settings();
    Log::Info("Analytics for {} go to '{}'", settings.SkuName(), settings.ServerUrl());
    if (Application::IsDevelopmentBuild())
        Debugger::EditorConnection::Instance().SetLink(
            Debugger::EditorLink::ToFile(GetNoBackupDirectory() / "mirror.log"));

    const bool isNewInstall = session.LoadInstallId();
    RecoverInterruptedUploads();
    session.Processor.emplace(GetDirectory("processing"), GetDirectory("pending"));
    session.Processor->Start();
    // Has to wait until the worker exists, because Emit discards events before that. It precedes
    // the session start, so a first run reports its install first.
    if (isNewInstall)
        Emit(SessionEvents::Install, {});
    Emit(SessionEvents::SessionStart{});

    session.Emitter = CreateUploader();
    // The last phase of a frame, so that one pass of the worker writes all of the frame's events.
    Engine::OnRender.Add(&session, &Session::Update);
    Engine::OnPause.Add(&session, &Session::OnPause);
    Engine::OnQuit.Add({&session, &Shutdown});
}

void Shutdown() {
    std::optional<EventProcessor>& processor = Current().Processor;
    if (!processor)
        return;
    processor->Stop();
    // One more pass, for what was submitted while the game was in the background.
    if (Current().InBackground) {
        processor->Start();
        processor->Stop();
    }
}

// Listeners hear of the event before any check, even if it is then refused. A refused event uses
// up no sequence number, so refusals here leave no gaps.
bool Emit(EventType type, Record eventInfo) {
    Session& session = Current();
    session.OnEmitted(type, eventInfo);
    if (!session.Processor)
        return false;
    if (session.InstallId.empty()) {
        Log::Info("Invalid install id. Aborting event emission.");
        return false;
    }
    EventData record{type,
                     session.SessionId,
                     session.SequenceCounter++,
                     session.ForegroundSequenceId,
                     session.InstallId,
                     Time::WallClock(),
                     session.UtcOffset,
                     std::move(eventInfo)};
    // Must come before Enqueue, which is given the record by move.
    Debugger::EditorConnection::Instance().MirrorEvent(record);
    session.Processor->Enqueue(std::move(record));
    return true;
}

// Uses up a sequence number although nothing is sent yet, so a started event that is never
// finished leaves a gap.
void StartClock(TimedEvent& evt) {
    evt.StartTime = Time::Now();
    evt.sequence_id_start = Current().SequenceCounter++;
}

// Reads the counter without advancing it, so an Emit straight afterwards gives the event the same
// number. Started at 5 and followed by events 6 to 8, it ends with sequence_id_end 9 and is itself
// sent as number 9.
void StopClock(TimedEvent& evt) {
    evt.sequence_id_end = Current().SequenceCounter;
    evt.duration = Time::Now() - evt.StartTime;
}

Event<EventType, const Record&>& OnEmitted() {
    return Current().OnEmitted;
}

std::vector<std::string> DroppedEvents() {
    return Current().Processor ? Current().Processor->DroppedEvents() : std::vector<std::string>();
}

const std::string& SessionId() {
    return Current().SessionId;
}

const std::string& InstallId() {
    return Current().InstallId;
}

int SequenceCounter() {
    return Current().SequenceCounter;
}

int ForegroundSequenceId() {
    return Current().ForegroundSequenceId;
}

const std::string& UtcOffset() {
    return Current().UtcOffset;
}

// Only marks the change; Update sends it. Setting both ids in one frame therefore gives one event,
// and ids set before Initialise wait for the first Update. Setting the same id again is reported
// again, as the values are not compared.
void SetAdvertisingId(std::string id) {
    Current().Tracking.advertising_id = std::move(id);
    Current().TrackingChanged = true;
}

void SetUserId(std::string id) {
    Current().Tracking.user_id = std::move(id);
    Current().TrackingChanged = true;
}

// Creates the folder on each call, which does nothing if it is already there but throws if it
// cannot be made.
std::filesystem::path GetNoBackupDirectory() {
    const std::filesystem::path root = DataFolders::NoBackup() / "QuillmarkAnalytics";
    std::filesystem::create_directories(root);
    return root;
}

std::filesystem::path GetDirectory(std::string_view name) {
    const std::filesystem::path folder = GetNoBackupDirectory() / name;
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace AnalyticsService
} // namespace Stonefray::Quillmark::Analytics
