#pragma once

#include "platform/FolderLock.h"
#include "server/Realm.h"

namespace Stonefray::Server {

class Relay;
class RelayedTurns;
class ResultChecker;

/// The backend and its web endpoints on the thread that calls Run(); the relay on a thread of its own, so that no
/// request can make a match wait; the checks of finished matches, on others.
class GameServer {
public:
    /// Takes the folder and the ports, or throws with a message fit for a player.
    explicit GameServer(const Options& options);
    ~GameServer();

    const ServerAddress& Address() const { return m_Realm.options.Listen; }
    /// A warning for the operator, if strangers could use the server.
    std::optional<std::string> Exposure() const;
    /// Makes Run() return once the descriptor has something to read, or its other end closes.
    void StopWhenReadable(int descriptor);
    /// Makes Run() return once the process that started this one has ended, however it ended.
    void StopWithParent();
    void Run();

private:
    void OpenPorts();

    FolderLock m_Lock;
    Realm m_Realm;
    /// The relay's own connection to the store, where it looks up the seats' tokens without waiting for a request.
    Store m_SeatTokens;
    std::unique_ptr<RelayedTurns> m_RelayedTurns;
    std::optional<Listener> m_Listener;
    std::unique_ptr<Relay> m_Relay;
    std::unique_ptr<ResultChecker> m_Checker;
};

} // namespace Stonefray::Server
