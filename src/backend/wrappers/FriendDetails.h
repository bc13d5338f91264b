#pragma once

#include "data/constants/Profile.h"
#include "engine/core/Json.h"

namespace Stonefray::BackendWrapper {

struct FriendDetails {
    enum class RequestStatus { None, Pending, Accepted, Rejected };
    enum class Status { Offline, Available, Busy };

    std::string m_PlayerId;
    std::string m_DisplayName;
    RequestStatus m_requestStatus = RequestStatus::None;
    /// A record made here rather than read starts with none; what the backend describes without one gets the defaults.
    int m_AvatarId = 0;
    int m_AvatarBorderId = 0;
    int m_VersionHash = 0;
    Status m_Status = Status::Offline;

    /// As messages describe a friend.
    static FriendDetails FromGSData(const Json& data);
    /// As the list of all friends does, with shorter keys.
    static FriendDetails FromListEntry(std::string playerId, const Json& data);
};

} // namespace Stonefray::BackendWrapper
