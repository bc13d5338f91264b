/*
 * Sends the player's action on an inbox message and feeds arriving messages to the profile. They
 * come as a list within a player update, where the change is announced through the update's queued
 * callbacks, or singly as a pushed message, announced at once. Both ways share one parser.
 */
#include "backend/wrappers/Inbox.h"

#include "backend/core/GameRequest.h"
#include "backend/core/PlayerUpdate.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Log.h"

namespace Stonefray::BackendWrapper::Inbox {

using namespace BackendData;

namespace {

std::optional<InboxMessage> ParseMessage(const Json& message) {
    return Parse<InboxMessage>(message, "Failed to parse inbox messages: ");
}

} // namespace

void ActionInboxMessage(const std::string& messageId, const std::string& action, RewardCallback onComplete) {
    GameRequest("ActionInboxItem", {{"Id", messageId}, {"Action", action}})
        .Log("Send ActionInboxMessage")
        .Named("ActionInboxMessage")
        .Apply(onComplete);
}

void HandleInboxUpdate(const Json& section, PlayerUpdate& update) {
    const Json& entries = At(section, "messages");
    // Without a list the profile keeps the inbox it has; an empty list, by contrast, is passed on
    // as an update.
    if (!entries.is_array())
        return Log::Error("Missing messages from inbox update");
    std::vector<InboxMessage> messages;
    for (const Json& entry : entries)
        if (std::optional<InboxMessage> message = ParseMessage(entry))
            messages.push_back(std::move(*message));
    update.User.OnInboxItemsUpdated(messages);
    update.Callbacks.push_back(&StonefrayUser::InvokeInboxChanged);
}

void OnInboxMessage(const BackendMessage& message) {
    const Json& entry = At(message.Data(), "message");
    // Nothing is added or announced unless the message could be read.
    if (const std::optional<InboxMessage> parsed = entry.is_object() ? ParseMessage(entry) : std::nullopt) {
        StonefrayUser& user = StonefrayUser::GetLocalUser();
        user.OnNewInboxMessage(*parsed);
        user.InvokeInboxChanged();
    }
}

} // namespace Stonefray::BackendWrapper::Inbox
