#pragma once

// A rule is a function of a Request. It changes the account as it pleases and refuses by throwing, at any point:
// the change is then rolled back whole. Whatever it did change reaches the game as profile sections, unasked.

#include "server/Realm.h"

namespace Stonefray::Server {

class Refusal : public std::runtime_error {
public:
    /// The game shows the message to the player and carries on.
    explicit Refusal(const std::string& message, Json details = Json::object());
    const Json& Error() const { return m_Error; }

private:
    Json m_Error;
};

/// Thrown by a rule that cannot answer until a match has been checked. Nothing that it did is kept; the request is
/// run again once the check is done, or once it has waited long enough, and then says so.
struct Deferral {
    std::string matchId;
};

inline void Require(bool condition, const std::string& message) {
    if (!condition)
        throw Refusal(message);
}

/// An object that a client sent. Reading a member that is absent or out of bounds refuses the request.
class Attributes {
public:
    explicit Attributes(const Json& object) : m_Object(object) {}

    bool Has(std::string_view name) const { return !Any(name).is_null(); }
    /// Null if absent.
    const Json& Any(std::string_view name) const;
    int Int(std::string_view name, int min = 0, int max = std::numeric_limits<int>::max()) const;
    /// For a figure that is capped rather than refused; 0 if absent.
    int Clamped(std::string_view name, int min, int max) const;
    std::string Text(std::string_view name, size_t maxBytes = 200) const;
    /// Empty if absent.
    std::string OptionalText(std::string_view name) const { return Has(name) ? Text(name) : std::string(); }
    const Json& Object(std::string_view name, size_t maxBytes = 16 << 10) const;

    template <class Record>
    Record Read(std::string_view name) const {
        Record record{};
        Check(JsonSerializer::Read(Object(name), record).Succeeded(), name);
        return record;
    }

private:
    static void Check(bool valid, std::string_view name);

    const Json& m_Object;
};

struct Request : Attributes {
    Realm& realm;
    Account& account;
    /// The address by which the game reached the server.
    ServerAddress reachedAt;
    /// How often its wait for a check has run out.
    int deferrals = 0;
    /// Members of the response itself.
    Json response = Json::object();
    Json scriptData = Json::object();
    /// Set once the request's id is on record.
    bool remembered = false;
    /// Puts the request's id on record, and refuses a copy of one that was: for a request that leaves the account as
    /// it was and still must not take effect twice, such as a line posted to a chat. Those that change the account
    /// are put on record in any case.
    void RememberOnce();
    /// Posts a message that reaches the player once the request is done, or is dropped at their next login.
    void Tell(const std::string& playerId, const Json& message) { realm.store.Post(playerId, message); }
    const GameTables& Tables() const { return realm.Tables(); }
    std::int64_t Now() const { return realm.store.Now(); }
};

/// A message to push, with an id of its own.
Json NewMessage(std::string_view classTag, Json members = Json::object());

} // namespace Stonefray::Server
