#pragma once

// Promotions of our other games, shown to developer accounts. The manager fetches a promotion for an ad space,
// downloads its video and queues it; a placement plays the oldest queued one into a picture, a set number of times,
// opens its page when tapped, and moves to the next through a transition animation.

#include "engine/animation/Animator.h"
#include "engine/core/AuthoredEvent.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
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
