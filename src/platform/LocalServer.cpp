/*
 * Starts the server as a child process and ties the two together with a socket pair. The child has
 * one end as its standard input and output; the parent keeps the other as m_Lifeline. Through it
 * the parent reads the ready line, tells the child to stop by ending its input, and sees the
 * child's exit as a hang-up. Kill reaps the process and closes the lifeline, both after a failed
 * start and in the destructor.
 */
#include "platform/LocalServer.h"

#include <fmt/format.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Stonefray {
namespace {

constexpr int StartLimitMilliseconds = 30'000;
constexpr int StopLimitMilliseconds = 5'000;

// A hang-up counts as readable too, since poll reports it unasked. A signal only restarts the
// wait.
bool WaitUntilReadable(int descriptor, int milliseconds) {
    pollfd wanted{.fd = descriptor, .events = POLLIN};
    return TEMP_FAILURE_RETRY(poll(&wanted, 1, milliseconds)) > 0;
}

std::string ReadLine(int descriptor) {
    std::string line;
    // Stops at the end of the line, a closed connection or a silence of 30 seconds, and gives what
    // has come by then.
    for (char c; WaitUntilReadable(descriptor, StartLimitMilliseconds) && read(descriptor, &c, 1) == 1 && c != '\n';)
        line += c;
    return line;
}

/// Starts a program whose input and output are the given descriptor. Gives 0, or the reason why it could not.
int Spawn(std::vector<std::string> command, int inputAndOutput, const std::filesystem::path& errorLog,
          pid_t& processId) {
    std::vector<char*> arguments;
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, inputAndOutput, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, inputAndOutput, STDOUT_FILENO);
    if (!errorLog.empty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorLog.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                         0644);
    // File actions run in order, so this must follow the dup2 calls: it closes the child's
    // original copy of the socket along with everything else above standard error.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    const int error = posix_spawn(&processId, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

} // namespace

std::filesystem::path LocalServer::Program() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "stonefray-server";
}

LocalServer::LocalServer(const std::filesystem::path& folder, std::uint16_t port,
                         const std::vector<std::string>& options, const std::filesystem::path& errorLog) {
    std::vector<std::string> command{Program(), "--child",  "--data-dir",
                                     folder,    "--listen", fmt::format("127.0.0.1:{}", port)};
    command.insert(command.end(), options.begin(), options.end());

    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot start the game's server");
    m_Lifeline = ends[0];
    const int error = Spawn(command, ends[1], errorLog, m_ProcessId);
    // With our copy closed, the child's exit shows as a hang-up on our end.
    close(ends[1]);

    // The server's first line gives its address, or the reason why it has none.
    const std::string line =
        error ? fmt::format("Cannot start {}: {}", command[0], std::strerror(error)) : ReadLine(m_Lifeline);
    const auto address =
        line.starts_with(ReadyLine) ? ServerAddress::Parse(line.substr(ReadyLine.size())) : std::nullopt;
    if (!address) {
        // The destructor will not run after a throw, so the child and the descriptor are released
        // here.
        Kill();
        throw std::runtime_error(line.empty() ? "The game's server stopped as it started" : line);
    }
    m_Address = *address;
}

LocalServer::~LocalServer() {
    if (m_ProcessId > 0) {
        shutdown(m_Lifeline, SHUT_WR);
        // Its end of the line closes as it exits. One that hangs is killed.
        WaitUntilReadable(m_Lifeline, StopLimitMilliseconds);
    }
    Kill();
}

bool LocalServer::HasEnded() const {
    // No events are asked for, so poll reports only a hang-up or an error, and unread output does
    // not pass for an end.
    pollfd line{.fd = m_Lifeline};
    return m_ProcessId == 0 || poll(&line, 1, 0) > 0;
}

void LocalServer::Freeze() const {
    // With a process id of 0, kill would signal our own process group.
    if (m_ProcessId > 0)
        kill(m_ProcessId, SIGSTOP);
}

void LocalServer::Thaw() const {
    if (m_ProcessId > 0)
        kill(m_ProcessId, SIGCONT);
}

void LocalServer::Terminate() const {
    if (m_ProcessId > 0)
        kill(m_ProcessId, SIGTERM);
}

void LocalServer::Kill() {
    if (m_ProcessId > 0) {
        kill(m_ProcessId, SIGKILL);
        // Until the child is reaped its id cannot go to another process, so the signal above
        // cannot hit a stranger even if the child had already exited.
        TEMP_FAILURE_RETRY(waitpid(m_ProcessId, nullptr, 0));
    }
    if (m_Lifeline >= 0)
        close(m_Lifeline);
    m_ProcessId = 0;
    m_Lifeline = -1;
}

} // namespace Stonefray
