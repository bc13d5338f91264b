#pragma once

// The forge turns items into others by the recipes of the configuration: the blocks at a recipe's first ingredient
// and an item at its second. The player picks what to forge from the inventory, chooses how many, and forges; the
// server makes the exchange while the forging animation plays, and the counts catch up when it ends. A player who
// holds too little sees the failed popup with what the forge would have taken, and nothing is sent; one who forges sees
// what was made once the hammer has come down. Beside it, the gems by colour, each with the cards that it upgrades.

#include "data/CraftingRecipe.h"
#include "data/profile/PlayerRewardUpdate.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <optional>
#include <vector>

namespace Stonefray {

class AnimCallback;
class Animator;
class BasicButton;
class CardFlyout;
class CardVisuals;
class GameObject;
class Image;
class InventorySlot;
class ItemComponent;
class Label;
class LayoutGroup;
class MenuScreen;
class SoundCue;
class StonefrayUser;

/// The forge screen: what it makes, from what, how many, and the forge button.
class ForgePanel : public Component {
public:
    static constexpr int MinQuantity = 1, MaxQuantity = 99;
    static constexpr int DefaultItemId = 2001;
    static constexpr const char* ForgeState = "UI_ForgeProcess";

    void Awake() override;
    void OnDestroy() override;

    void PopulateUI(int toForgeItemId, int toForgeCount);
    void OnInventorySlotSelected(InventorySlot& slot);
    void UI_AdjustForgeItemCount(int delta);
    void UI_ForgeItem();
    /// What the forge says of an item without a recipe: what the forge makes of it, if anything.
    static std::string CannotForgeText(int itemId);

    int Quantity() const { return m_Quantity; }
    int ForgeItemId() const { return m_ForgeItemId; }
    bool Forging() const { return m_forging; }

private:
    void StartForging(const CraftingRecipe& recipe);
    void OnForged(const CraftingRecipe& recipe, int quantity, PlayerRewardUpdate reward);
    Routine WaitForForgeAnim(PlayerRewardUpdate shown, int forgedItemId, int quantity);
    /// The registered success popup, filled with what was made.
    static void ShowForged(int itemId, int quantity);
    /// Back to idle: input on, the button ready again.
    void EndForging();

    Ref<GameObject> m_CanForgeRootObject, m_CannotForgeRootObject;
    Ref<InventorySlot> m_IngredientSlot, m_ResultSlot;
    Ref<Label> m_QuantityText, m_BlockCostText;
    /// Optional: what the forge makes by name, and what it says of an item that it cannot make.
    Ref<Label> m_ForgedItemName, m_CannotForgeText;
    Ref<Animator> m_ForgeAnimator;
    Ref<SoundCue> m_ForgeSound;
    Ref<BasicButton> m_ForgeButton;
    Ref<AnimCallback> m_ForgeAnimCallback;

    int m_Quantity = MinQuantity;
    int m_ForgeItemId = DefaultItemId;
    bool m_waitingForForgeAnim = false;
    bool m_forging = false;

    DESCRIBE(ForgePanel, Component, m_CanForgeRootObject, m_CannotForgeRootObject, m_IngredientSlot, m_ResultSlot,
             m_QuantityText, m_BlockCostText, m_ForgedItemName, m_CannotForgeText, m_ForgeAnimator, m_ForgeSound,
             m_ForgeButton, m_ForgeAnimCallback, UI_AdjustForgeItemCount, UI_ForgeItem, Quantity, ForgeItemId, Forging);
};

/// One ingredient of a recipe: its picture and the amount needed, red while the player holds too few.
class CraftingRecipeDisplayItem : public Component {
public:
    void Start() override;
    void OnDestroy() override;

    void Populate(const CraftingRecipe& recipe);
    /// Follows the recipe that an older forge controller has chosen.
    void OnForgeSelectedRecipeChange(const CraftingRecipe& recipe) { Populate(recipe); }
    void RefreshUI();

private:
    Ref<Label> m_RequireItemsCountText;
    Ref<ItemComponent> m_ItemIconImage;
    std::string NormalTextColour = "White", InsufficientAmountColour = "Red";
    int m_IngredientIndex = 0;
    std::optional<CraftingRecipe> m_Recipe;

    DESCRIBE(CraftingRecipeDisplayItem, Component, m_RequireItemsCountText, m_ItemIconImage, NormalTextColour,
             InsufficientAmountColour, m_IngredientIndex);
};

/// Hands a recipe to the ingredient views beneath it, in the next frame.
class CraftingRecipeDisplay : public Component {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    void Populate(const CraftingRecipe& recipe) { m_PendingRecipe = recipe; }

private:
    Ref<GameObject> m_ItemRoot;
    std::vector<Ref<CraftingRecipeDisplayItem>> m_ChildItems;
    std::optional<CraftingRecipe> m_PendingRecipe;

    DESCRIBE(CraftingRecipeDisplay, Component, m_ItemRoot);
};

/// Says what the forge would have taken, when the player holds too little of it.
class ForgeFailedPopup : public Component {
public:
    void Awake() override;
    void Start() override;

    void Display(const CraftingRecipe& recipe, int quantity);
    void UI_Battle();

    /// The recipe with each amount taken quantity times.
    static CraftingRecipe Scaled(CraftingRecipe recipe, int quantity);

private:
    Ref<CraftingRecipeDisplay> m_RecipeDisplay;
    Ref<MenuScreen> m_PopupBase;

    DESCRIBE(ForgeFailedPopup, Component, m_RecipeDisplay, m_PopupBase, UI_Battle);
};

/// The older popup of a forged item, kept for older templates: it reports itself as deprecated when it starts. The
/// forge shows a ForgedItemPopup instead.
class ForgeSuccessPopup : public Component {
public:
    void Start() override;
    void OnDisable() override;

private:
    Ref<Label> m_ItemText;
    Ref<ItemComponent> m_CreatedItemSlot;
    bool m_started = false;

    DESCRIBE(ForgeSuccessPopup, Component, m_ItemText, m_CreatedItemSlot);
};

/// Says what the forge has just made. The forge screen fills the text and the slot before it shows the popup, which
/// changes neither itself.
class ForgedItemPopup : public Component {
public:
    void Start() override;
    void OnDisable() override;

    Label* ItemText() const { return m_ItemText.Get(); }
    ItemComponent* CreatedItemSlot() const { return m_CreatedItemSlot.Get(); }

private:
    Ref<Label> m_ItemText;
    Ref<ItemComponent> m_CreatedItemSlot;
    bool m_started = false;

    DESCRIBE(ForgedItemPopup, Component, m_ItemText, m_CreatedItemSlot);
};

/// One group of gems: their slots with the player's counts, and the player's cards that they upgrade. A tap on a card
/// tells about it and sends the flyout that holds the panel away.
class ForgeGemPanel : public Component {
public:
    void Awake() override;

    void SetColour(Color colour);
    void SetTitle(const std::string& term);
    void SetItems(const std::vector<int>& items);
    void PopulateCardFlyout(const std::vector<int>& itemIds);

    /// The card widgets in use, in order; the rest are hidden for reuse.
    std::vector<CardVisuals*> ShownCards() const;

private:
    void OnCardClicked(int cardId);

    Ref<InventorySlot> m_InventorySlotTemplate;
    Ref<LayoutGroup> m_ItemLayout;
    Ref<Label> m_TitleText;
    Ref<Image> m_BackPanel;
    Ref<LayoutGroup> m_AffectedCardsGroup;
    Ref<CardVisuals> m_CardTemplate;
    Ref<CardFlyout> m_Flyout;
    std::vector<Ref<CardVisuals>> m_cardvisuals;

    DESCRIBE(ForgeGemPanel, Component, m_InventorySlotTemplate, m_ItemLayout, m_TitleText, m_BackPanel,
             m_AffectedCardsGroup, m_CardTemplate, m_Flyout);
};

/// A panel per group of gems, made from one template when the list starts, and kept up with the inventory.
class ForgeGemPanelList : public Component {
public:
    struct ItemGroup {
        std::string m_Title;
        Color m_PanelColour;
        std::vector<int> m_Items;
        DESCRIBE_RECORD(ItemGroup, m_Title, m_PanelColour, m_Items);
    };

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void InitGemPanels();
    void UpdateGemPanels(StonefrayUser& user);

    const std::vector<Ref<ForgeGemPanel>>& Panels() const { return m_gemPanels; }

private:
    std::vector<ItemGroup> m_Groups;
    Ref<ForgeGemPanel> m_PanelTemplate;
    std::vector<Ref<ForgeGemPanel>> m_gemPanels;

    DESCRIBE(ForgeGemPanelList, Component, m_Groups, m_PanelTemplate);
};

/// The older forge screen, which steps through a list of recipes. It never learns a recipe of its own, so it forges
/// nothing; it remains so that content which names it still loads.
class ForgeController : public Component {
public:
    static inline thread_local Event<const CraftingRecipe&> OnForgeRecipeChanged;

    void Start() override;

    int Quantity() const { return m_Quantity; }
    void SetQuantity(int quantity);
    int CurrentRecipeIndex() const { return m_CurrentRecipeIndex; }
    const std::optional<CraftingRecipe>& CurrentRecipe() const { return m_CurrentRecipeAtQuantity; }

    void UI_IncreaseQuantity() { SetQuantity(m_Quantity + 1); }
    void UI_DecreaseQuantity() { SetQuantity(m_Quantity - 1); }
    void UI_SelectPrevRecipe();
    void UI_SelectNextRecipe();
    void UI_TryForge();
    void UpdateRecipe() {}
    void InvokeOnRecipeChanged();

private:
    Ref<Label> m_RecipeNameText, m_QuantityText;
    Ref<InventorySlot> m_RecipeDetails;
    Ref<MenuScreen> m_ForgeSuccessPopup, m_ForgeFailedPopup, m_ForgingAnimationPopup;
    std::vector<int> m_Recipies;
    int m_Quantity = ForgePanel::MinQuantity;
    int m_CurrentRecipeIndex = 0;
    std::optional<CraftingRecipe> m_CurrentRecipeAtQuantity;

    DESCRIBE(ForgeController, Component, m_RecipeNameText, m_QuantityText, m_RecipeDetails, m_ForgeSuccessPopup,
             m_ForgeFailedPopup, m_ForgingAnimationPopup, m_Recipies, m_Quantity, m_CurrentRecipeIndex,
             UI_IncreaseQuantity, UI_DecreaseQuantity, UI_SelectPrevRecipe, UI_SelectNextRecipe, UI_TryForge,
             UpdateRecipe, InvokeOnRecipeChanged, Quantity, CurrentRecipeIndex);
};

} // namespace Stonefray
