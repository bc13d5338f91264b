/*
 * Appending only adds bytes to a string under a lock; the worker thread swaps that string out and
 * writes it with the lock released.
 */
#include "platform/services/BackgroundFile.h"

#include <fstream>
#include <utility>

namespace Stonefray {

BackgroundFile::BackgroundFile(std::filesystem::path path)
    : m_Thread([this, path = std::move(path)](const std::stop_token& stop) { Run(stop, path); }) {}

void BackgroundFile::Append(std::string_view bytes) {
    {
        const std::scoped_lock lock(m_Lock);
        m_Waiting += bytes;
    }
    m_Wake.notify_one();
}

void BackgroundFile::Run(const std::stop_token& stop, const std::filesystem::path& path) {
    std::ofstream file(path, std::ios::binary);
    std::unique_lock lock(m_Lock);
    // After a stop request this still answers the predicate, so text waiting at destruction is
    // written before the loop ends.
    while (m_Wake.wait(lock, stop, [&] { return !m_Waiting.empty(); })) {
        const std::string bytes = std::exchange(m_Waiting, {});
        lock.unlock();
        file << bytes << std::flush;
        lock.lock();
    }
}

} // namespace Stonefray
