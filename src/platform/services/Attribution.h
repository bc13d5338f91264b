#pragma once

#include "platform/services/OutsideService.h"

namespace Stonefray {

/// The service that works out which advert led to an install.
class Attribution : public OutsideService<Attribution> {
public:
    virtual void SetDeveloperKey(const std::string& key);
    virtual void SetIsDebug(bool isDebug);
    virtual void SetAppId(const std::string& id);
    virtual void SetCustomerUserId(const std::string& id);
    virtual void Init(const std::string& developerKey, const std::string& callbackObjectName);
    virtual void RequestConversionData();
    /// None on a desktop.
    virtual std::optional<std::string> GetAttributionId();
    virtual void TrackRichEvent(std::string_view name, const EventParameters& values);
};

} // namespace Stonefray
