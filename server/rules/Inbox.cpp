/*
 * Builds, keeps and answers messages with buttons. NewMessage splits each effect in two: its label
 * and colour go under "actions" for the game, the whole of it under "effects", which AsSent
 * removes from what is sent. ActionInboxItem takes the message out of the store, finds the pressed
 * button's effect and runs the function that the Effects table gives for its kind.
 */
#include "server/rules/Inbox.h"

#include "engine/core/Crypto.h"
#include "server/rules/Economy.h"
#include "server/rules/Guilds.h"
#include "server/rules/Request.h"
#include "server/rules/Rules.h"
#include "server/storage/Account.h"

namespace Stonefray::Server::Inbox {
namespace {

/// What one button does, by the kind that the message's "effects" give it.
struct Effect {
    std::string_view kind;
    void (*run)(Request& request, const Json& effect);
};

// Pays each entry of "grant": {"coins": 50} calls Grant with "coins" and 50.
void Claim(Request& request, const Json& effect) {
    for (const auto& [what, count] : effect.at("grant").items())
        Grant(request.account, request.Tables(), what, count.get<std::int64_t>());
}

// Nothing is left to do, as ActionInboxItem has already taken the message out.
void Dismiss(Request&, const Json&) {}

void JoinGuild(Request& request, const Json& effect) {
    Guilds::JoinByInvite(request, effect.at("guild").get<std::string>());
}

/// Adding a kind of button is one line here.
constexpr Effect Effects[] = {
    {"claim", Claim},
    {"dismiss", Dismiss},
    {"join_guild", JoinGuild},
};

const Effect* FindEffect(std::string_view kind) {
    const auto found = std::ranges::find(Effects, kind, &Effect::kind);
    return found == std::end(Effects) ? nullptr : found;
}

/// What the game may see of a message.
Json AsSent(Json message) {
    message.erase("effects");
    return message;
}

} // namespace

Json Section(Realm& realm, const Account& account) {
    Json messages = Json::array();
    for (Json& message : realm.store.InboxOf(account.id))
        messages.push_back(AsSent(std::move(message)));
    return {{"messages", std::move(messages)}};
}

Json NewMessage(Realm& realm, const std::string& subject, const std::string& body, Json effects, Json bodyParameters) {
    Json message{{"id", Crypto::RandomHex(12)},
                 {"type", 0},
                 {"ts", realm.store.Now()},
                 {"subject", {{"str", subject}, {"params_array", Json::array()}}},
                 {"body", {{"str", body}, {"params_array", std::move(bodyParameters)}}},
                 {"actions", Json::object()},
                 {"effects", Json::object()}};
    for (auto& [key, effect] : effects.items()) {
        // Checked when the message is made, because ActionInboxItem uses the result of FindEffect
        // without testing it for null.
        Require(FindEffect(effect.value("kind", "")) != nullptr, "There is no such kind of button: " + key + ".");
        message["actions"][key] = {{"text", effect.value("text", key)}, {"colour", effect.value("colour", "green")}};
        // Moved last, since the lines above still read from the effect.
        message["effects"][key] = std::move(effect);
    }
    return message;
}

void Post(Realm& realm, std::string_view playerId, const Json& message) {
    // The store gets the whole message, effects included; the game gets the copy without them.
    realm.store.PostToInbox(playerId, message);
    realm.store.Post(playerId,
                     Server::NewMessage(".ScriptMessage_InboxMessage", {{"data", {{"message", AsSent(message)}}}}));
}

} // namespace Stonefray::Server::Inbox

namespace Stonefray::Server {

void Rules::ActionInboxItem(Request& request) {
    const std::string action = request.Text("Action", 64);
    // Takes the message instead of reading it, so a second press finds nothing to pay out.
    const std::optional<Json> message = request.realm.store.TakeFromInbox(request.account.id, request.Text("Id", 64));
    Require(message.has_value(), "That message has been answered already.");
    const Json* effect = message->contains("effects") && message->at("effects").contains(action)
                             ? &message->at("effects").at(action)
                             : nullptr;
    Require(effect != nullptr, "That message has no such button.");
    Inbox::FindEffect(effect->value("kind", ""))->run(request, *effect);
}

} // namespace Stonefray::Server
