/*
 * Takes a chest slot from its tile on the main screen to the request that opens it. A tile
 * repaints from the local user's profile, when the chests change and once a second; a click shows
 * the popup or, when no time is left, has the popup open the chest directly. The popup writes
 * contents and slot state to the shared ChestInfoDataSource, so its slot view and its shop view
 * overwrite each other there. Opening a slot's chest ends in the private OpenChest, which checks
 * the gems, shows the reward popup and sends the request.
 */
#include "frontend/chests/ChestSlots.h"

#include "backend/wrappers/Chests.h"
#include "data/ChestDetails.h"

#include "data/GlobalConfig.h"
#include "data/Identifiers.h"
#include "data/constants/Cards.h"
#include "data/constants/Items.h"
#include "data/profile/PlayerRewardUpdate.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/ChestTable.h"
#include "data/tables/ItemTable.h"
#include "engine/animation/Animator.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/models/ModelRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/TimeUtil.h"
#include "foundation/Translation.h"
#include "frontend/chests/ChestOpening.h"
#include "services/NotificationManager.h"
#include "services/analytics/events/CurrencyEvents.h"
#include "services/analytics/events/RewardEvents.h"
#include "services/analytics/events/UiEvents.h"
#include "ui/screens/MainFrameController.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/screens/StandardPopups.h"
#include "ui/widgets/Widgets.h"
#include "ui/widgets/effects/CanvasMeshRenderer.h"

namespace Stonefray {
namespace {

using Constants::Rarity;
using State = StonefrayUser::ChestSlotState;
using PopupElement = Analytics::Events::ui_interact_chest_popup::location;

// With slot 2 unlocking, slot 0 gets true and slot 2 itself gets false, so a chest never counts as
// blocking its own unlocking.
bool AnotherSlotUnlocking(const StonefrayUser& user, int slot) {
    for (int other = 0; other < Constants::NumChestSlots; ++other)
        if (other != slot && user.GetChestSlotState(other) == State::Unlocking)
            return true;
    return false;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------------

void UIChestModel::Awake() {
    m_animator = GetComponent<Animator>();
}

// The meshes come first, since SetUpMeshes records the chest id that the picture in SetUpPose
// depends on.
void UIChestModel::Start() {
    SetUpMeshes();
    SetUpPose();
}

// `ChestId` and `Pose` are public fields, so changes are found by comparing them with the values
// last applied. The chest is compared first: SetUpMeshes resets the applied pose, which makes the
// second test repaint the picture in the same frame.
void UIChestModel::Update() {
    if (ChestId != m_currentChestId)
        SetUpMeshes();
    if (Pose != m_currentPose)
        SetUpPose();
}

void UIChestModel::SetUpMeshes() {
    const std::optional<ChestDetails> details = GlobalConfig::Instance()->GetChestDetails(ChestId);
    // An unknown id leaves the old chest in place and `m_currentChestId` unchanged, so Update
    // looks it up again each frame while the two differ.
    if (!details)
        return;
    if (Lid && details->LidMesh())
        Lid->SetMesh(details->LidMesh().Get());
    if (Body && details->BodyMesh())
        Body->SetMesh(details->BodyMesh().Get());
    if (LidMeshFilter && details->LidMesh3D())
        LidMeshFilter->m_Model = details->LidMesh3D().Get();
    if (BodyMeshFilter && details->BodyMesh3D())
        BodyMeshFilter->m_Model = details->BodyMesh3D().Get();
    m_currentChestId = details->Id();
    // The picture follows the pose too, so a new chest must repaint it.
    m_currentPose = Variant::DoNotSetPose;
}

void UIChestModel::SetUpPose() {
    // Recorded before anything can return, or Update would run this again every frame.
    m_currentPose = Pose;
    // An id of 0 means that no chest has been applied yet. Any other value was recorded only after
    // its details were found, which the lookup below relies on.
    if (Picture && m_currentChestId != 0) {
        const bool open = Pose == Variant::FrontOpen || Pose == Variant::SideOpen || Pose == Variant::SideOpenAnim;
        Sprite* closed = GlobalConfig::Instance()->GetChestDetails(m_currentChestId)->RewardSprite();
        // The open picture is found by name, such as "Chests/4000Open" for chest 4000; if there is
        // none, the closed one stands in.
        Sprite* opened =
            open ? Resources::Find<Sprite>("Chests/" + std::to_string(m_currentChestId) + "Open") : nullptr;
        Picture->SetSprite(opened ? opened : closed);
    }
    if (Pose == Variant::DoNotSetPose || !m_animator)
        return;
    switch (Pose) {
    case Variant::Front: m_animator->SetTrigger("ToFront"); break;
    case Variant::FrontOpen: m_animator->SetTrigger("Unlock_Front"); break;
    case Variant::Side: m_animator->SetTrigger("ToSide"); break;
    case Variant::SideOpen:
    case Variant::SideOpenAnim: m_animator->SetTrigger("Unlock_Side"); break;
    default: m_animator->SetTrigger(""); break;
    }
}

// ---------------------------------------------------------------------------------------------------------------------

void ChestPopup::Update() {
    if (!m_enableTimedRefresh)
        return;
    m_RefreshDelay -= Time::Delta();
    if (m_RefreshDelay <= 0) {
        RefreshStateUI();
        m_RefreshDelay = 1;
    }
}

void ChestPopup::OnDisable() {
    // Every screen is switched off once as its scene loads, which closes nothing.
    if (std::exchange(m_shown, false))
        Analytics::Events::ui_interact_chest_popup::Submit(PopupElement::close);
}

void ChestPopup::Show(int slotIndex) {
    m_RefreshDelay = 1;
    SlotIndex = slotIndex;
    m_enableTimedRefresh = true;
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    Populate(user.GetChestIdInSlot(slotIndex), user.RawLevel());
    RefreshStateUI();
    if (auto* screen = GetComponent<MenuScreen>()) {
        screen->UI_Show();
        // Asked of the screen instead of assumed, so that OnDisable reports a close only for a
        // popup that did show.
        m_shown = screen->IsShowing();
    }
}

// Shows a chest that lies in no slot. The timed refresh must stay off, since RefreshStateUI would
// read slot -1 and set `IsInSlot` back to true. The flags are cleared by hand because an earlier
// Show may have left them set in the shared source.
void ChestPopup::ShowShopChest(int chestId, int atLevel) {
    m_enableTimedRefresh = false;
    SlotIndex = -1;
    Populate(chestId, atLevel);
    ChestInfoDataSource& info = ChestInfoDataSource::Instance();
    for (DataValue<bool>* flag :
         {&info.CanStartUnlock, &info.CanSkipUnlockNow, &info.CanOpenNow, &info.CanBuyNow,
          &info.IsAnotherChestUnlocking, &info.ShowRemainingTime, &info.IsUnlocking, &info.IsInSlot})
        flag->SetValue(false);
    if (auto* screen = GetComponent<MenuScreen>()) {
        screen->UI_Show();
        m_shown = screen->IsShowing();
    }
}

void ChestPopup::OpenChest(int slotIndex) {
    SlotIndex = slotIndex;
    OpenChest();
}

void ChestPopup::UI_BeginUnlocking() {
    Analytics::Events::ui_interact_chest_popup::Submit(PopupElement::unlock);
    BackendWrapper::Chests::BeginUnlockingSlotChest(SlotIndex, {});
    Close();
    if (StonefrayUser::GetLocalUser().GetChestIdInSlot(SlotIndex) != Constants::TutorialChestId)
        NotificationManager::Instance().AllowNotifications();
}

void ChestPopup::UI_ConfirmUnlockNow() {
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    const int cost = user.GetChestSlotCostToOpenNow(SlotIndex);
    auto* question = ScreenRegistry::Instance()->GetScreen<ConfirmPopup>();
    // Each of these cases skips the question. With 5 gems and a cost of 12, OpenChest then shows
    // the popup about missing gems and sends no request.
    if (cost <= 0 || user.GemBalance() < cost || !question) {
        UI_UnlockNow();
        return;
    }
    question->Show(GetFormattedTranslation("TEXT_CHEST_CONFIRM_OPEN_NOW", cost), "BUTTON_CHEST_OPEN_NOW",
                   "BUTTON_CANCEL", {this, [this](bool open) {
                                         if (open)
                                             UI_UnlockNow();
                                     }});
}

void ChestPopup::UI_UnlockNow() {
    Analytics::Events::ui_interact_chest_popup::Submit(PopupElement::open_spend);
    Close();
    OpenChest();
}

void ChestPopup::UI_OpenNow() {
    Analytics::Events::ui_interact_chest_popup::Submit(PopupElement::open);
    Close();
    OpenChest();
}

void ChestPopup::Close() {
    if (auto* screen = GetComponent<MenuScreen>())
        screen->UI_Close();
}

void ChestPopup::Populate(int chestId, int atLevel) {
    const std::optional<ChestDetails> details = GlobalConfig::Instance()->GetChestDetails(chestId);
    if (!details)
        return;
    ChestInfoDataSource& info = ChestInfoDataSource::Instance();
    info.Title.SetValue(GetTranslation(details->NameTerm()));
    info.ChestId.SetValue(details->Id());
    const ChestDetails::LeveledRange::Value coins = details->CurrencyRewardRange(Constants::CoinId, atLevel);
    // A fixed amount reads "50", while a range from 40 to 60 reads "40 - 60".
    info.CoinAmountText.SetValue(coins.min == coins.max ? Format("{0}", coins.min)
                                                        : Format("{0} - {1}", coins.min, coins.max));
    info.TotalCardsCount.SetValue(details->TotalCardCount(atLevel));
    info.FixedItems.SetFrom(details->FixedItems(), [](ChestInfoDataSource::FixedItem& shown, const auto& item) {
        const ItemRow* row = GlobalConfig::Instance()->GetItemDetails(item.first);
        shown.ItemId.SetValue(item.first);
        shown.Amount.SetValue(item.second);
        shown.Name.SetValue(row ? GetTranslation(row->NameTerm()) : std::string());
    });
    const int rares = details->MinCardsOfRarity(atLevel, Rarity::Rare);
    const int exotics = details->MinCardsOfRarity(atLevel, Rarity::Exotic);
    const int legendaries = details->MinCardsOfRarity(atLevel, Rarity::Legendary);
    info.HasGuaranteedNonCommon.SetValue(rares + exotics + legendaries > 0);
    info.MinRares.SetValue(rares);
    info.MinExotic.SetValue(exotics);
    info.MinLegendary.SetValue(legendaries);
    // The details give chances as fractions and the source holds percentages: 0.25 becomes 25.
    info.ChanceExtraRare.SetValue(details->ChanceExtraCardOfRarity(atLevel, Rarity::Rare) * 100);
    info.ChanceExtraExotic.SetValue(details->ChanceExtraCardOfRarity(atLevel, Rarity::Exotic) * 100);
    info.ChanceExtraLegendary.SetValue(details->ChanceExtraCardOfRarity(atLevel, Rarity::Legendary) * 100);
}

void ChestPopup::RefreshStateUI() {
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    const bool another = AnotherSlotUnlocking(user, SlotIndex);
    const State state = user.GetChestSlotState(SlotIndex);
    ChestInfoDataSource& info = ChestInfoDataSource::Instance();
    info.IsInSlot.SetValue(true);
    info.IsAnotherChestUnlocking.SetValue(another);
    info.IsUnlocking.SetValue(state == State::Unlocking);
    info.ShowRemainingTime.SetValue(state == State::Unlocking);
    // Only one unlock is offered at a time. A locked chest in slot 0 can be started while no other
    // slot is unlocking; once slot 2 is, slot 0 loses that choice and offers the skip instead. A
    // chest that is itself unlocking can be skipped too.
    info.CanStartUnlock.SetValue(state == State::Locked && !another);
    info.CanSkipUnlockNow.SetValue(another || state == State::Unlocking);
    info.CanOpenNow.SetValue(state == State::ReadyToOpen);
    info.CanBuyNow.SetValue(false);
    const std::string remaining = TimeUtil::FormatRemainingTime(user.GetChestSlotTimeToUnlock(SlotIndex));
    info.TotalUnlockTime.SetValue(remaining);
    info.SkipCostDiamonds.SetValue(user.GetChestSlotCostToOpenNow(SlotIndex));
    const auto* row = GlobalConfig::Instance()->ChestTable().GetRow(user.GetChestIdInSlot(SlotIndex));
    info.IsFreeToSkip.SetValue(row && row->free_to_skip);
    info.UnlocksInTime.SetValue(remaining);
}

// Opens the chest in `SlotIndex`, which has to be set first. A chest that is ready and one skipped
// for gems both come through here, at whatever cost the profile gives.
void ChestPopup::OpenChest() {
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    const int cost = user.GetChestSlotCostToOpenNow(SlotIndex);
    if (user.GemBalance() < cost) {
        if (MainFrameController* frame = MainFrameController::Instance())
            frame->ShowNotEnoughGemsPopup();
        return;
    }
    // Time and id are read before the request, since the slot may hold something else when the
    // reward arrives, and the analytics events must describe the chest that was opened.
    const int seconds = static_cast<int>(user.GetChestSlotTimeToUnlock(SlotIndex).TotalSeconds());
    const int chestId = user.GetChestIdInSlot(SlotIndex);
    if (auto* opening = ScreenRegistry::Instance()->GetScreen<ChestRewardPopup>())
        opening->Show(chestId);
    BackendWrapper::Chests::OpenSlotChest(
        SlotIndex, {this, [this, cost, seconds, chestId](const PlayerRewardUpdate& reward) {
                        // Spending is reported only once the reward has arrived, so a request that
                        // brings none records no spent gems.
                        if (cost > 0)
                            Analytics::Events::spend_open_chest(Constants::GemsId, cost, chestId).Submit();
                        if (auto* opening = ScreenRegistry::Instance()->GetScreen<ChestRewardPopup>())
                            opening->ReceiveReward(reward);
                        using Type = Analytics::Events::open_chest::chest_type;
                        Analytics::Events::open_chest(Type::slot_chest, chestId, reward, seconds, SlotIndex).Submit();
                        // Coins and gems get separate events, and a currency that the chest did
                        // not give gets none: 120 coins and 0 gems send a single event.
                        for (const char* currency : {Constants::CoinId, Constants::GemsId})
                            if (const int amount = reward.GetCurrencyCount(currency); amount > 0)
                                Analytics::Events::earn_chest(currency, amount, chestId).Submit();
                    }});
}

// ---------------------------------------------------------------------------------------------------------------------

void ChestSlot::Start() {
    StonefrayUser::GetLocalUser().OnChestsChanged.Add(this, &ChestSlot::OnChestsChanged);
    m_ChestPopup = ScreenRegistry::Instance()->GetScreen<ChestPopup>();
    RefreshUI();
}

void ChestSlot::OnDestroy() {
    // The event belongs to the local user, not to this slot, so a handler left behind could be
    // called on a destroyed object.
    StonefrayUser::GetLocalUser().OnChestsChanged.RemoveAll(this);
}

void ChestSlot::Update() {
    // The timer starts at 0, so the first Update refreshes too; after that, once a second keeps
    // the countdown moving without any profile event.
    m_RefreshTimer -= Time::Delta();
    if (m_RefreshTimer <= 0) {
        RefreshUI();
        m_RefreshTimer = 1;
    }
}

void ChestSlot::UI_OnClickedSlot() {
    using Element = Analytics::Events::ui_interact_main_screen::location;
    // The array needs an entry for every slot: raising NumChestSlots above four without adding one
    // would let the index below run past its end.
    static constexpr Element elements[] = {Element::chest_slot_1, Element::chest_slot_2, Element::chest_slot_3,
                                           Element::chest_slot_4};
    if (m_SlotIndex >= 0 && m_SlotIndex < Constants::NumChestSlots)
        Analytics::Events::ui_interact_main_screen::Submit(elements[m_SlotIndex]);
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    if (user.GetChestSlotState(m_SlotIndex) == State::Empty)
        return;
    if (!m_ChestPopup)
        m_ChestPopup = ScreenRegistry::Instance()->GetScreen<ChestPopup>();
    if (!m_ChestPopup)
        return;
    // Any time left leads to the popup and its choices. At zero there is nothing to decide, so the
    // chest opens at once.
    if (user.GetChestSlotTimeToUnlock(m_SlotIndex).TotalSeconds() > 0)
        m_ChestPopup->Show(m_SlotIndex);
    else
        m_ChestPopup->OpenChest(m_SlotIndex);
}

void ChestSlot::RefreshUI() {
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    const State state = user.GetChestSlotState(m_SlotIndex);
    const int id = user.GetChestIdInSlot(m_SlotIndex);
    const TimeSpan toUnlock = user.GetChestSlotTimeToUnlock(m_SlotIndex);
    // Without a valid chest id the model keeps its last chest; for an empty slot
    // `m_ChestModelRoot` is switched off below.
    if (Identifiers::IsChestId(id)) {
        if (const std::optional<ChestDetails> details = GlobalConfig::Instance()->GetChestDetails(id)) {
            SetRawText(m_TotalUnlockTimeString, TimeUtil::ShortFormatRemainingTime(toUnlock));
            // Setting the id is enough: the model notices the change in its own Update and swaps
            // its meshes and picture then.
            if (m_ChestModel)
                m_ChestModel->ChestId = details->Id();
        }
    }
    auto show = [](const Ref<GameObject>& object, bool active) {
        if (object)
            object->SetActive(active);
    };
    show(m_EmptyContent, state == State::Empty);
    show(m_LockedContent, state == State::Locked);
    show(m_UnlockingContent, state == State::Unlocking);
    show(m_ReadyToOpenContent, state == State::ReadyToOpen);
    show(m_ChestModelRoot, state != State::Empty);
    const int cost = user.GetChestSlotCostToOpenNow(m_SlotIndex);
    // The gem goes into the text, so that a chest that costs nothing to open says only "Free".
    SetRawText(m_CostToOpenNowString,
               cost == 0 ? GetTranslation("LABEL_CHEST_FREE") : fmt::format("<sprite name=Gem> {}", cost));
    SetRawText(m_RemainingTimeString, TimeUtil::FormatRemainingTime(toUnlock));
}

} // namespace Stonefray
