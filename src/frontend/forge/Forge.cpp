/*
 * Finds a recipe for the picked item, shows it scaled by the chosen quantity, and runs one forging
 * at a time as a chain of steps. A press of the button checks what the player holds, locks input,
 * starts the animation and sends the request. The answer books the exchange as a pending reward,
 * and a routine settles it once the animation has ended. The flags m_forging and
 * m_waitingForForgeAnim carry the state between these steps, and EndForging clears both. The
 * ingredient views and gem panels read the local user's inventory and redraw when it changes.
 */
#include "frontend/forge/Forge.h"

#include "audio/ISound.h"
#include "audio/SoundCue.h"
#include "backend/core/Backend.h"
#include "data/GlobalConfig.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/ItemTable.h"
#include "data/tables/RecipeTable.h"
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "foundation/SceneObjects.h"
#include "foundation/Translation.h"
#include "frontend/cards/CardInfoPopup.h"
#include "frontend/cards/CardVisuals.h"
#include "frontend/cards/DeckSlots.h"
#include "frontend/inventory/Inventory.h"
#include "services/analytics/events/RewardEvents.h"
#include "services/analytics/events/UiEvents.h"
#include "ui/screens/MainFrameController.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/widgets/AnimCallback.h"
#include "ui/widgets/BasicButton.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/ItemComponent.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {
namespace {

using Analytics::Events::forge;

/// The blocks come first in a recipe, then the item that the forge works.
constexpr size_t BlockIngredient = 0, ItemIngredient = 1;

StonefrayUser& User() {
    return StonefrayUser::GetLocalUser();
}

/// A recipe of fewer than two ingredients lacks the blocks or the item, and the forge cannot show or make it.
std::optional<CraftingRecipe> ForgeableRecipe(int itemId) {
    // The lookup goes by the item to be made, not by a recipe id. A recipe with one ingredient is
    // refused, as 1 <= ItemIngredient, and one with two passes, so callers may index both
    // ingredients without a check of their own.
    std::optional<CraftingRecipe> recipe = CraftingRecipe::GetRecipeIdToCraftItem(itemId);
    if (recipe && recipe->m_Ingredients.size() <= ItemIngredient) {
        Log::Error("Recipe {} needs blocks and an item", recipe->m_RecipeId);
        return std::nullopt;
    }
    return recipe;
}

// An item without a row in the configuration gives an empty name, which CannotForgeText takes as
// the sign to use its text without a name.
std::string ItemName(int itemId) {
    const ItemRow* row = GlobalConfig::Instance()->GetItemDetails(itemId);
    return row ? GetTranslation(row->NameTerm()) : std::string();
}

/// The first recipe that takes the item, as its blocks or as the item that it works.
std::optional<CraftingRecipe> RecipeTaking(int itemId) {
    // Recipes with fewer than two ingredients are passed over before the match, so the caller can
    // index both. Where several recipes take the item, the order of the table decides which one is
    // returned.
    for (const auto& [id, row] : GlobalConfig::Instance()->RecipeTable().Table()) {
        CraftingRecipe recipe(row);
        if (recipe.m_Ingredients.size() > ItemIngredient &&
            std::ranges::count(recipe.m_Ingredients, itemId, &CraftingRecipe::Ingredient::m_ItemId))
            return recipe;
    }
    return std::nullopt;
}

// Without a main frame there is no override to set, and the call does nothing.
void SetInputOverride(bool inputEnabled) {
    if (MainFrameController* frame = MainFrameController::Instance())
        frame->SetInputOverride(inputEnabled, false);
}

} // namespace

std::string ForgePanel::CannotForgeText(int itemId) {
    // The forge opens on the first item of the inventory, which may be a look, its rubble or a rough stone: rather than
    // only refuse, it names the item and says what the forge makes of it, and so what the forge does.
    const std::optional<CraftingRecipe> recipe = RecipeTaking(itemId);
    // No recipe takes the item either, so the text can at most name it.
    if (!recipe) {
        const std::string name = ItemName(itemId);
        return name.empty() ? GetTranslation("TEXT_CANNOT_FORGE")
                            : GetFormattedTranslation("TEXT_FORGE_NOT_FOR_IT", name);
    }
    const CraftingRecipe::Ingredient& blocks = recipe->m_Ingredients[BlockIngredient];
    const CraftingRecipe::Ingredient& worked = recipe->m_Ingredients[ItemIngredient];
    // With a recipe of 50 blocks and 2 worked items, asking about the blocks fills the text with
    // their name and 50. Asking about the worked item fills the other text with 2, its name, 50
    // and the name of the forged item.
    if (itemId == blocks.m_ItemId)
        return GetFormattedTranslation("TEXT_FORGE_TAKES_BLOCKS", ItemName(itemId), blocks.m_RequiredAmount);
    return GetFormattedTranslation("TEXT_FORGE_CUTS", worked.m_RequiredAmount, ItemName(itemId),
                                   blocks.m_RequiredAmount, ItemName(recipe->m_ForgedItemId));
}

void ForgePanel::Awake() {
    m_Quantity = MinQuantity;
    m_ForgeItemId = DefaultItemId;
    PopulateUI(m_ForgeItemId, m_Quantity);
    // The event belongs to the InventorySlot class and not to one slot, so it can outlive this
    // panel. OnDestroy has to take the handler off again.
    InventorySlot::OnSlotSelected.Add(this, &ForgePanel::OnInventorySlotSelected);
}

void ForgePanel::OnDestroy() {
    InventorySlot::OnSlotSelected.RemoveAll(this);
    // A screen closed mid-forge must not leave the hub without input.
    if (m_forging)
        SetInputOverride(true);
}

void ForgePanel::OnInventorySlotSelected(InventorySlot& slot) {
    // The count goes back to the minimum with each new pick, so that a large count chosen for one
    // item is not carried over to the next.
    m_Quantity = MinQuantity;
    m_ForgeItemId = slot.ItemId();
    PopulateUI(m_ForgeItemId, m_Quantity);
}

void ForgePanel::UI_AdjustForgeItemCount(int delta) {
    // The sum is clamped, not refused: at 95 a delta of 10 gives 99, and at 1 a delta of -1 stays
    // at 1. A button may therefore pass a step of any modest size.
    m_Quantity = std::clamp(m_Quantity + delta, MinQuantity, MaxQuantity);
    PopulateUI(m_ForgeItemId, m_Quantity);
}

void ForgePanel::PopulateUI(int item, int count) {
    // The recipe decides which of the two roots is on, and exactly one of them is meant for view
    // at a time. Without a recipe the method stops after the refusal text and leaves the slots and
    // counts with their last values.
    const std::optional<CraftingRecipe> recipe = ForgeableRecipe(item);
    ActivateSceneObject(m_CannotForgeRootObject.Get(), !recipe);
    ActivateSceneObject(m_CanForgeRootObject.Get(), recipe.has_value());
    if (!recipe)
        return SetRawText(m_CannotForgeText.Get(), CannotForgeText(item));
    SetRawText(m_ForgedItemName.Get(), ItemName(recipe->m_ForgedItemId));
    const CraftingRecipe::Ingredient& blocks = recipe->m_Ingredients[BlockIngredient];
    const CraftingRecipe::Ingredient& worked = recipe->m_Ingredients[ItemIngredient];
    // Both slots are views of the planned forging: they show amounts worked out here instead of
    // what the player holds, and take no input. Either may be absent from the layout.
    for (InventorySlot* slot : {m_IngredientSlot.Get(), m_ResultSlot.Get()})
        if (slot) {
            slot->SetInputEnabled(false);
            slot->SetSyncToInventory(false);
        }
    if (m_IngredientSlot)
        m_IngredientSlot->Populate(worked.m_ItemId, count * worked.m_RequiredAmount);
    if (m_ResultSlot)
        m_ResultSlot->Populate(recipe->m_ForgedItemId, count);
    SetRawText(m_QuantityText.Get(), std::to_string(count));
    // The product is taken in 64 bits, so a high block cost times the count cannot overflow an
    // int. For 3 items at 50 blocks each the label shows 150.
    SetRawText(m_BlockCostText.Get(), ToText(std::int64_t{count} * blocks.m_RequiredAmount, "N0"));
}

void ForgePanel::UI_ForgeItem() {
    // The recipe is looked up again from m_ForgeItemId, so the press acts on the current pick.
    // While a forging is under way a further press is dropped, which keeps one request from
    // overlapping another.
    const std::optional<CraftingRecipe> recipe = ForgeableRecipe(m_ForgeItemId);
    if (!recipe || m_forging)
        return;
    // The check covers the whole quantity and comes before any state changes, so a refusal needs
    // no undoing. The failure is reported to analytics even if no popup is registered.
    if (!CraftingRecipe::CanAffordToForge(User(), recipe, m_Quantity)) {
        if (auto* popup = ScreenRegistry::Instance()->GetScreen<ForgeFailedPopup>())
            popup->Display(*recipe, m_Quantity);
        forge().Submit(forge::event_type::fail, recipe->m_RecipeId, m_Quantity);
        return;
    }
    StartForging(*recipe);
}

void ForgePanel::StartForging(const CraftingRecipe& recipe) {
    // From here until EndForging the panel counts as busy. Every way out of the steps below has to
    // reach EndForging, or input stays off and the button stays disabled.
    m_forging = true;
    SetInputOverride(false);
    if (m_ForgeAnimator) {
        m_ForgeAnimator->PlayFrom(ForgeState, 0);
        // The flag goes up before the callback is registered, because the callback is what takes
        // it down. Without an AnimCallback nothing would signal the end, so the wait is dropped at
        // once; without an animator the flag is not raised at all.
        m_waitingForForgeAnim = true;
        if (m_ForgeAnimCallback)
            m_ForgeAnimCallback->RegisterCallback(ForgeState, true, {this, [this] { m_waitingForForgeAnim = false; }});
        else
            m_waitingForForgeAnim = false;
    }
    if (m_ForgeButton) {
        m_ForgeButton->SetText("BUTTON_FORGING");
        m_ForgeButton->DisableInput();
    }
    // The quantity and the recipe are captured by value. The answer arrives after this method may
    // have returned, when the caller's recipe is gone and m_Quantity may have changed.
    const int quantity = m_Quantity;
    Backend::Instance().ForgeItem(
        recipe.m_RecipeId, quantity,
        {this, [this, recipe, quantity](const PlayerRewardUpdate& reward) { OnForged(recipe, quantity, reward); }},
        {this, [this] { EndForging(); }});
}

void ForgePanel::OnForged(const CraftingRecipe& recipe, int quantity, PlayerRewardUpdate reward) {
    // An answer without items counts as a failed forging: nothing is booked, no popup appears, and
    // the panel goes idle without waiting for the animation.
    if (reward.m_Items.empty()) {
        Log::Error("ForgeItem() returned with 0 reward items");
        return EndForging();
    }
    forge().Submit(forge::event_type::success, recipe.m_RecipeId, quantity);
    PlaySound(m_ForgeSound.Get(), Vector3{0});
    // The spent ingredients are written into the reward as negative counts, so that gains and
    // costs are held back and released together. Forging 3 at 50 blocks each enters -150 for the
    // blocks.
    for (const CraftingRecipe::Ingredient& ingredient : recipe.m_Ingredients)
        reward.SetItemCount(ingredient.m_ItemId, -quantity * ingredient.m_RequiredAmount);
    // The reward is booked before it is moved into the routine. The routine keeps the same
    // content, because settling has to name exactly what was added here.
    User().AddPendingReward(reward);
    StartRoutine(WaitForForgeAnim(std::move(reward), recipe.m_ForgedItemId, quantity));
}

Routine ForgePanel::WaitForForgeAnim(PlayerRewardUpdate shown, int forgedItemId, int quantity) {
    // The answer and the animation may finish in either order. If the animation ended first, or
    // there was none, the condition already holds; otherwise the result waits for it.
    co_await Until([this] { return !m_waitingForForgeAnim; });
    EndForging();
    // Only what the forge held back is let go: coins of a match may still be on their way to the counters.
    User().SettlePendingReward(shown);
    ShowForged(forgedItemId, quantity);
}

// Fills the popup's slot and text before showing it, so that it does not open on the previous
// item. A missing popup merely skips the display, as the exchange has been settled by then.
void ForgePanel::ShowForged(int itemId, int quantity) {
    ForgedItemPopup* popup = ScreenRegistry::Instance()->GetScreen<ForgedItemPopup>();
    if (!popup)
        return;
    if (ItemComponent* slot = popup->CreatedItemSlot())
        slot->SetItemId(itemId);
    SetLocalisationTerm(popup->ItemText(), "TEXT_FORGED_ITEMS",
                        GetTranslation("ITEM_" + std::to_string(itemId) + "_NAME"), ToText(quantity, "N0"));
    if (auto* screen = popup->GetComponent<MenuScreen>())
        screen->UI_Show();
}

// Shared end of a failed request, an empty answer and a finished forging. It does not stop the
// animator; it clears the wait flag so that the next forging starts from a known state.
void ForgePanel::EndForging() {
    m_forging = false;
    m_waitingForForgeAnim = false;
    SetInputOverride(true);
    if (m_ForgeButton) {
        m_ForgeButton->SetText("BUTTON_FORGE");
        m_ForgeButton->EnableInput();
    }
}

// ---------------------------------------------------------------------------------------------------------------------

void CraftingRecipeDisplayItem::Start() {
    IsDeprecated(*this);
    // The held amount can change while the view is open, so each inventory change redraws it.
    // OnDestroy removes this handler and the one on the static recipe event, both of which are
    // held outside this component.
    User().OnInventoryChanged.Add(this, [this](StonefrayUser&) { RefreshUI(); });
    ForgeController::OnForgeRecipeChanged.Add(this, &CraftingRecipeDisplayItem::OnForgeSelectedRecipeChange);
}

void CraftingRecipeDisplayItem::OnDestroy() {
    User().OnInventoryChanged.RemoveAll(this);
    ForgeController::OnForgeRecipeChanged.RemoveAll(this);
}

void CraftingRecipeDisplayItem::Populate(const CraftingRecipe& recipe) {
    m_Recipe = recipe;
    RefreshUI();
}

void CraftingRecipeDisplayItem::RefreshUI() {
    // Each view shows one ingredient, chosen by m_IngredientIndex. With a recipe of two
    // ingredients, indices 0 and 1 are shown and a view with index 2 switches its object off. A
    // view that has no recipe yet stays active but is left unfilled.
    const bool shown =
        m_Recipe && m_IngredientIndex >= 0 && static_cast<size_t>(m_IngredientIndex) < m_Recipe->m_Ingredients.size();
    Owner().SetActive(shown || !m_Recipe);
    if (!shown)
        return;
    const CraftingRecipe::Ingredient& ingredient = m_Recipe->m_Ingredients[static_cast<size_t>(m_IngredientIndex)];
    const int held = User().GetInventoryDisplayCount(ingredient.m_ItemId, true);
    if (m_ItemIconImage)
        m_ItemIconImage->SetItemId(ingredient.m_ItemId);
    if (m_RequireItemsCountText) {
        // The text reads held over required, such as 30/150. The comparison is strict, so 150/150
        // already has the normal colour.
        m_RequireItemsCountText->SetText(ToText(held, "N0") + "/" + ToText(ingredient.m_RequiredAmount, "N0"));
        m_RequireItemsCountText->SetColour(
            PredefinedColour{held < ingredient.m_RequiredAmount ? InsufficientAmountColour : NormalTextColour}
                .Colour());
    }
}

void CraftingRecipeDisplay::Start() {
    IsDeprecated(*this);
}

void CraftingRecipeDisplay::Awake() {
    // Takes at most one view from each direct child of the root, or of this object if no root is
    // set. Inactive ones are included, since a view may be switched off and still be needed for a
    // later recipe.
    const GameObject& root = m_ItemRoot ? *m_ItemRoot : Owner();
    for (const auto& child : root.Children())
        if (auto* item = child->GetComponentInChildren<CraftingRecipeDisplayItem>(Search::IncludeInactive))
            m_ChildItems.push_back(item);
}

// Populate merely stores the recipe, so of several calls before an update the last one wins. The
// reset afterwards makes sure that each recipe is handed out once and not every frame.
void CraftingRecipeDisplay::Update() {
    if (!m_PendingRecipe)
        return;
    for (const Ref<CraftingRecipeDisplayItem>& item : m_ChildItems)
        if (item)
            item->Populate(*m_PendingRecipe);
    m_PendingRecipe.reset();
}

// ---------------------------------------------------------------------------------------------------------------------

void ForgeFailedPopup::Start() {
    IsDeprecated(*this);
}

void ForgeFailedPopup::Awake() {
    if (m_PopupBase)
        m_PopupBase->OnClosed.Add(this, [] {
            Analytics::Events::ui_interact_forge_failed::Submit(
                Analytics::Events::ui_interact_forge_failed::location::close);
        });
}

// The recipe is taken by value, so the caller's amounts stay per item. At quantity 3, amounts of
// 50 and 2 become 150 and 6, while the recipe's id and forged item are unchanged.
CraftingRecipe ForgeFailedPopup::Scaled(CraftingRecipe recipe, int quantity) {
    for (CraftingRecipe::Ingredient& ingredient : recipe.m_Ingredients)
        ingredient.m_RequiredAmount *= quantity;
    return recipe;
}

void ForgeFailedPopup::Display(const CraftingRecipe& recipe, int quantity) {
    // The views compare the held count with the amounts in the recipe they get, so it has to be
    // scaled first; unscaled, a shortage for the whole quantity could look like enough.
    if (m_RecipeDisplay)
        m_RecipeDisplay->Populate(Scaled(recipe, quantity));
    if (m_PopupBase)
        m_PopupBase->UI_Show();
}

void ForgeFailedPopup::UI_Battle() {
    Analytics::Events::ui_interact_forge_failed::Submit(Analytics::Events::ui_interact_forge_failed::location::battle);
    if (m_PopupBase)
        m_PopupBase->UI_Close();
}

// ---------------------------------------------------------------------------------------------------------------------

void ForgeSuccessPopup::Start() {
    IsDeprecated(*this);
    m_started = true;
}

void ForgeSuccessPopup::OnDisable() {
    // A popup that is disabled before its Start has run was not closed by the player, and is not
    // reported.
    if (m_started)
        Analytics::Events::ui_interact_forge_success::Submit(
            Analytics::Events::ui_interact_forge_success::location::close);
}

void ForgedItemPopup::Start() {
    m_started = true;
}

// The hub wakes every screen and switches it off again before it has started: that is no player closing it.
void ForgedItemPopup::OnDisable() {
    if (m_started)
        Analytics::Events::ui_interact_forge_success::Submit(
            Analytics::Events::ui_interact_forge_success::location::close);
}

// ---------------------------------------------------------------------------------------------------------------------

void ForgeGemPanel::Awake() {
    IsDeprecated(*this);
    // A panel made from a template in the content belongs to the flyout that holds its list.
    if (!m_Flyout)
        m_Flyout = GetComponentInParent<CardFlyout>();
}

void ForgeGemPanel::SetColour(Color colour) {
    if (m_BackPanel)
        m_BackPanel->SetColour(colour);
}

void ForgeGemPanel::SetTitle(const std::string& term) {
    SetLocalisationTerm(m_TitleText.Get(), term);
}

void ForgeGemPanel::SetItems(const std::vector<int>& items) {
    // Without a layout the method ends here and the cards are left alone too. Without a slot
    // template the old slots still go and the cards are still filled.
    if (!m_ItemLayout)
        return;
    // Slots are rebuilt from nothing on each call, unlike the cards, which are kept and reused.
    DestroyAllChildren(&m_ItemLayout->Owner());
    if (m_InventorySlotTemplate)
        for (const int itemId : items) {
            InventorySlot* slot = Instantiate(m_InventorySlotTemplate.Get(), &m_ItemLayout->Owner());
            slot->Owner().SetActive(true);
            slot->SetShowNotificationIfCanAffordUpgrade(true);
            slot->Populate(itemId, User().GetInventoryItemCount(itemId));
        }
    PopulateCardFlyout(items);
}

// Hides every card widget, then switches on one per affected card, in order. With 5 widgets and 3
// cards, the first three are refilled and the last two stay hidden.
void ForgeGemPanel::PopulateCardFlyout(const std::vector<int>& itemIds) {
    for (const Ref<CardVisuals>& card : m_cardvisuals)
        if (card)
            card->Owner().SetActive(false);
    const std::vector<int> cards = CardUtils::GetCardsAffectedByItems(User(), itemIds);
    for (size_t k = 0; k < cards.size(); ++k) {
        CardVisuals* visuals = k < m_cardvisuals.size() ? m_cardvisuals[k].Get() : nullptr;
        // A widget is made if the list is too short or its entry has gone. A lost entry is
        // replaced in its place and a new one goes to the end, so widget k keeps matching card k.
        // The click handler is added here, once per widget, because adding it on reuse would make
        // one tap count several times.
        if (!visuals) {
            if (!m_CardTemplate || !m_AffectedCardsGroup)
                return;
            visuals = Instantiate(m_CardTemplate.Get(), &m_AffectedCardsGroup->Owner());
            visuals->OnClicked.Add(this, &ForgeGemPanel::OnCardClicked);
            if (k < m_cardvisuals.size())
                m_cardvisuals[k] = visuals;
            else
                m_cardvisuals.emplace_back(visuals);
        }
        visuals->Owner().SetActive(true);
        visuals->SetShowCanAffordUpgrade(true);
        visuals->Populate(cards[k], CardVisuals::ShowAtLocalPlayersLevel);
    }
}

std::vector<CardVisuals*> ForgeGemPanel::ShownCards() const {
    std::vector<CardVisuals*> shown;
    // Looks at the widget's own active flag, so cards are listed even while a parent of the panel
    // is switched off.
    for (const Ref<CardVisuals>& card : m_cardvisuals)
        if (card && card->Owner().ActiveSelf())
            shown.push_back(card.Get());
    return shown;
}

void ForgeGemPanel::OnCardClicked(int cardId) {
    if (auto* popup = ScreenRegistry::Instance()->GetScreen<CardInfoPopup>())
        popup->Show(cardId, User().GetCardLevel(cardId), true, false);
    if (m_Flyout)
        m_Flyout->Dismiss();
}

void ForgeGemPanelList::Start() {
    // Whatever the content placed beneath the list is cleared first, so the panels made here are
    // its children. One panel is made per group in the same order, since the other methods pair
    // panel i with group i.
    DestroyAllChildren(&Owner());
    m_gemPanels.clear();
    if (m_PanelTemplate)
        for (size_t i = 0; i < m_Groups.size(); ++i) {
            ForgeGemPanel* panel = Instantiate(m_PanelTemplate.Get(), &Owner());
            panel->Owner().SetActive(true);
            m_gemPanels.emplace_back(panel);
        }
    InitGemPanels();
}

void ForgeGemPanelList::OnEnable() {
    // If this runs before Start has made the panels, the loop finds none and does nothing; Start
    // then fills them itself. On later calls it brings the panels up to date with changes made
    // while the list was off.
    InitGemPanels();
    User().OnInventoryChanged.Add(this, &ForgeGemPanelList::UpdateGemPanels);
}

void ForgeGemPanelList::OnDisable() {
    User().OnInventoryChanged.RemoveAll(this);
}

void ForgeGemPanelList::InitGemPanels() {
    for (size_t i = 0; i < m_gemPanels.size() && i < m_Groups.size(); ++i)
        if (ForgeGemPanel* panel = m_gemPanels[i].Get()) {
            panel->SetTitle(m_Groups[i].m_Title);
            panel->SetItems(m_Groups[i].m_Items);
            panel->SetColour(m_Groups[i].m_PanelColour);
        }
}

// Refreshes the cards alone, which is lighter than InitGemPanels: titles, colours and item slots
// stay as they were built.
void ForgeGemPanelList::UpdateGemPanels(StonefrayUser&) {
    for (size_t i = 0; i < m_gemPanels.size() && i < m_Groups.size(); ++i)
        if (ForgeGemPanel* panel = m_gemPanels[i].Get())
            panel->PopulateCardFlyout(m_Groups[i].m_Items);
}

// ---------------------------------------------------------------------------------------------------------------------

void ForgeController::Start() {
    IsDeprecated(*this);
}

// Uses the same limits as ForgePanel, so stepping below 1 or above 99 leaves the quantity where it
// is.
void ForgeController::SetQuantity(int quantity) {
    m_Quantity = std::clamp(quantity, ForgePanel::MinQuantity, ForgePanel::MaxQuantity);
    SetRawText(m_QuantityText.Get(), std::to_string(m_Quantity));
}

void ForgeController::UI_SelectPrevRecipe() {
    // Steps back with wrap-around: with 3 recipes, 0 goes to 2. An empty list would give -1, which
    // the max turns into 0.
    const int count = static_cast<int>(m_Recipies.size());
    m_CurrentRecipeIndex = m_CurrentRecipeIndex > 0 ? m_CurrentRecipeIndex - 1 : std::max(count - 1, 0);
}

void ForgeController::UI_SelectNextRecipe() {
    // Wraps the other way: with 3 recipes, 2 goes to 0. An empty list also gives 0.
    const int count = static_cast<int>(m_Recipies.size());
    m_CurrentRecipeIndex = m_CurrentRecipeIndex + 1 < count ? m_CurrentRecipeIndex + 1 : 0;
}

// Passes the current recipe to the ingredient views listening on the static event. With no recipe
// set, nothing is raised and the views keep what they show.
void ForgeController::InvokeOnRecipeChanged() {
    if (m_CurrentRecipeAtQuantity)
        OnForgeRecipeChanged(*m_CurrentRecipeAtQuantity);
}

void ForgeController::UI_TryForge() {
    // No recipe is ever set here, and there is nothing to forge without one.
    if (!m_CurrentRecipeAtQuantity)
        return;
    const CraftingRecipe& recipe = *m_CurrentRecipeAtQuantity;
    if (!CraftingRecipe::CanAffordToForge(User(), recipe, 1)) {
        forge().Submit(forge::event_type::fail, recipe.m_RecipeId, m_Quantity);
        return;
    }
    Backend::Instance().ForgeItem(recipe.m_RecipeId, m_Quantity,
                                  {this, [](const PlayerRewardUpdate& reward) {
                                       if (reward.m_Items.empty())
                                           Log::Error("ForgeItem() returned with 0 reward items");
                                   }});
}

} // namespace Stonefray
