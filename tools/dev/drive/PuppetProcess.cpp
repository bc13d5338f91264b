#include "dev/drive/PuppetProcess.h"

#include <csignal>
#include <spawn.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace Stonefray {

PuppetProcess::PuppetProcess(const std::vector<std::string>& settings) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error("cannot open a channel to a client");
    m_Channel.emplace(ends[0]);

    std::vector<std::string> words{"stonefray-dev", "puppet"};
    words.insert(words.end(), settings.begin(), settings.end());
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], Channel::PuppetDescriptor);
    const int error = posix_spawn(&m_ProcessId, "/proc/self/exe", &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (error != 0)
        throw std::runtime_error("cannot start a client");
    AwaitAnswer();
}

std::string PuppetProcess::Play(std::string_view line) {
    Send(line);
    return AwaitAnswer();
}

std::string PuppetProcess::AwaitAnswer() {
    const std::optional<std::string> answer = m_Channel->Receive();
    if (!answer)
        throw std::runtime_error("the client ended unexpectedly");
    if (!answer->starts_with('+'))
        throw std::runtime_error(answer->substr(1));
    return answer->substr(1);
}

void PuppetProcess::Quit() {
    m_Channel.reset();
    if (Reap() != 0)
        throw std::runtime_error("the client did not end cleanly");
}

void PuppetProcess::Kill() {
    if (m_ProcessId != 0) {
        kill(m_ProcessId, SIGKILL);
        Reap();
    }
}

int PuppetProcess::Reap() {
    int status = 0;
    waitpid(std::exchange(m_ProcessId, 0), &status, 0);
    return status;
}

} // namespace Stonefray
