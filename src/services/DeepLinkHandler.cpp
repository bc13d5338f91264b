/*
 * Keeps one pending deep link, from a dynamic link event or from HandleURL, and offers it on each
 * Update to the handler registered for its path. A handler that cannot act yet returns without
 * marking the link handled, so it is offered again; this is how a link given at launch waits for
 * login. A newer valid link replaces the pending one, and a link whose path has no handler is
 * dropped.
 */
#include "services/DeepLinkHandler.h"

#include "battle/sim/GameManager.h"
#include "engine/core/Scenes.h"
#include "engine/core/Text.h"
#include "foundation/LogFile.h"
#include "services/IServicesBackend.h"
#include "services/analytics/events/SocialEvents.h"
#include "ui/screens/MainFrameController.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ScreenRegistry.h"

namespace Stonefray {
namespace {

// No backend counts as logged out, so after a true answer the current backend can be used without
// another null check.
bool IsLoggedIn() {
    const IServicesBackend* backend = IServicesBackend::Current;
    return backend && backend->IsLoggedIn();
}

// A scheme starts with a letter; digits, plus, minus and dot may only follow. The casts matter
// because isalpha and isdigit are undefined for negative char values.
bool IsSchemeCharacter(char c, bool first) {
    return std::isalpha(static_cast<unsigned char>(c)) ||
           (!first && (std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.'));
}

} // namespace

std::optional<DeepLinkHandler::Uri> DeepLinkHandler::Uri::Parse(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return std::nullopt;
    for (size_t i = 0; i < colon; ++i)
        if (!IsSchemeCharacter(text[i], i == 0))
            return std::nullopt;
    // Refuses spaces and control characters anywhere in the text, the fragment included. Taking
    // unsigned char lets bytes above 0x7f through, which as negative chars would compare below a
    // space.
    if (std::ranges::any_of(text, [](unsigned char c) { return c <= ' ' || c == 0x7f; }))
        return std::nullopt;

    Uri uri{.Scheme = std::string(text.substr(0, colon))};
    std::string_view rest = text.substr(colon + 1);
    // The fragment goes first, so that a slash or question mark after the hash is not taken for
    // part of the address.
    rest = rest.substr(0, rest.find('#'));
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const size_t hostEnd = rest.find_first_of("/?");
        uri.Host = std::string(rest.substr(0, hostEnd));
        // Taking substr at npos would throw, hence the separate case for a link that ends with its
        // host.
        rest = hostEnd == std::string_view::npos ? std::string_view{} : rest.substr(hostEnd);
        if (uri.Host.empty())
            return std::nullopt;
    }
    const size_t query = rest.find('?');
    uri.LocalPath = std::string(rest.substr(0, query));
    if (uri.LocalPath.empty() && !uri.Host.empty())
        uri.LocalPath = "/";
    if (query != std::string_view::npos)
        uri.Query = std::string(rest.substr(query));
    return uri;
}

// Expects the query with its leading question mark, which is skipped. "?id=5&flag" gives only id,
// since a piece must split into exactly two parts. Values are kept as written, without
// percent-decoding.
OrderedMap<std::string, std::string> DeepLinkHandler::ParseQuery(std::string_view query) {
    OrderedMap<std::string, std::string> values;
    if (query.empty())
        return values;
    for (const std::string& piece : Text::Split(query.substr(1), '&'))
        if (const std::vector<std::string> parts = Text::Split(piece, '='); parts.size() == 2)
            values.Set(parts[0], parts[1]);
    return values;
}

void DeepLinkHandler::Awake() {
    // The first scene holds it, and that scene is loaded once; the login scene, which loads again, must not.
    EngineLocal<Ref<DeepLinkHandler>>() = this;
    Scenes::MakePersistent(Owner());
    // Once Firebase is up its result may already have been raised, so listening starts directly
    // instead of waiting for the event.
    if (FirebaseManager::Initialised()) {
        ListenForLinks();
    } else {
        FirebaseManager::OnInitialiseResult.Remove(this, &DeepLinkHandler::OnFirebaseInitComplete);
        FirebaseManager::OnInitialiseResult.Add(this, &DeepLinkHandler::OnFirebaseInitComplete);
    }
}

void DeepLinkHandler::OnFirebaseInitComplete(const FirebaseManager::Result& error) {
    LogFile::MsgFormat("DeepLinkHandler.OnFirebaseInitComplete({0})", error ? error->Message : "no error");
    if (!error)
        ListenForLinks();
}

void DeepLinkHandler::ListenForLinks() {
    // Each login starts the app services again.
    Event<const std::string&>& links = AppServices::Instance().OnDynamicLink;
    // Removing first leaves a single subscription however often this runs, so one link is not
    // received twice.
    links.Remove(this, &DeepLinkHandler::OnDynamicLink);
    links.Add(this, &DeepLinkHandler::OnDynamicLink);
}

void DeepLinkHandler::OnDynamicLink(const std::string& url) {
    Log::Info("Received dynamic link {}", url);
    MakePending(url);
}

void DeepLinkHandler::HandleURL(const std::string& url) {
    if (url.empty())
        return;
    Log::Info("Deeplink: {}", url);
    MakePending(url);
}

// An invalid address leaves the pending link alone. A valid one replaces it with fresh flags, even
// if the old one was never handled.
void DeepLinkHandler::MakePending(const std::string& url) {
    if (std::optional<Uri> uri = Uri::Parse(url))
        m_currentDeeplink = DeeplinkInstance{.Uri = std::move(*uri)};
    else
        Log::Error("{} is not a valid uri", url);
}

void DeepLinkHandler::Update() {
    if (!m_currentDeeplink)
        return;
    const auto handler = std::ranges::find(UrlHandlers, m_currentDeeplink->Uri.LocalPath, &UrlHandler::Path);
    if (handler == UrlHandlers.end()) {
        Log::Info("No deeplink handler found for deep link path {}", m_currentDeeplink->Uri.LocalPath);
        m_currentDeeplink.reset();
        return;
    }
    // The handler may be given a newer link meanwhile, which must not be lost with this one.
    DeeplinkInstance offered = *m_currentDeeplink;
    // Points at a local copy, so it must be cleared before this method returns.
    m_offered = &offered;
    handler->Handler();
    m_offered = nullptr;
    // Path and query tell whether the pending link is still the one offered: if "?id=5" was
    // handled while "?id=6" arrived, the newer one stays for the next Update.
    if (offered.Handled && m_currentDeeplink && m_currentDeeplink->Uri.Query == offered.Uri.Query &&
        m_currentDeeplink->Uri.LocalPath == offered.Uri.LocalPath)
        m_currentDeeplink.reset();
}

// The server explains a refusal in the hub's error popup, so an invitation given at launch waits for the hub.
void DeepLinkHandler::HandleFriendInvite() {
    DeeplinkInstance* link = CurrentLink();
    if (!link || !IsLoggedIn() || !MainFrameController::Instance())
        return;
    const OrderedMap<std::string, std::string> query = ParseQuery(link->Uri.Query);
    const std::string* id = query.Find(FriendInviteIdKey);
    if (!AcceptFriendInvites) {
        // Set on the pending link, not on the offered copy, which is discarded after the handler;
        // otherwise the message would be logged on every Update.
        if (!std::exchange(m_currentDeeplink->Reported, true))
            Log::Info("Deeplink unhandled, kept for later: this build accepts no friend invite ({})",
                      id ? *id : "no id");
        return;
    }
    // Marked before the id is checked and the request sent, so a link without an id is used up
    // too, and a refused invitation is not sent again.
    link->Handled = true;
    if (!id)
        return;
    IServicesBackend::Current->AcceptFriendInvite(*id,
                                                  {this, [](bool, const std::string&) {
                                                       Analytics::Events::friend_accept().Submit(
                                                           Analytics::Events::friend_accept::source_location::open_url);
                                                   }});
}

void DeepLinkHandler::HandleScreenLink() {
    DeeplinkInstance* link = CurrentLink();
    if (!link || !IsLoggedIn())
        return;
    // Unlike a missing login, a battle uses the link up, so no screen pops open once it ends.
    if (GameManager::Instance()) {
        Log::Info("Deeplink dropped: no screen opens during a battle");
        link->Handled = true;
        return;
    }
    const OrderedMap<std::string, std::string> query = ParseQuery(link->Uri.Query);
    const std::string* screenId = query.Find(ScreenIdKey);
    MenuScreen* screen =
        screenId && ScreenRegistry::Instance() ? ScreenRegistry::Instance()->GetScreen(*screenId) : nullptr;
    // Left unhandled, so the link is offered again until the registry gives the screen or a newer
    // link replaces it.
    if (!screen)
        return;
    screen->UI_Show();
    link->Handled = true;
}

} // namespace Stonefray
