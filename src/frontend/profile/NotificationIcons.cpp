/*
 * Counts what waits behind the menu buttons and hands the number to SetCount, which passes it on
 * to the button, the badge object and its text. Shop, cards, chests and quests recount when an
 * event of the local user fires; mine, support and profile read their state every frame; chests do
 * both. Handlers are registered under `this`, so RemoveAll(this) in the matching OnDisable or
 * OnDestroy takes them off again. The kinds that override Awake call the base version first,
 * because it finds the button that SetCount talks to.
 */
#include "frontend/profile/NotificationIcons.h"

#include "data/GlobalConfig.h"
#include "data/OfferUtils.h"
#include "data/ServerClock.h"
#include "data/cards/CardDetails.h"
#include "data/constants/Items.h"
#include "data/profile/Quests.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/AvailableOffersTable.h"
#include "data/tables/OffersTable.h"
#include "engine/ui/Label.h"
#include "services/HelpshiftManager.h"
#include "ui/widgets/BasicButton.h"

#include <algorithm>

namespace Stonefray {

void NotificationIcon::Awake() {
    if (!m_BasicButton)
        m_BasicButton = Owner().GetComponentInChildren<BasicButton>();
}

void NotificationIcon::SetCount(int count) {
    if (m_BasicButton)
        m_BasicButton->SetNotificationCount(count);
    const bool visible = count > 0 && Show;
    // Some kinds call this every frame, so the badge is switched only when its state really
    // differs.
    if (m_NotificationObject && m_NotificationObject->ActiveSelf() != visible)
        m_NotificationObject->SetActive(visible);
    // The text is written even while the badge is hidden, so it never shows an outdated number
    // when the badge appears.
    if (m_NotificationText)
        m_NotificationText->SetText(std::to_string(count));
}

// Listens only while enabled. OnDisable removes the handler, so enabling the icon again does not
// stack a second one.
void NotificationIconShop::OnEnable() {
    StonefrayUser::GetLocalUser().OnAvailableOffersChanged.Add(this, [this](StonefrayUser& user) { Recount(user); });
}

void NotificationIconShop::OnDisable() {
    StonefrayUser::GetLocalUser().OnAvailableOffersChanged.RemoveAll(this);
}

bool NotificationIconShop::IsTimeLimited(const StonefrayUser& user, std::string_view offerId) {
    const OfferRow* offer = GlobalConfig::Instance()->OffersTable().GetRow(std::string(offerId));
    return offer && offer->category != "DailyDeal" && !OfferUtils::IsOnCooldown(*offer, user) &&
           user.GetTimeUntilOfferExpires(offer->offer_id).TotalMinutes() > 0;
}

bool NotificationIconShop::IsFree(const StonefrayUser& user, std::string_view offerId) {
    const OfferRow* offer = GlobalConfig::Instance()->OffersTable().GetRow(std::string(offerId));
    // The test for an empty price must stay: none_of is true for an empty list, so an offer
    // without a price would otherwise count as free.
    if (!offer || offer->IsIAP() || offer->currency_cost.empty() || OfferUtils::IsOnCooldown(*offer, user))
        return false;
    // Two costs of 0 and 0 are free; costs of 0 and 5 are not, since one of them is above 0.
    return std::ranges::none_of(offer->currency_cost, [](const auto& cost) { return cost.second > 0; });
}

void NotificationIconShop::Recount(const StonefrayUser& user) {
    int count = 0;
    bool anyFree = false;
    for (const auto& [key, available] : user.AvailableOffers()) {
        // Kept apart from the count because the free-item object depends on it alone. An offer
        // that is both free and time limited still counts once: one such offer, one that is only
        // time limited and one that is neither give a count of 2.
        const bool free = IsFree(user, available.offer_id);
        anyFree = anyFree || free;
        if (free || IsTimeLimited(user, available.offer_id))
            ++count;
    }
    if (FreeItemSceneObject)
        FreeItemSceneObject->SetActive(anyFree);
    SetCount(count);
}

void NotificationIconCards::Awake() {
    NotificationIcon::Awake();
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    user.OnBankChanged.Add(this, &NotificationIconCards::Recount);
    user.OnInventoryChanged.Add(this, &NotificationIconCards::Recount);
}

// Gives the badge its first number; the handlers added in Awake run only at the next change.
void NotificationIconCards::Start() {
    Recount(StonefrayUser::GetLocalUser());
}

void NotificationIconCards::OnDestroy() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    user.OnBankChanged.RemoveAll(this);
    user.OnInventoryChanged.RemoveAll(this);
}

int NotificationIconCards::CountUpgradable(const StonefrayUser& user) {
    int count = 0;
    // Entries without details are skipped before anything is asked of them.
    for (const auto& [id, card] : GlobalConfig::Instance()->GetCardDetails())
        if (card && card->AllowedInDeck() && user.CanAffordCardUpgrade(id))
            ++count;
    return count;
}

void NotificationIconChests::Awake() {
    NotificationIcon::Awake();
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    // Removing before adding leaves one handler per event even if Awake runs more than once.
    user.OnChestsChanged.RemoveAll(this);
    user.OnInventoryChanged.RemoveAll(this);
    user.OnChestsChanged.Add(this, &NotificationIconChests::Recount);
    // The special chest fills with blocks, which arrive in the inventory.
    user.OnInventoryChanged.Add(this, &NotificationIconChests::Recount);
    Recount(user);
}

void NotificationIconChests::OnEnable() {
    // Recounts without comparing, so the badge is written again even when the number is the same.
    // This also applies a change of `Show` made in the meantime, which Update would not do while
    // the count stands still.
    Recount(StonefrayUser::GetLocalUser());
}

void NotificationIconChests::Update() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    // The count is taken every frame, but the badge is written only when it differs from the last
    // one: with 1 shown, a second chest becoming ready gives 2 and triggers the recount.
    if (CountReady(user) != m_shownCount)
        Recount(user);
}

void NotificationIconChests::OnDestroy() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    user.OnChestsChanged.RemoveAll(this);
    user.OnInventoryChanged.RemoveAll(this);
}

int NotificationIconChests::CountReady(const StonefrayUser& user) {
    int count = 0;
    for (int slot = 0; slot < Constants::NumChestSlots; ++slot)
        if (user.GetChestSlotState(slot) == StonefrayUser::ChestSlotState::ReadyToOpen)
            ++count;
    // Both conditions must hold: enough blocks in the inventory, and a start time strictly before
    // the server's present second. With two slots ready and this chest due, the result is 3.
    const bool specialChestDue = user.GetInventoryItemCount(Constants::ManaBlockInventoryId) >=
                                     GlobalConfig::Instance()->GetGameConfig().SpecialBrickChestProgression &&
                                 user.GetRewardChestStartTime() < ServerClock::ServerUTCSecondsUnixTime();
    return count + (specialChestDue ? 1 : 0);
}

void NotificationIconForge::Awake() {
    NotificationIcon::Awake();
    StonefrayUser::GetLocalUser().OnInventoryChanged.Add(this, [](StonefrayUser&) {});
}

void NotificationIconForge::OnDestroy() {
    StonefrayUser::GetLocalUser().OnInventoryChanged.RemoveAll(this);
}

void NotificationIconMine::Update() {
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    // Stamina can be a fraction, so it is compared as a float: 4.5 of 5 gives 0, and 5 of 5 gives
    // 1.
    SetCount(user.GetMiningStamina() >= static_cast<float>(user.GetMaxMiningStamina()) ? 1 : 0);
}

void NotificationIconQuests::Awake() {
    NotificationIcon::Awake();
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    user.OnQuestStateChanged.RemoveAll(this);
    user.OnQuestStateChanged.Add(this, &NotificationIconQuests::Recount);
    // Counts at once, since the event reports only later changes.
    Recount(user);
}

void NotificationIconQuests::OnDestroy() {
    StonefrayUser::GetLocalUser().OnQuestStateChanged.RemoveAll(this);
}

// A slot that waits for its next quest, or is locked, holds nothing to claim, whatever its counts say: the badge counts
// what the quest screen offers to claim.
int NotificationIconQuests::CountFinished(const StonefrayUser& user) {
    // Read once, so that all slots are judged against the same moment. A quest that starts in this
    // very second already counts; one at 2 of 3 does not, one at 3 of 3 does.
    const std::int64_t now = ServerClock::ServerUTCSecondsUnixTime();
    int count = 0;
    for (int index = 0; index < user.NumQuestSlots(); ++index)
        if (const QuestSlot* slot = user.QuestSlot(index); slot && slot->m_QuestId != 0 && !slot->m_IsLocked &&
                                                           slot->m_StartTimeSeconds <= now &&
                                                           slot->m_CurrentCount >= slot->m_GoalCount)
            ++count;
    return count;
}

void NotificationIconSupport::Update() {
    SetCount(HelpshiftManager::Instance().m_UnreadMessageCount);
}

void NotificationIconProfile::Update() {
    SetCount(StonefrayUser::GetLocalUser().Season.HasUnseenCosmetics ? 1 : 0);
}

} // namespace Stonefray
