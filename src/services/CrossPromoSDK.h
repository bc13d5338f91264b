#pragma once

// The client of the cross-promotion service: it says which app asks, fetches a promotion of another of our games and
// reports when the promotion runs, shows and is clicked. On a desktop the service is the game's own server.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "platform/WebRequest.h"

#include <list>
#include <optional>

namespace Stonefray::CrossPromo {

/// The service's answer, with its keys as it sends them.
struct PromoData {
    std::string video;
    std::string promo;
    bool success = false;
    std::string campaignId;
    std::string videoId;

    const std::string& ClickUrl() const { return promo; }
    const std::string& VideoUrl() const { return video; }
    const std::string& VideoId() const { return videoId; }
    const std::string& CampaignId() const { return campaignId; }
    bool Success() const { return success; }

    /// None unless the body is an object whose keys, where present, have the right types.
    static std::optional<PromoData> Read(std::string_view body);
};

enum class PromoError { BadParams = 0, Network = 1, DataFormat = 2, EmptyResponse = 3 };
DESCRIBE_ENUM(PromoError, BadParams, Network, DataFormat, EmptyResponse);

class CrossPromoSDK : public Component {
public:
    enum class Platform { Android, IPhonePlayer, WindowsPlayer, WindowsEditor, LinuxPlayer };
    DESCRIBE_NESTED_ENUM(Platform, Android, IPhonePlayer, WindowsPlayer, WindowsEditor, LinuxPlayer);

    struct PlatfromAppId {
        Platform platform = Platform::LinuxPlayer;
        std::string appId;

        DESCRIBE_RECORD(PlatfromAppId, platform, appId);
    };

    /// Exactly one of the two is present.
    using Completion = Callback<const PromoData*, std::optional<PromoError>>;

    /// What the service names each platform; empty for one that it does not know.
    static std::string_view PlatformName(Platform platform);
    static Platform RunningPlatform();
    /// The application's own identifier, used where the scene gives none for this platform.
    static constexpr std::string_view OwnIdentifier = "com.stonefray.game";
    /// An address that begins with it begins with the game's own server instead.
    static constexpr std::string_view OwnServer = "{server}";

    // The service's addresses. Every value is percent-encoded: the promotion's come from the service itself.
    static std::string PromoUrl(std::string_view apiUrl, std::string_view platform, std::string_view language,
                                std::string_view appId);
    static std::string StatUrl(std::string_view apiUrl, std::string_view platform, std::string_view eventType,
                               std::string_view appId, const PromoData& data, std::string_view userId);
    static std::string RunUrl(std::string_view apiUrl, std::string_view platform, std::string_view appId,
                              std::string_view userId);

    void Update() override;

    void RequestPromoData(Completion completion);
    void SendApiRequest(Completion completion) { RequestPromoData(std::move(completion)); }

    void ShowEvent(const PromoData& data) { SendStatEvent(data, "show"); }
    void ClickEvent(const PromoData& data) { SendStatEvent(data, "click"); }
    void SendStatEvent(const PromoData& data, std::string_view type);
    void SendRunEvenet();

    std::string GetPlatform() const { return std::string(PlatformName(RunningPlatform())); }
    std::string GetLanguage() const;
    std::string GetAppID() const;

    bool InitComplete() const { return m_initComplete; }
    /// The statistics sent and being sent, for tests.
    size_t PendingRequests() const { return m_requests.size() + m_stats.size(); }

private:
    struct Request {
        Completion completion;
        std::optional<WebRequest> transfer;
    };

    std::string ApiUrl() const;
    void Identify();
    void Ask(Request& request);
    void Post(std::string url);

    std::string apiUrl;
    std::vector<PlatfromAppId> appIds;
    /// A desktop has no location service; the setting is kept for the phones.
    bool useGeo = false;

    std::string appId, platform, language, userId;
    bool m_initComplete = false;

    std::list<Request> m_requests;
    std::list<WebRequest> m_stats;

    DESCRIBE(CrossPromoSDK, Component, apiUrl, appIds, useGeo);
};

} // namespace Stonefray::CrossPromo
