#pragma once

#include <string>

namespace Stonefray::FriendInvites {

/// Makes the player a friend of whoever made the invite link with this id. For the handler of the link.
void AcceptFriendInvite(const std::string& inviteId);

} // namespace Stonefray::FriendInvites
