#pragma once

// Promotions of our other games, shown to developer accounts. The manager fetches a promotion for an ad space,
// downloads its video and queues it; a placement plays the oldest queued one into a picture, a set number of times,
// opens its page when tapped, and moves to the next through a transition animation.

#include "engine/animation/Animator.h"
#include "engine/core/AuthoredEvent.h"
#include "engine/core/OrderedMap.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "foundation/JsonFields.h"
#include "services/CrossPromoSDK.h"
#include "services/FileDownloader.h"
#include "services/FrameVideo.h"

#include <deque>
#include <map>

namespace Stonefray {

namespace CrossPromo {

/// A promotion whose video is on disk.
struct CrossPromoData {
    std::filesystem::path VideoFile;
    CrossPromo::PromoData PromoData;

    const std::string& ClickUrl() const { return PromoData.promo; }
    const std::string& VideoId() const { return PromoData.videoId; }
};

/// Opens its address in the browser when tapped. The browser takes only web addresses.
class ClickableLink : public Component, public IPointerClickHandler {
public:
    std::string Url;

    void OnPointerClick(const PointerEvent& event) override;

private:
    DESCRIBE(ClickableLink, Component, Url);
};

/// A placement's picture: plays a promotion's video and reports taps on it.
class CrossPromoComponent : public Component, public IPointerClickHandler {
public:
    /// 0 plays forever.
    int PlayCount = 1;
    AuthoredEvent OnFinishedPlaying, OnPlayBegin;
    /// Raised with the promotion that is showing; CurrentData has it.
    AuthoredEvent OnAdClicked;

    void Awake() override;
    void OnDestroy() override;
    void OnPointerClick(const PointerEvent& event) override;

    void Configure(const CrossPromoData& data);
    void ConfigureInternal();
    void Play();
    void PlayVideo();
    void Pause();

    const std::optional<CrossPromoData>& CurrentData() const { return m_currentData; }
    int CurrentPlayCount() const { return m_currentPlayCount; }
    VideoPlayer* GetPlayer() const { return Player; }

    std::string CrossPromoUrl, VideoUrl;

private:
    void OnPrepared();
    void OnLoopPoint();

    Ref<VideoPlayer> Player;
    Ref<ClickableLink> Link;
    Ref<RawImage> Image;
    Ref<RectTransform> Transform;

    std::unique_ptr<Texture> m_renderTex;
    int m_currentPlayCount = 0;
    std::optional<CrossPromoData> m_currentData;
    bool m_loopHandlerAttached = false;

    DESCRIBE(CrossPromoComponent, Component, PlayCount, OnFinishedPlaying, OnPlayBegin, OnAdClicked, Player, Link,
             Image, Transform, CurrentPlayCount, Play, Pause);
};

/// One promotion that an ad space may show, and how often against the others.
struct AdTarget {
    std::string ad_id;
    int weight = 0;
    JSON_FIELDS(ad_id, weight);
};

/// A place in the game's screens that shows promotions.
struct AdSpace {
    std::string space_id;
    std::string utm_source;
    int loops_per_ad = 0;
    std::vector<AdTarget> target_ads;
    JSON_FIELDS(space_id, utm_source, loops_per_ad, target_ads);
};

/// A promotion: its video, its page and the campaign's tag on the page's address.
struct AdConfig {
    std::string ad_id;
    std::string video_url;
    std::string promo_url;
    std::string utm_content;
    /// Where the video is on disk once it has been downloaded; the configuration never gives it.
    std::filesystem::path VideoFile;
    JSON_FIELDS(ad_id, video_url, promo_url, utm_content);
};

/// The promotions that the operators set through the remote configuration, by ad space and by id.
struct Config {
    OrderedMap<std::string, AdSpace> ad_spaces;
    OrderedMap<std::string, AdConfig> ads;
    JSON_FIELDS(ad_spaces, ads);
};

/// Reads the operators' promotions from the remote configuration: a developer may switch to the test value, which
/// goes to developer accounts before the live one goes to everyone.
class FirebaseCrossPromoManager : public Component {
public:
    void Awake() override;

    /// Whether the remote configuration gives the key that is in use; the value read is kept.
    bool Refresh();
    bool DevModeEnabled() const { return m_DevModeEnabled; }
    /// Reads the configuration again when the switch changes.
    void SetDevModeEnabled(bool enabled);
    /// None until a value has been read that is a configuration.
    const std::optional<CrossPromo::Config>& LoadedConfig() const { return m_Config; }

private:
    std::string ConfigKey, TestConfigKey;
    bool RefreshOnAwake = false;
    bool m_DevModeEnabled = false;
    std::optional<CrossPromo::Config> m_Config;

    DESCRIBE(FirebaseCrossPromoManager, Component, ConfigKey, TestConfigKey, RefreshOnAwake, m_DevModeEnabled,
             SetDevModeEnabled);
};

class CrossPromoManagerBase : public Component {
public:
    enum class CrossPromoError { UrlFetchFailed = 0, VideoDownloadFailed = 1, Unknown = 2 };
    DESCRIBE_NESTED_ENUM(CrossPromoError, UrlFetchFailed, VideoDownloadFailed, Unknown);
    using Result = std::optional<Error<CrossPromoError>>;
    using LoadCompletion = Callback<const CrossPromoData*, const Result&>;

    void Awake() override;

    void LoadAd(const std::string& spaceId, LoadCompletion completion);
    bool IsAdLoaded(const std::string& spaceId) const;
    bool TryShowAd(const std::string& spaceId, CrossPromoComponent& placement);
    void OnAdShown(const std::string& spaceId, const CrossPromoData& data);
    void OnAdClicked(const std::string& spaceId, const CrossPromoData& data);
    void DownloadAd(const std::string& spaceId, const PromoData& data, bool, LoadCompletion completion);

protected:
    virtual void OnAdShownInternal(const std::string& spaceId, const CrossPromoData& data) {}
    virtual void OnAdClickedInternal(const std::string& spaceId, const CrossPromoData& data) {}
    virtual void OnCrossPromoFetchBegin(const std::string& adSpaceId) {}
    virtual void OnCrossPromoFetchComplete(const std::string& adSpaceId, const PromoData* data,
                                           std::optional<PromoError> error) {}
    virtual void OnCrossPromoDownloadBegin(const std::string& adSpaceId, const std::string& adId) {}
    virtual void OnCrossPromoDownloadComplete(const std::string& adSpaceId, const std::string& adId,
                                              const FileDownloader::Result& error) {}

    Ref<CrossPromoSDK> XpromoSdk;

private:
    std::map<std::string, std::deque<CrossPromoData>, std::less<>> m_loadedPromos;

    DESCRIBE(CrossPromoManagerBase, Component, XpromoSdk);
};

} // namespace CrossPromo

/// The game's manager, which reports each step as an analytics event. One a process.
class DovetuskCrossPromo : public CrossPromo::CrossPromoManagerBase {
public:
    static DovetuskCrossPromo* Instance() { return EngineLocal<Ref<DovetuskCrossPromo>>(); }

    void Awake() override;

protected:
    void OnAdShownInternal(const std::string& spaceId, const CrossPromo::CrossPromoData& data) override;
    void OnAdClickedInternal(const std::string& spaceId, const CrossPromo::CrossPromoData& data) override;
    void OnCrossPromoFetchBegin(const std::string& adSpaceId) override;
    void OnCrossPromoFetchComplete(const std::string& adSpaceId, const CrossPromo::PromoData* data,
                                   std::optional<CrossPromo::PromoError> error) override;
    void OnCrossPromoDownloadBegin(const std::string& adSpaceId, const std::string& adId) override;
    void OnCrossPromoDownloadComplete(const std::string& adSpaceId, const std::string& adId,
                                      const FileDownloader::Result& error) override;

private:
    DESCRIBE(DovetuskCrossPromo, CrossPromo::CrossPromoManagerBase);
};

/// Drives a placement: hidden for all but developers; otherwise it loads a promotion for its space when enabled and
/// passes to the next one through its animation.
class CrossPromoOnEnable : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    void ShowNextAd();
    void ResumeAnimation();
    void OnCrossPromoDone();
    void OnAdClicked();

private:
    void OnLoaded(const CrossPromo::CrossPromoData* data, const CrossPromo::CrossPromoManagerBase::Result& error);

    Ref<CrossPromo::CrossPromoComponent> Target;
    Ref<GameObject> BaseObject;
    Ref<Animator> TransitionAnim;
    std::string SpaceId;

    struct SavedState {
        std::string state;
        float normalisedTime = 0;
    };
    std::optional<SavedState> m_animationState;

    DESCRIBE(CrossPromoOnEnable, Component, Target, BaseObject, TransitionAnim, SpaceId, ShowNextAd, ResumeAnimation,
             OnCrossPromoDone, OnAdClicked);
};

} // namespace Stonefray
