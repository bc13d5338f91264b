#pragma once

#include "services/analytics/library/EventData.h"
#include "services/analytics/library/EventWriter.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Stonefray::Quillmark::Analytics {

/// Validates, encodes and writes events on a thread of its own. The lock is only ever held for an append or a swap,
/// so the main thread does not wait for the disk, except in Stop.
class EventProcessor {
public:
    EventProcessor(const std::filesystem::path& processingDirectory, const std::filesystem::path& outputDirectory);
    ~EventProcessor() { Stop(); }

    /// Throws if the worker is running already.
    void Start();
    /// Returns when everything queued is in the output folder.
    void Stop();
    void TriggerRun();
    /// What is queued while the worker is stopped waits for the next Start.
    void Enqueue(EventData record);

    /// The name and the broken rule of each event refused so far.
    std::vector<std::string> DroppedEvents() const;

private:
    void Run();
    void Process(const EventData& record);

    mutable std::mutex m_queueLock;
    std::condition_variable m_wake;
    std::vector<EventData> m_queue;
    std::vector<std::string> m_dropped;
    bool m_triggered = false;
    bool m_exiting = false;

    EventWriter m_writer;
    std::thread m_thread;
};

} // namespace Stonefray::Quillmark::Analytics
