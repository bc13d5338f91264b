#pragma once

// The player's items: a grid of slots, one per item held, padded with empty cells to whole rows; a slot's count and
// its marker that the item's recipe can be forged; a details panel; and a count of one item anywhere in the hub.
// The forge builds on the same slots.

#include "data/CraftingRecipe.h"
#include "data/ItemSet.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <optional>
#include <vector>

namespace Stonefray {

class ColourSetter;
class ScrollView;
class GameObject;
class Image;
class ItemComponent;
class Label;
class Sprite;
class StonefrayUser;

/// One item with its count, or an empty slot (item 0).
class InventorySlot : public Component {
public:
    /// Raised when any slot is selected.
    static inline thread_local Event<InventorySlot&> OnSlotSelected;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Shows the item and its count from now on, with its picture and whether its recipe can be forged.
    void Populate(int itemId, int itemCount);
    void OnSelected();
    void OnDeselected();
    void UI_OnPressed();
    void UpdateItemCountDisplay(int itemCount);
    void UpdateItemSprite(Sprite* sprite);
    void UpdateNotificationIcon();

    int ItemId() const { return m_ItemId; }
    bool InputEnabled() const { return m_InputEnabled; }
    void SetInputEnabled(bool enabled) { m_InputEnabled = enabled; }
    bool SyncToInventory() const { return m_SyncToInventory; }
    void SetSyncToInventory(bool sync) { m_SyncToInventory = sync; }
    bool ShowNotificationIfCanAffordUpgrade() const { return m_ShowNotificationIfCanAffordUpgrade; }
    void SetShowNotificationIfCanAffordUpgrade(bool show);
    const std::optional<CraftingRecipe>& RecipeToCraft() const { return m_RecipeToCraft; }

private:
    void OnInventoryChanged(StonefrayUser& user);

    Ref<Label> m_CountText;
    Ref<Image> m_IconImage;
    /// Shows the item's own display object; the icon image serves an item that has a sprite of its own.
    Ref<ItemComponent> m_ItemView;
    Ref<GameObject> m_SelectionHighlight;
    Ref<ColourSetter> m_RarityColourSetter;
    Ref<GameObject> m_NotificationIcon;
    bool m_InputEnabled = true;
    bool m_SyncToInventory = true;
    bool m_ShowNotificationIfCanAffordUpgrade = false;

    int m_ItemId = 0;
    std::optional<CraftingRecipe> m_RecipeToCraft;

    DESCRIBE(InventorySlot, Component, m_CountText, m_IconImage, m_ItemView, m_SelectionHighlight, m_RarityColourSetter,
             m_NotificationIcon, m_InputEnabled, m_SyncToInventory, m_ShowNotificationIfCanAffordUpgrade, UI_OnPressed,
             ItemId);
};

/// Lays out a grid of slots, one per entry, and fills the rest of the last row and at least four rows with empty cells.
class ItemDisplayComponent : public Component {
public:
    void PopulateUI(ItemSet items);

    /// Slots and empty cells together.
    static int CellCount(int entries);

private:
    Ref<GameObject> m_ContentRoot;
    Ref<InventorySlot> m_SlotTemplate;
    Ref<GameObject> m_EmptySlotTemplate;
    Ref<ScrollView> m_ScrollRect;

    DESCRIBE(ItemDisplayComponent, Component, m_ContentRoot, m_SlotTemplate, m_EmptySlotTemplate, m_ScrollRect);
};

/// The grid of what the local player holds, redrawn in the frame after the inventory changes.
class InventoryDisplay : public Component {
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void PopulateUI();
    /// Items and gems, but not the starter gift at the top of their range.
    static bool FilterItem(int itemId);

private:
    Ref<ItemDisplayComponent> m_ItemDisplayComponent;
    bool m_IsDirty = false;

    DESCRIBE(InventoryDisplay, Component);
};

/// The player's whole count of one item, on the label beside it.
class InventoryCount : public Component {
public:
    void Awake() override;
    void Start() override { Refresh(); }
    void OnDestroy() override;

private:
    void Refresh();

    int m_ItemId = 0;
    Ref<Label> m_Text;

    DESCRIBE(InventoryCount, Component, m_ItemId);
};

/// Names and describes the selected item, with its rarity and how many the player holds.
class InventoryDetailsPanel : public Component {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void Populate(int itemId);

private:
    Ref<Label> m_NameText, m_DescriptionText, m_QuantityText, m_RarityText;
    Ref<InventorySlot> m_SelectedItemDisplay;
    Ref<ColourSetter> m_RarityTextColourSetter;

    DESCRIBE(InventoryDetailsPanel, Component, m_NameText, m_DescriptionText, m_SelectedItemDisplay, m_QuantityText,
             m_RarityText, m_RarityTextColourSetter);
};

} // namespace Stonefray
