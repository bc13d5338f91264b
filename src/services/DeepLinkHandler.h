#pragma once

// A link opens the game at a place: a friend's invitation, or a screen. Links come from the app services (on a
// desktop, the command line and later launches) and from push messages. The one link that is pending is offered, once
// a frame, to the handler that the scene gives its path, until that handler says it is done with it.

#include "engine/core/AuthoredEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/OrderedMap.h"
#include "services/FirebaseManager.h"

namespace Stonefray {

class DeepLinkHandler : public Component {
public:
    /// An absolute URI, taken apart only as far as the handlers read it.
    struct Uri {
        std::string Scheme;
        std::string Host;
        /// Without the query; kept as it came, with no decoding.
        std::string LocalPath;
        /// With its "?", or empty.
        std::string Query;

        static std::optional<Uri> Parse(std::string_view text);
    };

    struct DeeplinkInstance {
        Uri Uri;
        bool Handled = false;
        /// Said once of a link that waits for what this build lacks.
        bool Reported = false;
    };

    struct UrlHandler {
        std::string Path;
        /// Bound to one of the handlers below, which read the link from CurrentLink.
        AuthoredEvent Handler;

        DESCRIBE_RECORD(UrlHandler, Path, Handler);
    };

    static constexpr std::string_view FriendInviteIdKey = "id";
    static constexpr std::string_view ScreenIdKey = "screen";

    static DeepLinkHandler* Instance() { return EngineLocal<Ref<DeepLinkHandler>>(); }

    /// "?a=1&b=2" as {a: 1, b: 2}. A piece that is not one key and one value is ignored; a later key wins.
    static OrderedMap<std::string, std::string> ParseQuery(std::string_view query);

    void Awake() override;
    void Update() override;

    void HandleURL(const std::string& url);
    /// The link that a handler is being offered; none outside that call.
    DeeplinkInstance* CurrentLink() { return m_offered; }

    void HandleFriendInvite();
    void HandleScreenLink();

private:
    void OnFirebaseInitComplete(const FirebaseManager::Result& error);
    void ListenForLinks();
    void OnDynamicLink(const std::string& url);
    void MakePending(const std::string& url);

    std::vector<UrlHandler> UrlHandlers;
    /// Off until the server accepts invitations; meanwhile an invitation is kept, and logged as unhandled.
    bool AcceptFriendInvites = false;

    std::optional<DeeplinkInstance> m_currentDeeplink;
    DeeplinkInstance* m_offered = nullptr;

    DESCRIBE(DeepLinkHandler, Component, UrlHandlers, AcceptFriendInvites, HandleFriendInvite, HandleScreenLink);
};

} // namespace Stonefray
