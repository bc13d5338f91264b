#pragma once

// Messages to one player, each with buttons. The message that the game reads names its buttons; what a button does
// stays on the server, under "effects", so that a game can ask for an action but never say what it pays. Answering
// takes the message out of the inbox in the same transaction as the payment, so each message pays once.

#include "server/Realm.h"

namespace Stonefray::Server::Inbox {

/// The section "inbox".
Json Section(Realm& realm, const Account& account);

/// A message with one button per effect; each effect is {"kind", "text", "colour"} and what its kind reads. The body's
/// term may take parameters.
Json NewMessage(Realm& realm, const std::string& subject, const std::string& body, Json effects,
                Json bodyParameters = Json::array());
/// Keeps it for the player and sends it to them if they are online.
void Post(Realm& realm, std::string_view playerId, const Json& message);

} // namespace Stonefray::Server::Inbox
