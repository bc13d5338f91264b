#pragma once

#include "engine/core/OrderedMap.h"
#include "platform/services/OutsideService.h"

namespace Stonefray {

/// The phone's app services: funnel analytics, crash reports, push messages and links into the game.
/// A desktop gets no token, message or link, so it never raises the three events.
class AppServices : public OutsideService<AppServices> {
public:
    enum class DependencyStatus { Available, Disabled, Invalid, Missing, Permission, UpdateRequired, Updating, Other };

    struct PushMessage {
        std::string From;
        OrderedMap<std::string, std::string> Data;
        bool HasNotification = false;
        bool NotificationOpened = false;
    };

    static constexpr char EventAppOpen[] = "app_open";

    Event<const std::string&> OnTokenReceived;
    Event<const PushMessage&> OnMessageReceived;
    Event<const std::string&> OnDynamicLink;

    /// The completion may run inside this call, or later on any thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onComplete);
    virtual void LogEvent(std::string_view name, const EventParameters& parameters = {});
    virtual void SetCurrentScreen(const std::string& name);
    /// For both the analytics and the crash reports.
    virtual void SetUserId(const std::string& id);
    virtual void SetCrashReportKey(const std::string& key, const std::string& value);
    virtual void SetTokenRegistrationOnInit(bool enabled);
};

} // namespace Stonefray
