/*
 * Takes an exclusive flock on a file named lock inside the folder and holds it through an open
 * descriptor. The constructor tries again every 20 ms for about a second before it gives up. The
 * lock belongs to the descriptor, not to the file's existence, so a file left behind blocks
 * nobody.
 */
#include "platform/FolderLock.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace Stonefray {
namespace {

using namespace std::chrono_literals;

/// The server of a game that has just been killed takes a moment to follow it.
constexpr auto LockPatience = 1s;

} // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    create_directories(folder);
    // O_CLOEXEC keeps a program started later from inheriting the descriptor, which would hold the
    // lock after this process had gone.
    m_Descriptor = open((folder / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (m_Descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot write to " + folder.string());
    const auto deadline = std::chrono::steady_clock::now() + LockPatience;
    for (; flock(m_Descriptor, LOCK_EX | LOCK_NB) != 0; std::this_thread::sleep_for(20ms)) {
        if (std::chrono::steady_clock::now() > deadline) {
            // The destructor does not run when the constructor throws.
            close(m_Descriptor);
            throw std::runtime_error(fmt::format("Stonefray is already running with the data in {}. Close the other "
                                                 "copy, or give this one a folder of its own with --data-dir.",
                                                 folder.string()));
        }
    }
}

FolderLock::~FolderLock() {
    close(m_Descriptor);
}

} // namespace Stonefray
