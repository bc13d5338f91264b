#include "services/analytics/library/EventWriter.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/analytics/library/EventFiles.h"

#include <fmt/format.h>

namespace Stonefray::Quillmark::Analytics {

namespace fs = std::filesystem;

EventWriter::EventWriter(const fs::path& processingDirectory, fs::path outputDirectory)
    : m_currentPath(processingDirectory / "current.json"), m_outputDir(std::move(outputDirectory)) {
    fs::create_directories(processingDirectory);
    fs::create_directories(m_outputDir);
    // Settled before the uploader starts: it takes files out of the folder, and may bring them back.
    const auto waiting = EventFiles::List(m_outputDir);
    m_outputFileCounter = waiting.empty() ? 0 : waiting.rbegin()->first + 1;
}

namespace {

/// A game that was killed while it wrote may have left the last line half written; it is dropped, so that it neither
/// reaches the server broken nor runs into the next line.
void DropUnfinishedLine(const fs::path& file) {
    const std::optional<std::string> text = Files::Read(file);
    if (!text || text->empty() || text->back() == '\n')
        return;
    const size_t end = text->rfind('\n');
    Log::Warning("An analytics event that was being written when the game stopped is left out");
    fs::resize_file(file, end == std::string::npos ? 0 : end + 1);
}

} // namespace

void EventWriter::Initilize() {
    if (fs::exists(m_currentPath))
        DropUnfinishedLine(m_currentPath);
    SwapOutputFile();
}

void EventWriter::WriteToDisk(std::string_view json) {
    const size_t lineSize = json.size() + 1;
    if (lineSize > MaxFileSize)
        throw std::length_error("Event is too large to send");
    if (!m_file.is_open() || m_fileSize + lineSize >= MaxFileSize || m_eventCounter >= MaxEventsPerFile)
        SwapOutputFile();

    // Flushed line by line, so that killing the game loses nothing that was written.
    if (!(m_file << json << '\n' << std::flush)) {
        const std::error_code error(errno, std::generic_category());
        // Part of the line may be there, and nothing must be appended to that.
        m_file.close();
        throw fs::filesystem_error("Cannot write", m_currentPath, error);
    }
    m_fileSize += lineSize;
    ++m_eventCounter;
}

void EventWriter::CheckFileAge() {
    if (Time::WallClock() - m_outputFileCreated < MaxFileAge)
        return;
    m_outputFileCreated = Time::WallClock();
    if (m_eventCounter > 0)
        SwapOutputFile();
}

void EventWriter::CloseCurrentFile() {
    m_file.close();
    if (fs::exists(m_currentPath) && fs::file_size(m_currentPath) > 0)
        EventFiles::Move(m_currentPath, m_outputDir / fmt::format("{}.json", m_outputFileCounter++));
}

void EventWriter::SwapOutputFile() {
    CloseCurrentFile();
    OpenCurrentFile();
}

void EventWriter::OpenCurrentFile() {
    m_file.open(m_currentPath, std::ios::app | std::ios::binary);
    if (!m_file.is_open())
        throw fs::filesystem_error("Cannot open", m_currentPath, std::error_code(errno, std::generic_category()));
    m_fileSize = 0;
    m_eventCounter = 0;
    m_outputFileCreated = Time::WallClock();
}

} // namespace Stonefray::Quillmark::Analytics
