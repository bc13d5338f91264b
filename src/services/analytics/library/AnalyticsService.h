#pragma once

// The front of the analytics library. An event is stamped and queued here, on the main thread; a worker validates it
// and appends it to a file (EventProcessor), and finished files are posted to the server (EventEmitter).
// The service also reports the session itself: its start, a heartbeat, and trips to the background.

#include "engine/core/Event.h"
#include "services/analytics/library/Record.h"

#include <filesystem>

namespace Stonefray::Quillmark::Analytics::AnalyticsService {

/// Once, before the first scene. Without it events are discarded, so tools and tests need no set-up.
void Initialise();
/// Waits until everything queued is in the pending folder.
void Shutdown();

/// True if the event was queued.
bool Emit(EventType type, Record eventInfo);
template <IsEventType T>
bool Emit(const T& eventInfo) {
    return Emit(T::Type, Record::Of(eventInfo));
}

void StartClock(TimedEvent& evt);
void StopClock(TimedEvent& evt);

template <std::derived_from<TimedEvent> T>
T BeginTimedEvent() {
    T evt;
    StartClock(evt);
    return evt;
}

template <std::derived_from<TimedEvent> T>
void EndTimedEvent(T& evt) {
    StopClock(evt);
    Emit(evt);
}

/// Raised for every event, whether or not the service has been started.
Event<EventType, const Record&>& OnEmitted();
/// Why each event that the worker has refused so far was refused. Their senders are never told, so tests look here.
std::vector<std::string> DroppedEvents();

const std::string& SessionId();
/// Empty if it could not be read or made, in which case nothing is emitted.
const std::string& InstallId();
/// The number that the next event, or the next start of a timed one, gets.
int SequenceCounter();
/// The sequence number at the last return from the background.
int ForegroundSequenceId();
/// Such as "+10:00" or "-03:30".
const std::string& UtcOffset();

/// Changes to these two are reported together, at most once a second.
void SetAdvertisingId(std::string id);
void SetUserId(std::string id);

std::filesystem::path GetNoBackupDirectory();
/// Made if it is missing.
std::filesystem::path GetDirectory(std::string_view name);

} // namespace Stonefray::Quillmark::Analytics::AnalyticsService
