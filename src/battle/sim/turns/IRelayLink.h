#pragma once

#include "engine/core/Event.h"

#include <string_view>

namespace Stonefray {

struct PeerUpdate;

/// What a battle needs of its connection to the other device; the packets that carry it are the connection's own
/// business. A match against the computer has none.
class IRelayLink {
public:
    enum class Reliability { Reliable, Unreliable, UnreliableSequenced };
    enum class PeerConnectionState { Connected, Disconnected };

    /// The connection, once one exists. Its implementation, which must be an Object, enters itself here.
    static inline thread_local Ref<IRelayLink> Current;
    /// Reconnecting has failed for good.
    static inline thread_local Event<> OnConnectionLost;
    /// Raised in every frame of a match: whether reconnecting is taking long enough to tell the player.
    static inline thread_local Event<bool> OnServerConnectionStatusChanged;
    /// The relay's peer id, and whether that peer came or went.
    static inline thread_local Event<int, PeerConnectionState> OnPeerConnectionStateChanged;
    /// An update has arrived from the player whose index it names, which the relay has checked.
    static inline thread_local Event<const PeerUpdate&> OnPeerUpdate;

    virtual ~IRelayLink() = default;

    virtual bool IsConnectedToServer() const = 0;
    /// Whether the relay has been quiet with this device for long enough that its own connection is in doubt, not
    /// only the opponent's: the relay answers every packet that it takes.
    virtual bool IsServerSilent() const { return !IsConnectedToServer(); }
    /// Not counting this device.
    virtual int ActivePeerCount() const = 0;
    /// Whether the relay counts that peer as present; this device's own id included. A link that keeps no list of
    /// peers knows of none.
    virtual bool IsPeerActive(int peerId) const { return false; }
    /// Unreliably: every update repeats what the last one said.
    virtual void SendPeerUpdate(const PeerUpdate& update, int toPeerId) = 0;
    virtual void CloseConnections(std::string_view reason) = 0;
};

} // namespace Stonefray
