#include "social/friends/FriendInvites.h"

#include "backend/wrappers/Friends.h"
#include "services/analytics/events/SocialEvents.h"

namespace Stonefray::FriendInvites {

// The new friend arrives through the reply's accept-friend section, which also shows the toast.
void AcceptFriendInvite(const std::string& inviteId) {
    BackendWrapper::Friends::AcceptFriendUrl(
        inviteId, Callback<bool, const std::string&>::Unowned([](bool, const std::string&) {
            Analytics::Events::friend_accept().Submit(Analytics::Events::friend_accept::source_location::open_url);
        }));
}

} // namespace Stonefray::FriendInvites
