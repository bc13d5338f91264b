#pragma once

#include "platform/ServerAddress.h"

#include <filesystem>
#include <vector>

namespace Stonefray {

/// A stonefray-server on loopback, run as a child process. It watches a pipe that only its parent holds open, so it
/// ends with the parent, however the parent ends.
class LocalServer {
public:
    /// What the server prints, before its address, once it listens.
    static constexpr std::string_view ReadyLine = "Listening on ";
    /// What the server logs each time it has taken in what another process, such as the admin command, wrote to its
    /// store, and has told the players online.
    static constexpr std::string_view ChangeTakenInLine = "Took in a change to the store";

    /// Where the server keeps its files, given the folder of the game that starts it.
    static std::filesystem::path FolderFor(const std::filesystem::path& gameFolder) { return gameFolder / "server"; }
    /// stonefray-server, beside the running program.
    static std::filesystem::path Program();

    /// Returns once the server listens, on the given port or else on any free one. Throws, with a message fit for a
    /// player, if it cannot start: notably when another game is using the folder. What the server logs goes to the
    /// error log, if one is named, or else to our own standard error.
    explicit LocalServer(const std::filesystem::path& folder, std::uint16_t port = 0,
                         const std::vector<std::string>& options = {}, const std::filesystem::path& errorLog = {});
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;
    /// Asks the server to stop, and waits until it has.
    ~LocalServer();

    const ServerAddress& Address() const { return m_Address; }
    bool HasEnded() const;
    /// Stops the server in its tracks, as a hang would, until it is thawed. Only Kill gets rid of it then.
    void Freeze() const;
    /// Lets a frozen server go on.
    void Thaw() const;
    /// Ends the server without warning, as a crash would.
    void Kill();
    /// Asks the server to stop, as an operator's signal does.
    void Terminate() const;

private:
    ServerAddress m_Address;
    int m_ProcessId = 0;
    int m_Lifeline = -1;
};

} // namespace Stonefray
