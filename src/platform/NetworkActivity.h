#pragma once

namespace Stonefray {

/// Marks a wait for the network. Whoever steps the engine faster than real time asks Any()
/// and slows down, so that the game's own time-outs do not run out before an answer could arrive.
class NetworkActivity {
public:
    /// True while a request, a transfer, a connection attempt or a match search is under way, or a relay is connected.
    static bool Any();

    NetworkActivity() = default;
    NetworkActivity(const NetworkActivity&) = delete;
    NetworkActivity& operator=(const NetworkActivity&) = delete;
    ~NetworkActivity() { Set(false); }

    void Set(bool waiting);

private:
    bool m_Waiting = false;
};

} // namespace Stonefray
