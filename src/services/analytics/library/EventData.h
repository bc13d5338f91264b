#pragma once

#include "services/analytics/library/Record.h"

#include <chrono>

namespace Stonefray::Quillmark::Analytics {

/// One emission: a snapshot of the event, and where and when it happened.
struct EventData {
    EventType type;
    std::string session_id;
    int sequence = 0;
    int foreground_sequence_id = 0;
    std::string install_id;
    std::chrono::system_clock::time_point client_utc;
    std::string client_utc_offset;
    Record event_info;

    /// As the developers' mirror shows it.
    void Fields(Record& record) const;
};

/// The envelope in which an event is stored and uploaded.
Record EventWrapper(const EventData& eventData);

/// Compact JSON in pure ASCII, so one event is one line and its length is its size in bytes.
std::string Encode(const Record& record);

} // namespace Stonefray::Quillmark::Analytics
