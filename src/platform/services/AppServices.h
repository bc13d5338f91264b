#pragma once

#include "engine/core/OrderedMap.h"
#include "platform/services/LinkInbox.h"
#include "platform/services/OutsideService.h"

namespace Stonefray {

/// The phone's app services: funnel analytics, crash reports, push messages and links into the game.
/// On a desktop the push token is made up here and kept on the device, the game's own server sends the messages
/// (see DeliverMessage), and links come from the command line and from later launches (see LinkInbox). The three
/// events are raised on the main thread only.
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
    /// Switched on, it hands the device's token to OnTokenReceived at the next DeliverPending; messages are delivered
    /// only while it is on.
    virtual void SetTokenRegistrationOnInit(bool enabled);

    /// A message for this device, however it came.
    void DeliverMessage(const PushMessage& message);
    LinkInbox& Links() { return m_Links; }
    /// Once a frame on the main thread: raises OnTokenReceived if a token is due, and OnDynamicLink for each link that
    /// has arrived.
    void DeliverPending();

    /// The key of the device preference that holds the made-up token.
    static constexpr char TokenKey[] = "app_services_push_token";

private:
    bool m_TokenRegistration = false;
    bool m_TokenDue = false;
    LinkInbox m_Links;
};

} // namespace Stonefray
