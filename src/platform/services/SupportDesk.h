#pragma once

#include "platform/services/OutsideService.h"

namespace Stonefray {

/// The customer-support desk, which wants to know who is asking.
class SupportDesk : public OutsideService<SupportDesk> {
public:
    virtual void LogIn(const std::string& playerId, const std::string& displayName) {
        CallLog::Record("support_desk", "log_in", {{"Player Identifier", playerId}, {"Display Name", displayName}});
    }
};

} // namespace Stonefray
