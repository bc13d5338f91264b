#include "services/analytics/library/EventProcessor.h"

#include "engine/core/Log.h"
#include "services/analytics/library/Validator.h"

namespace Stonefray::Quillmark::Analytics {

namespace {
constexpr size_t QueueCapacity = 128;
constexpr size_t MaxDroppedKept = 100;
} // namespace

EventProcessor::EventProcessor(const std::filesystem::path& processingDirectory,
                               const std::filesystem::path& outputDirectory)
    : m_writer(processingDirectory, outputDirectory) {
    m_queue.reserve(QueueCapacity);
}

void EventProcessor::Start() {
    if (m_thread.joinable())
        throw std::logic_error("EventProcessor already started");
    m_triggered = true;
    m_exiting = false;
    m_thread = std::thread(&EventProcessor::Run, this);
}

void EventProcessor::Stop() {
    {
        const std::scoped_lock lock(m_queueLock);
        m_exiting = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void EventProcessor::TriggerRun() {
    {
        const std::scoped_lock lock(m_queueLock);
        m_triggered = true;
    }
    m_wake.notify_one();
}

void EventProcessor::Enqueue(EventData record) {
    const std::scoped_lock lock(m_queueLock);
    m_queue.push_back(std::move(record));
}

std::vector<std::string> EventProcessor::DroppedEvents() const {
    const std::scoped_lock lock(m_queueLock);
    return m_dropped;
}

void EventProcessor::Run() {
    Guarded([&] { m_writer.Initilize(); });
    std::vector<EventData> batch;
    batch.reserve(QueueCapacity);
    for (bool exiting = false; !exiting;) {
        {
            std::unique_lock lock(m_queueLock);
            m_wake.wait(lock, [&] { return m_triggered || m_exiting; });
            m_triggered = false;
            exiting = m_exiting;
            batch.swap(m_queue);
        }
        for (const EventData& record : batch)
            Process(record);
        batch.clear();
        Guarded([&] { m_writer.CheckFileAge(); });
    }
    Guarded([&] { m_writer.CloseCurrentFile(); });
}

void EventProcessor::Process(const EventData& record) {
    // Not logged: logged errors are themselves reported as events.
    if (const auto failure = Validator::Execute(record.event_info)) {
        const std::scoped_lock lock(m_queueLock);
        if (m_dropped.size() < MaxDroppedKept)
            m_dropped.push_back(fmt::format("{}: {}", record.type.Name, *failure));
        return;
    }
    try {
        m_writer.WriteToDisk(Encode(EventWrapper(record)));
    } catch (const std::exception& failure) {
        Log::Error("Failed to write event to disk {}.v{}: {}", record.type.Name, record.type.Version, failure.what());
    }
}

} // namespace Stonefray::Quillmark::Analytics
