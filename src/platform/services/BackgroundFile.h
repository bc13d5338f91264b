#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace Stonefray {

/// A file that is written on a thread of its own, so that appending never waits for the disk. It starts empty, and
/// is complete once this is destroyed. It is for records that the game can do without: failures go unreported.
class BackgroundFile {
public:
    explicit BackgroundFile(std::filesystem::path path);

    void Append(std::string_view bytes);

private:
    void Run(const std::stop_token& stop, const std::filesystem::path& path);

    std::mutex m_Lock;
    std::condition_variable_any m_Wake;
    std::string m_Waiting;
    std::jthread m_Thread;
};

} // namespace Stonefray
