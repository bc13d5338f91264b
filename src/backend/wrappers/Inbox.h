#pragma once

#include "backend/core/Replies.h"

namespace Stonefray {
class BackendMessage;
} // namespace Stonefray

namespace Stonefray::BackendWrapper::Inbox {

/// Screens call StonefrayUser::ActionInboxMessage, which also takes the message off the list.
void ActionInboxMessage(const std::string& messageId, const std::string& action, RewardCallback onComplete);

void HandleInboxUpdate(const Json& section, PlayerUpdate& update);
void OnInboxMessage(const BackendMessage& message);

} // namespace Stonefray::BackendWrapper::Inbox
