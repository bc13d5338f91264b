#pragma once

// Each searching player holds one ticket. Two tickets of the same short code, group and mode make a match; a ticket
// that has waited long enough gets the computer, or else the news that nobody came.

#include "server/rules/Request.h"

namespace Stonefray::Server {

class Matchmaker {
public:
    using Push = std::function<void(const std::string& playerId, const Json& message)>;

    Matchmaker(Realm& realm, Push push) : m_Realm(realm), m_Push(std::move(push)) {}

    /// The rule of the matchmaking request. It only files or withdraws a ticket: the game must have its response
    /// before any message, so matches are made in Update().
    void HandleRequest(Request& request);
    void Withdraw(const std::string& playerId);
    void Update();

private:
    using Clock = std::chrono::steady_clock;
    enum class Opponent { Anyone, ComputerOnly, PersonOnly };

    struct Ticket {
        std::string playerId;
        ServerAddress reachedAt;
        std::string shortCode;
        std::string group;
        std::string mode;
        Json matchData;
        Json deck;
        Opponent opponent = Opponent::Anyone;
        Clock::time_point deadline;

        bool Suits(const Ticket& other) const;
    };

    Ticket ReadTicket(Request& request) const;
    void Resolve(const std::vector<Ticket>& tickets);
    void StartMatch(const std::vector<Ticket>& tickets);

    Realm& m_Realm;
    Push m_Push;
    /// Oldest first.
    std::vector<Ticket> m_Tickets;
};

} // namespace Stonefray::Server
