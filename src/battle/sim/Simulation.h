#pragma once

// The lock-step. Both devices run the same frames from the same seed and the same commands, so nothing but commands
// is ever sent. Five frames make a turn; local commands are given a turn six turns ahead, which leaves the other
// device one second to receive them before anybody has to wait.

#include "battle/sim/SimulationState.h"
#include "battle/sim/turns/SimulationPeer.h"

#include <array>
#include <filesystem>

namespace Stonefray {

struct PeerUpdate;
struct SerialisableState;

class Simulation : public Object {
public:
    using Peer = SimulationPeer;
    using Turn = SimulationTurn;
    using State = SimulationState;
    using SerialisableState = Stonefray::SerialisableState;

    static constexpr int MaxPeers = 2;
    static constexpr int SimulationRateHtz = 30;
    static constexpr int SimulationFramesPerTurn = 5;
    static constexpr int SendUpdateHtz = 5;
    static constexpr int TurnBuffer = 6;
    /// The turn of a frame that starts none.
    static constexpr int DoNotExecuteThisTurn = -1;

    Event<const UserCommand&> OnUserCommandAdded;
    /// Catching up has started or ended.
    Event<bool> OnSimulationCatchup;
    /// The worlds have parted: once, when a peer's checksum first differs from ours.
    Event<> OnDesync;
    /// A peer has been unheard for long enough to tell the player, or has been heard from again.
    Event<const Peer&> OnPeerConnectionTimeout;
    /// Once in every frame, after the objects and before the checksum.
    Event<const SimulationTick&> OnSimulateFrame;
    Event<ISimulatedObject&>& OnObjectAdded() { return m_State.OnObjectAdded; }
    Event<ISimulatedObject&>& OnObjectDestroyed() { return m_State.OnObjectDestroyed; }

    float TimeScale = 1;
    /// The stored turns run at normal speed, and read-only.
    bool PlayingReplay = false;
    /// The stored turns are all that there will be, and are run as fast as they allow: nobody is waited for on a
    /// relay, and no peer is given up for its silence.
    bool CheckingRecord = false;

    /// Once, before the first tick.
    void Init(std::string_view matchId, std::uint32_t randomSeed);
    /// Makes room for the turns of a match that lasts that long, up to half an hour.
    void ReserveTurns(Fixed64 matchSeconds);
    /// Stops listening to the other device, and reports the refusals.
    void Destroy();
    /// Logs, for each side of which the rules refused more than one command since the last report, how many they
    /// refused and the first: with the line that told of that first one, two lines a side, however many it sent.
    void ReportRefusals();
    /// Runs as many frames as the time and the turns allow, then keeps the peers up to date.
    void Tick(bool advanceSimulation, float timeDelta);

    /// The only way in for input. False, with an error logged, for a command whose fields would not survive sending.
    /// A command of a side that the computer plays joins that side's own next turn, which is made beside the local
    /// one; any other joins the local player's.
    bool AddUserCommand(UserCommandPtr command);
    template <std::derived_from<UserCommand> T>
    bool AddUserCommand(const T& command) {
        return AddUserCommand(std::make_shared<T>(command));
    }
    /// For this device's own script (the tutorial, the developer console, a test): where no other device plays the
    /// match, the command is placed as it stands, for no mana and from no hand. Otherwise it is an ordinary command,
    /// which the rules judge on every device alike.
    template <std::derived_from<UserCommand> T>
    bool AddScriptedCommand(const T& command) {
        auto scripted = std::make_shared<T>(command);
        scripted->m_IsScripted = AllowsScriptedCommands();
        return AddUserCommand(std::move(scripted));
    }
    /// No other device runs this match, and it is not a record being played.
    bool AllowsScriptedCommands() const;
    /// The side's turns are made here by the computer, on every device and in a check alike.
    bool IsComputerPeer(int playerIndex) const;
    void DiscardPendingUserCommands();

    /// From min up to but not including max. Every draw moves the sequence that both devices share.
    int RandomRange(int min, int max) { return m_State.RandomRange(min, max); }

    /// Clones a template. Its simulated components get their first calls in the next object phase: in the same frame
    /// when a command spawns it, otherwise in the next. None gives none.
    GameObject* Spawn(const GameObject* original, const FixVector3& position, Quaternion rotation = {}) {
        return m_State.Spawn(original, position, rotation);
    }
    template <std::derived_from<Component> T>
    T* Spawn(const Ref<T>& original, const FixVector3& position, Quaternion rotation = {}) {
        return original ? Spawn(&original->Owner(), position, rotation)->template GetComponent<T>() : nullptr;
    }
    /// Removes an object and its children at the end of the object phase.
    void Destroy(GameObject* object) { m_State.Destroy(object); }
    void Destroy(GameObject* object, Fixed64 delaySeconds) { m_State.Destroy(object, delaySeconds); }

    int LocalSimulationFrame() const { return m_State.CurrentFrame(); }
    Fixed64 SimClock() const { return m_State.SimulationClock(); }
    std::uint32_t SimulationStateCRC() const { return m_State.SimulationStateCRC(); }
    /// In the order of their arrival.
    const std::vector<Ref<UnitBehaviour>>& Units() const { return m_State.Units(); }
    int ObjectCount() const { return m_State.ObjectCount(); }
    int PendingCommandsCount() const { return static_cast<int>(m_PendingCommands.size()); }
    /// How many commands the rules have refused so far, of every side.
    int RefusedCommandsCount() const { return m_RefusedCommands; }
    /// True after a desync, and after a fault in simulated code.
    bool IsDesync() const { return m_IsDesyncd; }
    /// Simulated code has thrown outside a command. No frame runs after that one, and the match is abandoned.
    bool HasFaulted() const { return m_HasFaulted; }
    /// Runs no frame after the one that is running: a check that has spent its budget ends there.
    void Halt() { m_Halted = true; }
    /// The match stands still for the turns of a peer who has gone quiet, though the relay still holds its seat.
    bool AwaitsSilentPeer() const;
    /// The opening turns, which are empty and need no peer, are over.
    bool HasEstablishedSync() const { return LocalSimulationFrame() > TurnBuffer * SimulationFramesPerTurn; }
    /// The frame at which the turns in hand run out.
    int TargetSimulationFrame() const;
    /// The largest int if nobody is waited for.
    int GetHighestCommonPeerTurn() const;

    /// This device has lost its own turns of the match, as when the game was started again in the middle of it, and
    /// takes them back from the other device until that device holds none that we lack. Otherwise a peer's update
    /// gives only that peer's own turns.
    void TakeBackOwnTurns() { m_TakesBackOwnTurns = true; }
    void SetPlayerFlags(int playerIndex, bool isBot, bool isSpectator);
    /// None for an index without a peer.
    const Peer* GetPeer(int playerIndex) const;
    /// For each player, the last unbroken turn that this peer has said it holds; empty for an index without a peer.
    std::vector<int> AcknowledgedTurn(int playerIndex) const;
    /// What peer updates carry to tell one match from another.
    static std::uint16_t CalcMatchIdCheck(std::string_view matchId);

    SerialisableState CaptureState(int arenaId) const;
    /// Takes over the record's turns, which the following ticks then run. False, with nothing changed, unless it
    /// holds readable turns of players 0 and 1. The turns of a side that the computer plays are left out: the
    /// computer makes them again as the match is run.
    bool ResumeState(const SerialisableState& state);
    /// Drops whatever turns the sides that the computer plays hold beyond the opening ones, which the computer then
    /// makes itself.
    void ForgetComputerTurns();
    /// A relative name is taken from the persistent data folder.
    static bool SaveState(const SerialisableState& state, const std::filesystem::path& fileName);
    static std::optional<SerialisableState> LoadState(const std::filesystem::path& fileName);
    static std::filesystem::path SimulationStateFileName();

private:
    static void AddOpeningTurns(Peer& peer);
    Peer& LocalPeer();
    void SetCatchingUp(bool catchingUp);
    void RunFrames(int targetFrame);
    void ExecutePeerTurns(int turnNumber);
    /// Judges the command by the sender and the turn books, and runs it. False if it was refused, or failed and was
    /// skipped.
    bool RunTurnCommand(const Peer& sender, const UserCommand& command);
    void GenerateNextLocalTurn(int turnNumber);
    void GenerateComputerTurns(int turnNumber);
    /// The commands that this device added for the side and that have not had their turn yet.
    std::vector<UserCommandPtr> CommandsInFlight(int playerIndex) const;
    /// A command that this device added for the side was refused or discarded: its immediate books are put right.
    void RestoreImmediateBooks(int playerIndex);
    void ReportDesync(std::uint32_t localChecksum, std::uint32_t peerChecksum);
    /// Takes the desync's path: the log, the marker, the analytics event and the dump of the state.
    void ReportFault(std::string_view what);

    void SendPeerUpdate();
    void UpdatePeerTimeout();
    void OnPeerUpdate(const PeerUpdate& update);
    /// Those of the owner's turns that the sender may give.
    void TakeTurns(const Peer& sender, Peer& owner, const TurnStream& stream);
    void OnPeerConnectionStateChanged(int peerId, IRelayLink::PeerConnectionState state);

    State m_State;
    SimulationTick m_SimulationTick;
    std::vector<UserCommandPtr> m_PendingCommands;
    /// Those of the computer's sides, by player index.
    std::array<std::vector<UserCommandPtr>, MaxPeers> m_ComputerCommands;
    int m_LastExecutedTurn = -1;
    int m_RefusedCommands = 0;
    /// Those of each sender, by player index, which a sender who floods the match with them cannot make into as many
    /// lines of the log.
    struct Refusals {
        int count = 0;
        int firstFrame = 0;
        std::string first;
    };
    std::array<Refusals, MaxPeers> m_Refusals;
    /// By player index.
    std::vector<Peer> m_Peers;
    float m_SimulationTickAccumulator = 0;
    float m_SendUpdateTimer = 0;
    std::string m_MatchId;
    std::uint16_t m_MatchIdCheck = 0;
    /// For each peer, resumed ones too.
    int m_TurnsToReserve = 0;
    bool m_IsDesyncd = false;
    bool m_HasFaulted = false;
    bool m_HasLeftAfterFault = false;
    bool m_TakesBackOwnTurns = false;
    bool m_Halted = false;
};

} // namespace Stonefray
