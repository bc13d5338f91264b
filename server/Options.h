#pragma once

#include "platform/ServerAddress.h"
#include "platform/backend/Protocol.h"
#include "server/net/Listener.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <thread>

namespace Stonefray::Server {

struct Options {
    std::filesystem::path DataDir;
    /// The tables to play by, unless the operator has published others.
    std::filesystem::path DefaultBundle;
    /// TCP for WebSocket and HTTP, and the same port in UDP for the relay. Port 0 takes any that is free.
    ServerAddress Listen{"127.0.0.1"};
    /// Where players find the relay, if not where they found the server.
    std::optional<ServerAddress> RelayAddress;
    /// How long a search waits for a person before it settles for the computer.
    std::chrono::duration<double> ComputerWait{10};
    std::string ApiKey{Protocol::DefaultApiKey};
    /// Unless empty, only games that know it may connect or upload analytics.
    std::string ApiSecret;
    ConnectionLimits Connections;
    /// How long a reported result waits for the records of the match, from which the server decides it.
    std::chrono::duration<double> ReplayWait{4};
    /// How long the relay keeps the seat of a player who has dropped, and how long a match waits on a side that has not
    /// come or sends nothing before that side loses as a quitter does.
    std::chrono::duration<double> SeatGrace{45};
    /// How many matches are played again at once. With none, every result is taken at its word.
    int CheckThreads = static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u));
    /// A checked match pays only once its frames could have been played since it was found, and an account is paid
    /// for no more play than the time that has passed allows (its reserve). Off only for the developer tools, which
    /// play the computer faster than real time.
    bool CheckPace = true;
    /// Where the server's chances start: the computer that it offers, the quests and chests that it deals, and the
    /// seeds of the matches that it makes. Unless given, they are drawn afresh on every run. Only for the developer
    /// tools, which must meet the same matches on every run; a player who knew it could foresee every match.
    std::optional<std::uint32_t> Seed;
};

} // namespace Stonefray::Server
