/*
 * Draws the player's items as a grid of slots and keeps it in step with the profile. A change in
 * the inventory reaches enabled slots at once, which update their own count and marker, while the
 * grid only marks itself dirty and refills on its next update. Refilling collects the held items,
 * sorts them by rarity, reuses or creates slots and then adds empty cells. Selecting a slot raises
 * a shared event, through which the details panel learns what to describe without knowing the
 * grid.
 */
#include "frontend/inventory/Inventory.h"

#include "data/GlobalConfig.h"
#include "data/Identifiers.h"
#include "data/profile/PlayerRewardUpdate.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/ItemTable.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "foundation/SceneObjects.h"
#include "services/analytics/events/UiEvents.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/ItemComponent.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {
namespace {

/// The last id of the item range is the starter gift, which the grid leaves out.
constexpr int LastShownItemId = Identifiers::ItemId_End - 1;
constexpr int GridColumns = 4;
constexpr int MinimumCells = 16;

StonefrayUser& User() {
    return StonefrayUser::GetLocalUser();
}

} // namespace

// Reported when first shown rather than when the hub wakes its screens, so that only a player who opens the forge
// sends the report.
void InventorySlot::Start() {
    IsDeprecated(*this);
}

void InventorySlot::OnEnable() {
    User().OnInventoryChanged.Add(this, &InventorySlot::OnInventoryChanged);
}

void InventorySlot::OnDisable() {
    User().OnInventoryChanged.RemoveAll(this);
}

void InventorySlot::Populate(int itemId, int itemCount) {
    m_ItemId = itemId;
    m_RecipeToCraft = itemId != 0 ? CraftingRecipe::GetRecipeIdToCraftItem(itemId) : std::nullopt;
    // A slot that follows the inventory holds back, as the profile's display does, what a reward has yet to show.
    const int shown = m_SyncToInventory ? itemCount - User().PendingReward()->GetItemCount(itemId) : itemCount;
    // Minus one hides the count label, so an empty slot shows no number. In a slot that follows
    // the inventory, an item held 7 times with 2 still pending shows 5.
    UpdateItemCountDisplay(itemId != 0 ? shown : -1);
    if (m_ItemView)
        m_ItemView->SetItemId(itemId);
    // The plain icon gives way whenever the slot has an item view, so the two pictures never
    // overlap.
    ActivateSceneObject(m_IconImage.Get(), itemId != 0 && !m_ItemView);
    UpdateNotificationIcon();
}

void InventorySlot::OnSelected() {
    if (m_ItemId != 0 && m_SelectionHighlight)
        m_SelectionHighlight->SetActive(true);
    // Raised for an empty slot too, so listeners must cope with item 0. Only the highlight is
    // reserved for real items.
    OnSlotSelected(*this);
}

void InventorySlot::OnDeselected() {
    DeactivateSceneObject(m_SelectionHighlight.Get());
}

void InventorySlot::UI_OnPressed() {
    if (!m_InputEnabled)
        return;
    // Every slot in the scenes is cleared first, not just those of this grid, so that a press
    // leaves a single highlight. Clearing after the selection would remove the new highlight as
    // well.
    for (InventorySlot* slot : Scenes::FindAll<InventorySlot>())
        slot->OnDeselected();
    OnSelected();
    Analytics::Events::ui_interact_loot_screen::Submit(
        Analytics::Events::ui_interact_loot_screen::location::select_item);
}

void InventorySlot::UpdateItemCountDisplay(int itemCount) {
    if (!m_CountText)
        return;
    // Zero is still shown; only a negative count hides the label.
    m_CountText->Owner().SetActive(itemCount >= 0);
    m_CountText->SetText(ToText(itemCount, "N0"));
}

void InventorySlot::UpdateItemSprite(Sprite* sprite) {
    if (!m_IconImage)
        return;
    // With no sprite the image object is hidden, and it is shown again when a sprite arrives.
    m_IconImage->Owner().SetActive(sprite != nullptr);
    if (sprite)
        m_IconImage->SetSprite(sprite);
}

void InventorySlot::UpdateNotificationIcon() {
    if (m_NotificationIcon)
        m_NotificationIcon->SetActive(m_ShowNotificationIfCanAffordUpgrade &&
                                      CraftingRecipe::CanAffordToForge(User(), m_RecipeToCraft, 1));
}

void InventorySlot::SetShowNotificationIfCanAffordUpgrade(bool show) {
    // The marker is worked out again at once, since otherwise it would stay as it was until the
    // next inventory change or refill.
    m_ShowNotificationIfCanAffordUpgrade = show;
    UpdateNotificationIcon();
}

void InventorySlot::OnInventoryChanged(StonefrayUser& user) {
    if (!m_SyncToInventory)
        return;
    UpdateItemCountDisplay(user.GetInventoryDisplayCount(m_ItemId, true));
    UpdateNotificationIcon();
}

// ---------------------------------------------------------------------------------------------------------------------

int ItemDisplayComponent::CellCount(int entries) {
    // Whole rows plus one more, and never fewer than 16 cells. 5 entries give 4 + 4 = 8, raised to
    // 16; 17 give 16 + 4 = 20. 16 entries also give 20, so a full last row is followed by an empty
    // one.
    return std::max(entries / GridColumns * GridColumns + GridColumns, MinimumCells);
}

void ItemDisplayComponent::PopulateUI(ItemSet items) {
    if (!m_ContentRoot || !m_SlotTemplate || !m_EmptySlotTemplate)
        return;
    const GlobalConfig& config = *GlobalConfig::Instance();
    const auto rarity = [&](const ItemSet::Item& entry) {
        const ItemRow* row = config.GetItemDetails(entry.m_ItemId);
        return row ? row->rarity : 0;
    };
    // Lowest rarity comes first, and an item missing from the tables counts as rarity 0. The sort
    // is stable, so items of equal rarity keep the order in which they were added.
    std::ranges::stable_sort(items.m_Items, {}, rarity);

    const auto slotOf = [](GameObject* child) { return child->GetComponent<InventorySlot>(); };
    for (const ItemSet::Item& entry : items.m_Items) {
        InventorySlot* target = nullptr;
        // Takes the first child that already shows this item or has none. Reusing slots spares
        // rebuilding the grid on every change, and a selected slot keeps its highlight because
        // populating does not touch it.
        for (const auto& child : m_ContentRoot->Children())
            if (InventorySlot* slot = slotOf(child.get());
                slot && (slot->ItemId() == entry.m_ItemId || slot->ItemId() == 0)) {
                target = slot;
                break;
            }
        if (!target)
            target = Instantiate(m_SlotTemplate.Get(), m_ContentRoot.Get());
        target->Populate(entry.m_ItemId, entry.m_ItemCount);
    }

    // Removes slots whose item is no longer held, along with the children that have no slot
    // component. The padding is then built afresh below, to suit the new number of entries.
    for (const auto& child : m_ContentRoot->Children())
        if (const InventorySlot* slot = slotOf(child.get()); !slot || !items.Contains(slot->ItemId()))
            Destroy(child.get());

    const int count = static_cast<int>(items.m_Items.size());
    // With 5 entries this adds cells 5 to 15, eleven in all.
    for (int cell = count; cell < CellCount(count); ++cell)
        Instantiate(m_EmptySlotTemplate.Get(), m_ContentRoot.Get());
    if (m_ScrollRect)
        m_ScrollRect->SetVerticalNormalizedPosition(1);
}

// ---------------------------------------------------------------------------------------------------------------------

void InventoryDisplay::Start() {
    m_ItemDisplayComponent = GetComponent<ItemDisplayComponent>();
    // The grid must be filled before a first slot can be found. That slot is selected directly
    // rather than through a press, so no analytics event is sent for a choice the player did not
    // make.
    PopulateUI();
    if (InventorySlot* first = Owner().GetComponentInChildren<InventorySlot>())
        first->OnSelected();
    // Several changes within one frame cost a single refill, as each merely sets the flag.
    User().OnInventoryChanged.Add(this, [this](StonefrayUser&) { m_IsDirty = true; });
}

void InventoryDisplay::Update() {
    if (m_IsDirty)
        PopulateUI();
}

void InventoryDisplay::OnDestroy() {
    User().OnInventoryChanged.RemoveAll(this);
}

bool InventoryDisplay::FilterItem(int itemId) {
    return itemId >= Identifiers::ItemId_Begin && itemId <= LastShownItemId;
}

void InventoryDisplay::PopulateUI() {
    const StonefrayUser& user = User();
    ItemSet items;
    for (const int itemId : user.GetAllInventoryItems())
        if (const int count = user.GetInventoryItemCount(itemId); count != 0 && FilterItem(itemId))
            items.AddItem(itemId, count);
    if (m_ItemDisplayComponent)
        m_ItemDisplayComponent->PopulateUI(std::move(items));
    m_IsDirty = false;
}

// ---------------------------------------------------------------------------------------------------------------------

void InventoryCount::Awake() {
    m_Text = GetComponent<Label>();
    // Subscribed from waking until destruction rather than while enabled, so the label also
    // follows changes that come while its object is inactive.
    User().OnInventoryChanged.Add(this, [this](StonefrayUser&) { Refresh(); });
}

void InventoryCount::OnDestroy() {
    User().OnInventoryChanged.RemoveAll(this);
}

void InventoryCount::Refresh() {
    SetRawText(m_Text.Get(), ToText(User().GetInventoryDisplayCount(m_ItemId, false), "N0"));
}

// ---------------------------------------------------------------------------------------------------------------------

void InventoryDetailsPanel::Start() {
    IsDeprecated(*this);
}

void InventoryDetailsPanel::OnEnable() {
    // The event is shared by all slots, so the panel follows a selection in whichever grid it is
    // made, but only while the panel is enabled.
    InventorySlot::OnSlotSelected.Add(this, [this](InventorySlot& slot) { Populate(slot.ItemId()); });
}

void InventoryDetailsPanel::OnDisable() {
    InventorySlot::OnSlotSelected.RemoveAll(this);
}

void InventoryDetailsPanel::Populate(int itemId) {
    const ItemRow* item = GlobalConfig::Instance()->GetItemDetails(itemId);
    if (!item) {
        SetRawText(m_NameText.Get(), "");
        SetRawText(m_DescriptionText.Get(), "");
        SetRawText(m_QuantityText.Get(), "0/0");
        SetRawText(m_RarityText.Get(), "");
        return;
    }
    const std::string id = std::to_string(itemId);
    SetLocalisationTerm(m_NameText.Get(), "ITEM_" + id + "_NAME");
    SetLocalisationTerm(m_DescriptionText.Get(), "ITEM_" + id + "_DESCRIPTION");
    SetLocalisationTerm(m_RarityText.Get(),
                        GlobalConfig::Instance()->GetRaritySettings(item->rarity).DisplayNameTerm());
    SetRawText(m_QuantityText.Get(), ToText(User().GetInventoryItemCount(itemId), "N0"));
    // The display is itself a slot, but populating it does not raise the selection event, so this
    // cannot call back into the panel.
    if (m_SelectedItemDisplay)
        m_SelectedItemDisplay->Populate(itemId, User().GetInventoryItemCount(itemId));
}

} // namespace Stonefray
