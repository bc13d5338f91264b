#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>

namespace Stonefray::Quillmark::Analytics {

/// Appends events to the current file, and moves that to the output folder when it is full or old enough.
/// Only the worker thread uses it. File errors are thrown.
class EventWriter {
public:
    static constexpr size_t MaxFileSize = 0x20000;
    static constexpr int MaxEventsPerFile = 1024;
    static constexpr std::chrono::seconds MaxFileAge{10};

    EventWriter(const std::filesystem::path& processingDirectory, std::filesystem::path outputDirectory);

    /// Hands on whatever an earlier run left behind, and opens a fresh file.
    void Initilize();
    void WriteToDisk(std::string_view json);
    void CheckFileAge();
    void CloseCurrentFile();
    void Close() { CloseCurrentFile(); }
    void SwapOutputFile();

private:
    void OpenCurrentFile();

    std::filesystem::path m_currentPath;
    std::filesystem::path m_outputDir;
    std::ofstream m_file;
    size_t m_fileSize = 0;
    std::chrono::system_clock::time_point m_outputFileCreated;
    long long m_outputFileCounter = 0;
    int m_eventCounter = 0;
};

} // namespace Stonefray::Quillmark::Analytics
