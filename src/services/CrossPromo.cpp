/*
 * Shows promotional videos and reports their stages to analytics. A manager fetches promo data for
 * a named space, downloads the video and queues it in m_loadedPromos; TryShowAd takes the oldest
 * entry and configures a CrossPromoComponent, which plays it into a texture. CrossPromoOnEnable
 * drives this for one placement: it loads when enabled, shows the ad on completion and then asks
 * for the next. The manager that reads its config from RemoteConfigService works apart from that
 * path.
 */
#include "services/CrossPromo.h"

#include "data/profile/StonefrayUser.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "foundation/JsonSerializer.h"
#include "foundation/PersistentInstance.h"
#include "platform/services/Browser.h"
#include "platform/services/RemoteConfigService.h"
#include "services/analytics/events/AppEvents.h"

namespace Stonefray {
namespace CrossPromo {

void FirebaseCrossPromoManager::Awake() {
    if (RefreshOnAwake)
        Refresh();
}

// The result tells whether the key had a value, not whether that value could be used: an
// unreadable one gives true and leaves m_Config empty.
bool FirebaseCrossPromoManager::Refresh() {
    // The key that was read is the one named: a developer who finds the test value missing must not go looking for
    // the live one.
    const std::string& key = m_DevModeEnabled ? TestConfigKey : ConfigKey;
    const std::optional<std::string> value = RemoteConfigService::Instance().GetValue(key);
    // Cleared before the checks, so that a failed refresh cannot leave the other key's config in
    // place.
    m_Config.reset();
    if (!value) {
        Log::Error("Unable to fetch config from firebase with key {}", key);
        return false;
    }
    try {
        CrossPromo::Config config;
        if (JsonSerializer::Parse(*value, config).Succeeded())
            m_Config = std::move(config);
    } catch (const std::exception&) {
        // Not even JSON; said below.
    }
    if (!m_Config)
        Log::Warning("The value under {} is no cross promotion config", key);
    return true;
}

void FirebaseCrossPromoManager::SetDevModeEnabled(bool enabled) {
    // The exchange returns the old mode, so setting the same mode again does not refresh.
    if (std::exchange(m_DevModeEnabled, enabled) != enabled)
        Refresh();
}

void ClickableLink::OnPointerClick(const PointerEvent&) {
    Browser::Instance().Open(Url);
}

void CrossPromoComponent::Awake() {
    // Comes first because it finds the Player on this object when none was assigned.
    ConfigureInternal();
    if (Player)
        Player->PrepareCompleted.Add(this, &CrossPromoComponent::OnPrepared);
}

void CrossPromoComponent::OnDestroy() {
    // The player may outlive this component, while m_renderTex is destroyed with it, so both the
    // handlers and the texture are taken back.
    if (Player) {
        Player->PrepareCompleted.Remove(this, &CrossPromoComponent::OnPrepared);
        Player->LoopPointReached.Remove(this, &CrossPromoComponent::OnLoopPoint);
        Player->SetTargetTexture(nullptr);
    }
}

void CrossPromoComponent::OnPrepared() {
    OnPlayBegin();
}

// Made to run repeatedly, as Awake, Play and TryShowAd each call it: only empty references are
// looked up, and the loop handler is removed before it may be added again.
void CrossPromoComponent::ConfigureInternal() {
    if (!Transform)
        Transform = GetComponent<RectTransform>();
    if (!Link)
        Link = GetComponent<ClickableLink>();
    if (!Image)
        Image = GetComponent<RawImage>();
    if (!Player)
        Player = GetComponent<VideoPlayer>();
    if (Link)
        Link->Url = CrossPromoUrl;
    if (Transform) {
        // At least one pixel each way, as a layout may still have no size: 0.6 by 240.9 becomes 1
        // by 240.
        const Vector2Int size{std::max(1, static_cast<int>(Transform->Size().x)),
                              std::max(1, static_cast<int>(Transform->Size().y))};
        // A new texture frees the old one, so Image and Player must be given the current pointer
        // further down.
        if (!m_renderTex || m_renderTex->Size() != size)
            m_renderTex = std::make_unique<Texture>(size);
    }
    if (Image)
        Image->SetTexture(m_renderTex.get());
    if (!Player)
        return;
    if (!VideoUrl.empty())
        Player->SetUrl(VideoUrl);
    // 0 repeats without end, a count above 1 repeats until OnLoopPoint stops it, and 1 plays
    // through once with no loop handler attached.
    const bool looping = PlayCount == 0 || PlayCount > 1;
    Player->SetLooping(looping);
    Player->SetTargetTexture(m_renderTex.get());
    Player->LoopPointReached.Remove(this, &CrossPromoComponent::OnLoopPoint);
    if (looping)
        Player->LoopPointReached.Add(this, &CrossPromoComponent::OnLoopPoint);
}

// Only stores the data. The link and the player get the new addresses at the next
// ConfigureInternal.
void CrossPromoComponent::Configure(const CrossPromoData& data) {
    m_currentData = data;
    CrossPromoUrl = data.ClickUrl();
    VideoUrl = data.VideoFile.string();
}

void CrossPromoComponent::PlayVideo() {
    if (!Player || Player->Url().empty())
        return;
    Player->Play();
    // Counts the run that is now starting, hence 1 and not 0.
    m_currentPlayCount = 1;
}

void CrossPromoComponent::Play() {
    ConfigureInternal();
    PlayVideo();
}

void CrossPromoComponent::Pause() {
    if (Player)
        Player->Pause();
}

void CrossPromoComponent::OnLoopPoint() {
    ++m_currentPlayCount;
    // With a PlayCount of 3 the count becomes 2, 3 and 4 at the ends of the three runs, so the
    // player stops after the third.
    if (PlayCount != 0 && m_currentPlayCount > PlayCount) {
        Player->Stop();
        Player->LoopPointReached.Remove(this, &CrossPromoComponent::OnLoopPoint);
        OnFinishedPlaying();
    }
}

void CrossPromoComponent::OnPointerClick(const PointerEvent& event) {
    // The link on the same object opens the page; this reports the click.
    if (m_currentData)
        OnAdClicked();
}

void CrossPromoManagerBase::Awake() {
    if (!XpromoSdk)
        XpromoSdk = GetComponent<CrossPromoSDK>();
}

// The completion gets either an ad and no error, or a null ad with an error that names the stage
// that failed.
void CrossPromoManagerBase::LoadAd(const std::string& spaceId, LoadCompletion completion) {
    OnCrossPromoFetchBegin(spaceId);
    if (!XpromoSdk) {
        completion(nullptr, Error<CrossPromoError>{CrossPromoError::Unknown, "There is no cross-promotion client"});
        return;
    }
    XpromoSdk->RequestPromoData(
        {this, [this, spaceId, completion](const PromoData* data, std::optional<PromoError> error) {
             Log::Info("Finished fetching data");
             OnCrossPromoFetchComplete(spaceId, data, error);
             // An answer with neither data nor an error is passed on as a failure too, described
             // as DataFormat.
             if (error || !data) {
                 completion(nullptr,
                            Error<CrossPromoError>{CrossPromoError::UrlFetchFailed,
                                                   fmt::format("Failed to fetch cross promo data: {}",
                                                               EnumName(error.value_or(PromoError::DataFormat)))});
                 return;
             }
             DownloadAd(spaceId, *data, false, completion);
         }});
}

void CrossPromoManagerBase::DownloadAd(const std::string& spaceId, const PromoData& data, bool,
                                       LoadCompletion completion) {
    OnCrossPromoDownloadBegin(spaceId, data.videoId);
    FileDownloader* downloader = FileDownloader::Instance();
    if (!downloader) {
        // Reported like a failed download, so that the begin announced above is followed by its
        // complete.
        const FileDownloader::Result missing =
            Error<FileDownloader::DownloadError>{FileDownloader::DownloadError::DownloadFailed, "No downloader"};
        OnCrossPromoDownloadComplete(spaceId, data.videoId, missing);
        completion(nullptr, Error<CrossPromoError>{CrossPromoError::VideoDownloadFailed, missing->Message});
        return;
    }
    downloader->DownloadFileCached(
        data.video, false,
        {this,
         [this, spaceId, data, completion](const std::filesystem::path& file, const FileDownloader::Result& error) {
             OnCrossPromoDownloadComplete(spaceId, data.videoId, error);
             if (error) {
                 completion(nullptr, Error<CrossPromoError>{CrossPromoError::VideoDownloadFailed, error->Message});
                 return;
             }
             std::deque<CrossPromoData>& queue = m_loadedPromos[spaceId];
             queue.push_back({file, data});
             // A copy, because the completion may call TryShowAd, which removes entries from this
             // queue; a pointer into the queue could then dangle.
             const CrossPromoData added = queue.back();
             completion(&added, std::nullopt);
         }});
}

// TryShowAd leaves an emptied queue in the map, so finding the space is not enough.
bool CrossPromoManagerBase::IsAdLoaded(const std::string& spaceId) const {
    const auto queue = m_loadedPromos.find(spaceId);
    return queue != m_loadedPromos.end() && !queue->second.empty();
}

// Uses the ad up: it leaves the queue, and showing another needs a further LoadAd for the space.
bool CrossPromoManagerBase::TryShowAd(const std::string& spaceId, CrossPromoComponent& placement) {
    if (!IsAdLoaded(spaceId))
        return false;
    std::deque<CrossPromoData>& queue = m_loadedPromos[spaceId];
    const CrossPromoData data = std::move(queue.front());
    queue.pop_front();
    // The order matters: Configure stores the addresses, ConfigureInternal gives them to the
    // player, and PlayVideo does nothing while the player has no address.
    placement.Configure(data);
    placement.ConfigureInternal();
    placement.PlayVideo();
    OnAdShown(spaceId, data);
    return true;
}

// The client hears of it only if there is one; the subclass's hook runs in either case.
void CrossPromoManagerBase::OnAdShown(const std::string& spaceId, const CrossPromoData& data) {
    if (XpromoSdk)
        XpromoSdk->ShowEvent(data.PromoData);
    OnAdShownInternal(spaceId, data);
}

void CrossPromoManagerBase::OnAdClicked(const std::string& spaceId, const CrossPromoData& data) {
    if (XpromoSdk)
        XpromoSdk->ClickEvent(data.PromoData);
    OnAdClickedInternal(spaceId, data);
}

} // namespace CrossPromo

namespace {

using Action = Analytics::Events::cross_promo::XpromoAction;

void Report(Action action, const std::string& space, const std::string& creative,
            std::optional<std::string> error = {}) {
    Analytics::Events::cross_promo(action, space, creative, std::move(error)).Submit();
}

std::string_view CodeName(FileDownloader::DownloadError code) {
    switch (code) {
    case FileDownloader::DownloadError::DownloadFailed: return "DownloadFailed";
    case FileDownloader::DownloadError::AlreadyInProgress: return "AlreadyInProgress";
    case FileDownloader::DownloadError::FileWriteFailed: return "FileWriteFailed";
    }
    return "";
}

} // namespace

void DovetuskCrossPromo::Awake() {
    // An instance whose claim fails stops here, before it looks up a client.
    if (!ClaimPersistentInstance(*this))
        return;
    CrossPromoManagerBase::Awake();
}

void DovetuskCrossPromo::OnAdShownInternal(const std::string& spaceId, const CrossPromo::CrossPromoData& data) {
    Report(Action::show, spaceId, data.VideoId());
}

void DovetuskCrossPromo::OnAdClickedInternal(const std::string& spaceId, const CrossPromo::CrossPromoData& data) {
    Report(Action::click, spaceId, data.VideoId());
}

void DovetuskCrossPromo::OnCrossPromoFetchBegin(const std::string& adSpaceId) {
    Report(Action::fetch_begin, adSpaceId, "");
}

void DovetuskCrossPromo::OnCrossPromoFetchComplete(const std::string& adSpaceId, const CrossPromo::PromoData* data,
                                                   std::optional<CrossPromo::PromoError> error) {
    if (error)
        Report(Action::fetch_fail, adSpaceId, "", std::string(EnumName(*error)));
    else
        Report(Action::fetch_success, adSpaceId, data ? data->videoId : "");
}

void DovetuskCrossPromo::OnCrossPromoDownloadBegin(const std::string& adSpaceId, const std::string& adId) {
    Report(Action::load_begin, adSpaceId, adId);
}

void DovetuskCrossPromo::OnCrossPromoDownloadComplete(const std::string& adSpaceId, const std::string& adId,
                                                      const FileDownloader::Result& error) {
    if (error)
        Report(Action::load_failed, adSpaceId, adId, fmt::format("{} : {}", CodeName(error->Code), error->Message));
    else
        Report(Action::load_success, adSpaceId, adId);
}

// Loads an ad only for a user marked as a developer; for others BaseObject is hidden.
void CrossPromoOnEnable::OnEnable() {
    DovetuskCrossPromo* manager = DovetuskCrossPromo::Instance();
    // A scene played alone has no manager, and so nothing to show.
    if (!StonefrayUser::GetLocalUser().IsDeveloper || !manager) {
        if (BaseObject)
            BaseObject->SetActive(false);
        return;
    }
    manager->LoadAd(SpaceId, {this, &CrossPromoOnEnable::OnLoaded});
}

void CrossPromoOnEnable::OnLoaded(const CrossPromo::CrossPromoData*,
                                  const CrossPromo::CrossPromoManagerBase::Result& error) {
    // The load may finish after this was disabled. The ad is already in the manager's queue by
    // then and stays there for a later showing.
    if (!IsActiveAndEnabled())
        return;
    if (error) {
        Log::Warning("{}", error->Message);
        if (BaseObject)
            BaseObject->SetActive(false);
        return;
    }
    ShowNextAd();
    // Applied after the ad has been shown, then dropped, so that later loads do not set the
    // animation back again.
    if (m_animationState && TransitionAnim) {
        TransitionAnim->PlayFrom(m_animationState->state, m_animationState->normalisedTime);
        m_animationState.reset();
    }
}

// Keeps the animation's state and position for OnLoaded to restore after the next enabling.
void CrossPromoOnEnable::OnDisable() {
    if (TransitionAnim && !TransitionAnim->CurrentState().empty())
        m_animationState = SavedState{std::string(TransitionAnim->CurrentState()), TransitionAnim->NormalisedTime()};
}

void CrossPromoOnEnable::ShowNextAd() {
    DovetuskCrossPromo* manager = DovetuskCrossPromo::Instance();
    // Holds the animation still while the video is exchanged; ResumeAnimation sets it going again.
    if (TransitionAnim)
        TransitionAnim->SetSpeed(0);
    if (BaseObject)
        BaseObject->SetActive(true);
    // TryShowAd fails if the queue is empty, and the object that was just shown is then hidden
    // again.
    if (!manager || !Target || !manager->TryShowAd(SpaceId, *Target)) {
        if (BaseObject)
            BaseObject->SetActive(false);
    }
    // Asks for the replacement at once, so that OnCrossPromoDone may find it queued. No completion
    // is passed, since this ad is to wait rather than be shown on arrival.
    if (manager)
        manager->LoadAd(SpaceId, nullptr);
}

void CrossPromoOnEnable::ResumeAnimation() {
    if (TransitionAnim)
        TransitionAnim->SetSpeed(1);
}

// If another ad is queued, pauses this one and triggers the transition; otherwise the same ad
// plays again.
void CrossPromoOnEnable::OnCrossPromoDone() {
    DovetuskCrossPromo* manager = DovetuskCrossPromo::Instance();
    if (!Target)
        return;
    if (manager && manager->IsAdLoaded(SpaceId) && TransitionAnim) {
        Target->Pause();
        TransitionAnim->SetTrigger("transition");
        return;
    }
    if (VideoPlayer* player = Target->GetPlayer())
        player->Stop();
    // Play goes through ConfigureInternal, which attaches the loop handler that OnLoopPoint may
    // have removed, and the count starts from 1 again.
    Target->Play();
}

// The click arrives without its ad, so the placement is asked which one it holds; before the first
// ad there is nothing to report.
void CrossPromoOnEnable::OnAdClicked() {
    DovetuskCrossPromo* manager = DovetuskCrossPromo::Instance();
    if (manager && Target && Target->CurrentData())
        manager->OnAdClicked(SpaceId, *Target->CurrentData());
}

} // namespace Stonefray
