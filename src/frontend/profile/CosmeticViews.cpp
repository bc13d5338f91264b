/*
 * Shows and changes what the local player wears. Titles, banners and decals are drawn from the ids
 * and colour indices they are given, and a colour button passes its index up to the group above
 * it. EquipCosmeticItem checks the inventory before it equips anything, and explains a locked item
 * in a toast. The turntable input turns the avatar's model by hand, then lets it spin on with a
 * speed that Update wears down.
 */
#include "frontend/profile/CosmeticViews.h"

#include "data/GlobalConfig.h"
#include "data/ItemColourTable.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/ItemTable.h"
#include "data/tables/SeasonTables.h"
#include "engine/animation/Animator.h"
#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "foundation/Translation.h"
#include "ui/screens/ToastManager.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {
namespace {

void Paint(Graphic* graphic, int colourIndex) {
    SetColour(graphic, ItemColourTable::Instance()->GetColour(colourIndex));
}

} // namespace

void TitleComponent::SetTitleId(int itemId) {
    // Id 0 means no title, so no term is built from it.
    SetLocalisationTermIfAvailable(GetComponentInChildren<Label>(), itemId == 0 ? "" : Format("ITEM_{0}_NAME", itemId));
}

void BannerComponent::OnDataChanged(const PublicUserProfileEquips::BannerDetails& data) {
    Paint(Background, data.BackgroundColour);
    Paint(Foreground1, data.ForegroundColour1);
    Paint(Foreground2, data.ForegroundColour2);
}

void ArenaDecalComponent::OnDataChanged(const PublicUserProfileEquips::ArenaDecalDetails& data) {
    Paint(Foreground1, data.ForegroundColour1);
    Paint(Foreground2, data.ForegroundColour2);
}

void ItemColourPickerButton::SelectColour() {
    // The button only reports its choice; outside a group a press does nothing.
    if (auto* group = GetComponentInParent<ItemColourPickerButtonGroup>())
        group->PickColour(ColourIndex);
}

// The id if the player holds at least one of the item, otherwise nothing. Text that is not a
// number is looked up as id 0.
std::optional<int> EquipCosmeticItem::OwnedItem() const {
    const int id = Text::ParseInt(ItemId).value_or(0);
    return StonefrayUser::GetLocalUser().GetInventoryItemCount(id) > 0 ? std::optional(id) : std::nullopt;
}

std::string EquipCosmeticItem::HowToEarn(int itemId) {
    const ItemRow* row = GlobalConfig::Instance()->GetItemDetails(itemId);
    const std::string name = row ? GetTranslation(row->NameTerm()) : std::string();
    const SeasonRewardsTable& track = GlobalConfig::Instance()->SeasonRewardsTable();
    const std::string id = std::to_string(itemId);
    // The table may skip a tier, so it is read until every tier that it holds has been seen.
    constexpr int MostTiers = 1000;
    // Counts the tiers found, not the indices tried. With two tiers at indices 0 and 2, index 1
    // yields no rewards and is passed over, and the loop ends after index 2. MostTiers bounds the
    // search should the table report more tiers than it can return. The first tier with the item
    // wins, and players see it counted from one, so index 2 reads as tier 3.
    for (int tier = 0, seen = 0; seen < track.NumTiers() && tier < MostTiers; ++tier)
        if (const std::vector<SeasonRewardsTable::RewardData>* rewards = track.GetTierRewards(tier); rewards && ++seen)
            for (const SeasonRewardsTable::RewardData& reward : *rewards)
                if (reward.ItemId == id)
                    return GetFormattedTranslation(
                        reward.Premium ? "TEXT_COSMETIC_FROM_PASS" : "TEXT_COSMETIC_FROM_TRACK", name, tier + 1);
    return GetFormattedTranslation("TEXT_COSMETIC_LOCKED", name);
}

void EquipCosmeticItem::EquipItem() {
    if (const std::optional<int> id = OwnedItem()) {
        StonefrayUser::GetLocalUser().EquipItem(*id, true);
        Log::Info("Equipped: {}", ItemId);
        return;
    }
    // A locked look says how to earn it, beside its own picture where it is an avatar.
    const int id = Text::ParseInt(ItemId).value_or(0);
    const ItemRow* row = GlobalConfig::Instance()->GetItemDetails(id);
    const PublicUserProfileEquips& worn = StonefrayUser::GetLocalUser().Equips();
    // The item's own picture is used only when its row exists and is an avatar; otherwise the
    // toast shows the avatar being worn. The border is the worn one in both cases.
    ToastManager::Instance()->AddToastWithAvatar(HowToEarn(id), row && row->type == "avatar" ? id : worn.AvatarId,
                                                 worn.AvatarBorderId, "locked_" + ItemId);
}

void EquipCosmeticItem::ToggleEquipItem() {
    // Unlike EquipItem, this stays silent when the player lacks the item.
    if (const std::optional<int> id = OwnedItem()) {
        StonefrayUser& user = StonefrayUser::GetLocalUser();
        user.EquipItem(*id, !user.Equips().IsItemEquipped(*id));
        Log::Info("Toggled: {}", ItemId);
    }
}

void AvatarModelController::Interact() {
    if (auto* animator = GetComponentInChildren<Animator>())
        animator->Play("Interact");
}

void AvatarTurntableInput::Update() {
    constexpr float AtRest = 0.001f;
    // The slowdown takes off a share of the speed each frame, so the speed nears zero without
    // quite reaching it. Below this limit the model counts as still.
    if (std::abs(m_rotationVelocity) < AtRest)
        return;
    Turn(m_rotationVelocity * Time::Delta());
    // With a friction of 3 and a frame of 0.02 seconds, the speed loses 6 percent: 720 becomes
    // 676.8.
    m_rotationVelocity = Lerp(m_rotationVelocity, 0.0f, Friction * Time::Delta());
}

void AvatarTurntableInput::OnPointerUp(const PointerEvent& event) {
    // A frame time of zero, as when time stands still, would make the division meaningless, so
    // such a release gives no fling.
    if (event.dragging && Time::Delta() > 0)
        m_rotationVelocity = std::clamp(-event.delta.x / Time::Delta(), -MaxRotationSpeed, MaxRotationSpeed);
}

void AvatarTurntableInput::OnPointerClick(const PointerEvent& event) {
    // A click that ends a drag has already turned the model and must not poke it as well.
    if (!event.dragging && ModelController)
        ModelController->Interact();
}

void AvatarTurntableInput::Turn(float degrees) {
    if (Target)
        Target->SetLocalRotation(Target->LocalRotation() * FromEuler({0, degrees, 0}));
}

} // namespace Stonefray
