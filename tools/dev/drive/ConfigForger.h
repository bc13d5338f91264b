#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace Stonefray {

/// Stands in front of the journey's server as a hostile host would: it answers each request for the remote
/// configuration with a body of its own, and passes every other connection through to the server untouched.
class ConfigForger {
public:
    /// Listens on a free port of 127.0.0.1 at once.
    ConfigForger(std::string body, std::uint16_t serverPort);
    ConfigForger(const ConfigForger&) = delete;
    ConfigForger& operator=(const ConfigForger&) = delete;
    ~ConfigForger();

    std::uint16_t Port() const { return m_Port; }

private:
    void Run();

    std::string m_Body;
    std::uint16_t m_ServerPort;
    int m_Listener = -1;
    std::uint16_t m_Port = 0;
    std::atomic<bool> m_Stopping = false;
    std::thread m_Thread;
};

} // namespace Stonefray
