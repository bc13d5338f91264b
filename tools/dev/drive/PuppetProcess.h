#pragma once

#include "dev/drive/Channel.h"

#include <vector>

namespace Stonefray {

/// A game in a process of its own, which plays the lines that it is sent.
class PuppetProcess {
public:
    /// Settings are `name=value`; see Puppet. Returns once the game has started, and throws if it cannot.
    explicit PuppetProcess(const std::vector<std::string>& settings);
    ~PuppetProcess() { Kill(); }

    /// Waits until the line has been played, and gives its answer. Throws if it failed.
    std::string Play(std::string_view line);
    /// The two halves of Play, for playing in several games at once.
    void Send(std::string_view line) { m_Channel->Send(line); }
    std::string AwaitAnswer();
    /// Whether AwaitAnswer would return at once.
    bool HasAnswered() const { return m_Channel->IsReady(); }

    /// Closes the game as a player would. Throws if it does not end cleanly.
    void Quit();
    void Kill();

private:
    int Reap();

    std::optional<Channel> m_Channel;
    int m_ProcessId = 0;
};

} // namespace Stonefray
