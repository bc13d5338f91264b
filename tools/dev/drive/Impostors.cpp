#include "dev/drive/Impostors.h"

#include "backend/wrappers/Game.h"
#include "battle/sim/GameManager.h"
#include "battle/sim/Player.h"
#include "data/constants/Match.h"
#include "dev/drive/Puppet.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/Log.h"
#include "foundation/serialisers/IBinarySerialiser.h"
#include "net/IMatchBackend.h"
#include "net/MatchInstance.h"
#include "net/MatchSession.h"
#include "net/RealTimeConnectionManager.h"
#include "net/packets/PeerUpdatePacket.h"
#include "net/packets/SmallPackets.h"
#include "platform/relay/EnetHost.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <random>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace Stonefray {
namespace {

using PacketType = PacketFactory::PacketType;

/// Six seconds of the opponent's play.
constexpr int ForgedTurns = 36;

/// Any op code, with any payload.
class ForgedPacket final : public IPacket {
public:
    ForgedPacket(std::uint32_t opCode, std::vector<std::uint8_t> payload)
        : m_OpCode(opCode), m_Payload(std::move(payload)) {}

    PacketType GetTypeEnum() const override { return static_cast<PacketType>(m_OpCode); }
    void Serialise(IBinarySerialiser& serialiser) const override {
        for (const std::uint8_t byte : m_Payload)
            serialiser.Serialise(byte);
    }
    bool Deserialise(IBinarySerialiser&) override { return false; }
    void TriggerReceivedEvent() const override {}

private:
    std::uint32_t m_OpCode;
    std::vector<std::uint8_t> m_Payload;
};

/// Sends through the match's own connection, so that the relay knows the true sender.
void PoseAsOthers(int localIndex, int remoteIndex, int remotePeerId, std::mt19937& random) {
    using Reliability = IRelayLink::Reliability;
    RealTimeConnectionManager& link = RealTimeConnectionManager::Instance();

    TauntPacket taunt;
    taunt.m_fromPlayerIndex = remoteIndex;
    taunt.m_tauntId = 2178;
    link.SendToPeers(taunt, Reliability::Reliable);
    VoteRematchPacket vote;
    vote.m_fromPlayerIndex = remoteIndex;
    vote.m_wantRematch = true;
    link.SendToPeers(vote, Reliability::Reliable);
    // An update in the opponent's name that would hand them an empty turn.
    PeerUpdatePacket update;
    update.m_FromPlayerIndex = static_cast<std::uint8_t>(remoteIndex);
    update.m_MatchIdCheck = Simulation::CalcMatchIdCheck(GameManager::Instance()->Setup()->MatchId);
    link.SendToPeer(update, remotePeerId, Reliability::Unreliable);
    // An update in our own name that carries turns of theirs, made up for the next ones that they will make: were
    // they taken, their own would be thrown away.
    const Ref<Simulation> sim = GameManager::Sim();
    PeerUpdatePacket theirTurns;
    theirTurns.m_FromPlayerIndex = static_cast<std::uint8_t>(localIndex);
    theirTurns.m_MatchIdCheck = update.m_MatchIdCheck;
    for (int index = 0; index < Simulation::MaxPeers; ++index)
        theirTurns.m_AcknowledgedTurns[index] = static_cast<std::uint16_t>(sim->GetPeer(index)->HighestTurn());
    const int next = sim->GetPeer(remoteIndex)->HighestTurn() + 1;
    for (int number = next; number < next + ForgedTurns; ++number)
        theirTurns.m_TurnStreams[remoteIndex].Add({number});
    link.SendToPeer(theirTurns, remotePeerId, Reliability::Unreliable);
    // The relay's own acknowledgement, and op codes that no game uses.
    for (const std::uint32_t opCode : {43u, 41u, 47u, 0u, 255u})
        link.SendToPeers(ForgedPacket(opCode, {1, 2, 3}), Reliability::Reliable);
    // Peer updates filled with noise, and our own taunt and vote cut short.
    const auto noise = [&](size_t longest) {
        std::vector<std::uint8_t> bytes(random() % longest);
        std::ranges::generate(bytes, [&] { return static_cast<std::uint8_t>(random()); });
        return bytes;
    };
    for (int round = 0; round < 20; ++round)
        link.SendToPeers(ForgedPacket(42, noise(64)), Reliability::Unreliable);
    link.SendToPeers(ForgedPacket(45, {static_cast<std::uint8_t>(localIndex), 0, 0}), Reliability::Reliable);
    link.SendToPeers(ForgedPacket(46, {static_cast<std::uint8_t>(localIndex)}), Reliability::Reliable);
}

/// Connects as a stranger would: with a token that is not the match's, or with none at all.
void Trespass(const MatchServer& server, std::mt19937& random, Puppet& puppet) {
    EnetHost guesser;
    EnetHost silent;
    const EnetHost::ConnectionId guess = guesser.Connect(server.m_HostURL, static_cast<std::uint16_t>(server.m_Port));
    const EnetHost::ConnectionId bare = silent.Connect(server.m_HostURL, static_cast<std::uint16_t>(server.m_Port));
    if (!guess || !bare)
        throw std::runtime_error("the relay's host is unknown");

    std::string token = server.m_AccessToken;
    token.back() = token.back() == 'x' ? 'y' : 'x';
    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* address = nullptr;
    if (getaddrinfo(server.m_HostURL.c_str(), std::to_string(server.m_Port).c_str(), &hints, &address) != 0)
        throw std::runtime_error("the relay's host is unknown");
    const int udp = socket(AF_INET, SOCK_DGRAM, 0);

    for (int round = 0; round < 60; ++round) {
        for (EnetHost* host : {&guesser, &silent})
            while (const auto event = host->Poll())
                if (event->type == EnetHost::Event::Type::Connected && host == &guesser) {
                    std::vector<std::uint8_t> hello{ToByte(RelayProtocol::Frame::Hello)};
                    hello.insert(hello.end(), token.begin(), token.end());
                    guesser.Send(guess, RelayDelivery::Reliable, hello);
                }
        // Packets for everyone in the match without having said who we are, then after a refused hello.
        for (const auto& [host, connection] : {std::pair{&silent, bare}, std::pair{&guesser, guess}}) {
            host->Send(connection, RelayDelivery::Reliable, std::array<std::uint8_t, 4>{5, 45, 0xff, 0});
            host->Send(connection, RelayDelivery::Unreliable, std::array<std::uint8_t, 3>{5, 43, 0xff});
            host->Flush();
        }
        std::vector<std::uint8_t> datagram(random() % 1400);
        std::ranges::generate(datagram, [&] { return static_cast<std::uint8_t>(random()); });
        sendto(udp, datagram.data(), datagram.size(), 0, address->ai_addr, address->ai_addrlen);
        puppet.Wait(0.05f);
    }
    close(udp);
    freeaddrinfo(address);
}

/// The backend as a cheat's game sees it: the report of a match claims a win, once; all else goes to the true one.
class WinClaimer final : public Object, public IMatchBackend {
public:
    Ref<IMatchBackend> honest;

    void GameComplete(MatchInstance& match, Callback<const GameCompleteResponse&> onComplete) override {
        Json state = BackendWrapper::Game::PlayerGameStateFromMatch(match);
        state["health"] = std::max(state.value("health", 0), state.value("opponentHealth", 0));
        state["opponentHealth"] = 0;
        Log::Info("Claiming a win in match {}", match.Details->m_matchId);
        IMatchBackend::Current = honest;
        BackendWrapper::Game::GameComplete(match.Details->m_matchId, Constants::Result::Win, state,
                                           std::move(onComplete));
    }
    void UpdatePlayerGameState(MatchInstance& match) override { honest->UpdatePlayerGameState(match); }
    void SubmitReplay(const SerialisableState& state) override { honest->SubmitReplay(state); }
    void VoidMatch(const std::string& matchId, Callback<bool> onReply) override {
        honest->VoidMatch(matchId, std::move(onReply));
    }
    void GetCurrentMatch(Callback<const std::string&> onReply) override { honest->GetCurrentMatch(std::move(onReply)); }
    void ReportConnectionError(std::string_view requestType) override { honest->ReportConnectionError(requestType); }
    void RestartApp() override { honest->RestartApp(); }
};

} // namespace

void ClaimWin(Puppet&, const Words&) {
    WinClaimer& claimer = EngineLocal<WinClaimer>();
    if (IMatchBackend::Current.Get() == &claimer)
        return;
    if (!IMatchBackend::Current)
        throw std::runtime_error("this client has no backend");
    claimer.honest = IMatchBackend::Current;
    IMatchBackend::Current = &claimer;
}

void DisturbRelay(Puppet& puppet, const Words&) {
    const std::shared_ptr<MatchInstance> match = MatchSession::CurrentMatch();
    const Ref<Player> local = Player::GetLocalPlayer();
    const Ref<Player> remote = Player::GetRemotePlayer();
    if (!match || !local || !remote || !RealTimeConnectionManager::Instance().IsActive())
        throw std::runtime_error("there is no match against a person");
    std::mt19937 random(7);
    PoseAsOthers(local->PlayerIndex(), remote->PlayerIndex(), remote->PeerId(), random);
    Trespass(match->Details->m_server, random, puppet);
}

} // namespace Stonefray
