/*
 * Reads a friend from either of two JSON shapes. One reader does the work, and each public
 * function gives it the key names of its shape.
 */
#include "backend/wrappers/FriendDetails.h"

#include "backend/core/BackendData.h"
#include "data/constants/Profile.h"

namespace Stonefray::BackendWrapper {

using namespace BackendData;

namespace {

// Both callers fill this by position, so the order of the fields matters: swapping `status` and
// `request` would still compile but read each enum from the other's key.
struct Keys {
    std::string_view name, status, request, version, avatar;
};

FriendDetails Read(std::string playerId, const Json& data, const Keys& keys) {
    const Json& avatar = At(data, keys.avatar);
    return {.m_PlayerId = std::move(playerId),
            .m_DisplayName = ValueAt<std::string>(data, keys.name),
            .m_requestStatus = ValueAt<FriendDetails::RequestStatus>(data, keys.request),
            .m_AvatarId = ValueAt(avatar, "id", Constants::DefaultAvatarId),
            .m_AvatarBorderId = ValueAt(avatar, "frame_id", Constants::DefaultAvatarBorderId),
            .m_VersionHash = ValueAt<int>(data, keys.version),
            .m_Status = ValueAt<FriendDetails::Status>(data, keys.status)};
}

} // namespace

FriendDetails FriendDetails::FromGSData(const Json& data) {
    return Read(ValueAt<std::string>(data, "PlayerId"), data,
                {"DisplayName", "Status", "RequestStatus", "VersionHash", "Avatar"});
}

FriendDetails FriendDetails::FromListEntry(std::string playerId, const Json& data) {
    // In this shape the id is not among the entry's fields, so the caller has to supply it.
    return Read(std::move(playerId), data, {"name", "stat", "req", "ver", "avatar"});
}

} // namespace Stonefray::BackendWrapper
