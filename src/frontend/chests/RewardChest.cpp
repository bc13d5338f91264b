/*
 * Drives two chest buttons of the main screen from the local user's profile and the server's
 * clock. The reward chest is ready when block count and start time both allow it; its display and
 * its click both go through CurrentState, so they apply the same rule. Opening it shows the reward
 * popup first and hands over the reward when the backend answers. The free gift button depends on
 * a single unlock time. Both repaint once a second to keep their countdowns moving.
 */
#include "frontend/chests/RewardChest.h"

#include "backend/wrappers/Chests.h"
#include "data/GlobalConfig.h"
#include "data/ServerClock.h"
#include "data/constants/Items.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "foundation/SceneObjects.h"
#include "foundation/TimeUtil.h"
#include "frontend/chests/ChestOpening.h"
#include "services/analytics/events/CurrencyEvents.h"
#include "services/analytics/events/RewardEvents.h"
#include "services/analytics/events/UiEvents.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {
namespace {

void Show(const Ref<GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

// A snapshot: taking the count and the clock once keeps everything that PopulateUI shows
// consistent.
struct RewardChestState {
    int have = 0, need = 0;
    std::int64_t start = 0, now = 0;

    // Strictly later: in the very second of `start` the chest is still locked.
    bool Started() const { return start < now; }
    // With 10 blocks needed, 12 before the start time are not ready, and neither are 9 after it.
    bool Ready() const { return have >= need && Started(); }
};

RewardChestState CurrentState() {
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    return {user.GetInventoryItemCount(Constants::ManaBlockInventoryId),
            GlobalConfig::Instance()->GetGameConfig().SpecialBrickChestProgression, user.GetRewardChestStartTime(),
            ServerClock::ServerUTCSecondsUnixTime()};
}

} // namespace

void RewardChestComponent::Awake() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    // Dropping old handlers first keeps a repeated Awake from adding a second pair, which would
    // repaint twice for each event.
    user.OnChestsChanged.RemoveAll(this);
    user.OnChestsChanged.Add(this, [this](StonefrayUser&) { PopulateUI(); });
    // The blocks arrive in the inventory.
    user.OnInventoryChanged.RemoveAll(this);
    user.OnInventoryChanged.Add(this, [this](StonefrayUser&) { PopulateUI(); });
    PopulateUI();
}

void RewardChestComponent::OnDestroy() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    user.OnChestsChanged.RemoveAll(this);
    user.OnInventoryChanged.RemoveAll(this);
}

void RewardChestComponent::Update() {
    m_RefreshDelay -= Time::Delta();
    if (m_RefreshDelay <= 0) {
        m_RefreshDelay = 1;
        PopulateUI();
    }
}

bool RewardChestComponent::IsReady() {
    return CurrentState().Ready();
}

void RewardChestComponent::PopulateUI() {
    const RewardChestState state = CurrentState();
    // The roots form two independent pairs: time picks between the first two, readiness between
    // the last two. A full chest whose time has not come shows as time-locked and not ready.
    Show(m_TimeLockedStateRoot, !state.Started());
    Show(m_UnlockingStateRoot, state.Started());
    Show(m_ReadyToOpenRoot, state.Ready());
    Show(m_NotReadyToOpenRoot, !state.Ready());
    SetRawText(m_TimeRemainingText,
               TimeUtil::FormatRemainingTime(TimeSpan::FromSeconds(static_cast<double>(state.start - state.now))));
    SetRawText(m_RequiredToOpenCounterText, Format("{0}/{1}", state.have, state.need));
}

void RewardChestComponent::UI_Open() {
    using Element = Analytics::Events::ui_interact_main_screen::location;
    Analytics::Events::ui_interact_main_screen::Submit(Element::chest_reward);
    // Worked out anew from the profile, because what the screen shows may be up to a second old.
    if (!IsReady())
        return;
    auto* popup = ScreenRegistry::Instance()->GetScreen<ChestRewardPopup>();
    if (!popup)
        return;
    // Shown before the request goes out, so that the popup is up when the reward is handed to it.
    popup->Show(Constants::RewardChestId);
    BackendWrapper::Chests::OpenRewardChest(
        {this, [](const PlayerRewardUpdate& reward) {
             if (auto* shown = ScreenRegistry::Instance()->GetScreen<ChestRewardPopup>())
                 shown->ReceiveReward(reward);
             using Type = Analytics::Events::open_chest::chest_type;
             Analytics::Events::open_chest(Type::reward_chest, Constants::RewardChestId, reward).Submit();
             for (const char* currency : {Constants::CoinId, Constants::GemsId})
                 if (const int amount = reward.GetCurrencyCount(currency); amount > 0)
                     Analytics::Events::earn_chest(currency, amount, Constants::RewardChestId).Submit();
         }});
}

// ---------------------------------------------------------------------------------------------------------------------

void FreeGiftChestButton::Start() {
    IsDeprecated(*this);
    m_ChestRewardPopup = ScreenRegistry::Instance()->GetScreen<ChestRewardPopup>();
    Refresh();
}

void FreeGiftChestButton::Update() {
    m_RefreshTimer -= Time::Delta();
    if (m_RefreshTimer <= 0) {
        m_RefreshTimer = 1;
        Refresh();
    }
}

void FreeGiftChestButton::Refresh() {
    const std::optional<DateTime> next = StonefrayUser::GetLocalUser().NextFreeChestUnlockTime();
    // Without an unlock time there is nothing to count down to, so the button shows as locked with
    // a fixed text.
    if (!next) {
        Show(m_LockedStateObject, true);
        Show(m_UnlockedStateObject, false);
        SetRawText(m_UnlockInTimeText, "<No GS>");
        return;
    }
    const DateTime now = ServerClock::ServerUTCDateTime();
    const bool available = *next < now;
    Show(m_LockedStateObject, !available);
    Show(m_UnlockedStateObject, available);
    SetRawText(m_UnlockInTimeText, TimeUtil::FormatRemainingTime(*next - now));
}

void FreeGiftChestButton::UI_OnPressed() {
    using Element = Analytics::Events::ui_interact_main_screen::location;
    Analytics::Events::ui_interact_main_screen::Submit(Element::chest_free);
    const std::optional<DateTime> next = StonefrayUser::GetLocalUser().NextFreeChestUnlockTime();
    // The same strict comparison as in Refresh, so a press works just when the unlocked state is
    // due; change both together.
    if (next && *next < ServerClock::ServerUTCDateTime() && m_ChestRewardPopup)
        m_ChestRewardPopup->Show(Constants::FreeChestId);
}

} // namespace Stonefray
