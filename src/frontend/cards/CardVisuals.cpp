/*
 * Draws a card from the global card table and the local player's profile, and badges buttons or
 * switches objects by the same data. CardVisuals listens to the profile while it is enabled, and
 * its setters for the card, the level and the display options end in RefreshUI, which works out
 * the level and passes it to ShowLevel and ShowLook. The tab notification listens in the same way
 * but counts over the whole card table. EnableByCardDetails has no listener and redraws on Awake,
 * SetCardId or a direct RefreshUI. The gem colour list is shared through EngineLocal.
 */
#include "frontend/cards/CardVisuals.h"

#include "data/GlobalConfig.h"
#include "data/PlayerXP.h"
#include "data/cards/CardDetails.h"
#include "data/cards/CardSkins.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/EngineLocal.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/SceneObjects.h"
#include "frontend/cards/CardInfoPopup.h"
#include "ui/screens/ScreenRegistry.h"
#include "ui/widgets/BasicButton.h"
#include "ui/widgets/CardBorderSetter.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {
namespace {

using GemColours = std::optional<std::vector<CardGemColourSetter::GemColourTexture>>;

} // namespace

Sprite* CardUtils::CardPreviewSprite(int cardId) {
    const CardDetails* card = GlobalConfig::Instance()->GetCardDetails(cardId);
    if (!card)
        return nullptr;
    const int skinId = StonefrayUser::GetLocalUser().GetEquippedSkinForCard(cardId);
    const CardSkinAsset* skin = CardSkinAsset::LoadCardSkin(cardId, skinId);
    // A skin that fails to load and a skin without a picture both fall back to the card's own
    // sprite.
    return skin && skin->CardImage ? skin->CardImage.Get() : card->Card();
}

// No item changes a card: an upgrade takes coins and copies of the card alone. The screens that list the cards an item
// affects therefore list none.
std::vector<int> CardUtils::GetCardsAffectedByItems(const StonefrayUser&, const std::vector<int>&) {
    return {};
}

Sprite* CardGemColourSetter::GetSprite(std::string_view colourName) {
    if (const GemColours& colours = EngineLocal<GemColours>())
        for (const GemColourTexture& colour : *colours)
            if (colour.colourName == colourName)
                return colour.colourTexture;
    return nullptr;
}

void CardGemColourSetter::SetColours(const Deck::Card&) {
    // The optional tells "not set yet" from "set to an empty list", so even a first setter without
    // textures fixes the list and later setters leave it alone.
    if (GemColours& colours = EngineLocal<GemColours>(); !colours)
        colours = Textures;
    for (const Image* bar : ColourBars)
        DeactivateSceneObject(bar);
}

void CardVisuals::OnEnable() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    user.OnInventoryChanged.Add(this, &CardVisuals::OnProfileChanged);
    user.OnBankChanged.Add(this, &CardVisuals::OnProfileChanged);
    // The skin event names its card, so a view of another card is not redrawn. The inventory and
    // bank events name none, and redraw whatever card is shown.
    user.OnSkinChanged.Add(this, [this](int cardId, int) {
        if (cardId == m_CardId)
            RefreshUI();
    });
    // Catches up with changes made while the component was disabled and had no handlers.
    RefreshUI();
}

void CardVisuals::OnDisable() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    user.OnInventoryChanged.RemoveAll(this);
    user.OnBankChanged.RemoveAll(this);
    user.OnSkinChanged.RemoveAll(this);
}

void CardVisuals::OnProfileChanged(StonefrayUser&) {
    if (m_CardId != 0)
        RefreshUI();
}

void CardVisuals::Populate(int cardId, int showAtLevel) {
    m_CardId = cardId;
    m_ShowAtLevel = showAtLevel;
    RefreshUI();
}

// Redraws from the stored id and options. Id 0 and an id that the card table lacks both end in
// Clear.
void CardVisuals::RefreshUI() {
    const CardDetails* card = m_CardId != 0 ? GlobalConfig::Instance()->GetCardDetails(m_CardId) : nullptr;
    if (!card)
        return Clear();
    const StonefrayUser& user = StonefrayUser::GetLocalUser();
    // The count of the card in the inventory serves as its level, so 0 means locked. With
    // m_ShowAtLevel at -1 and a count of 3, the card is drawn at level 3; with m_ShowAtLevel at 5
    // it is drawn at level 5 whatever the player holds.
    const int level = m_ShowAtLevel == ShowAtLocalPlayersLevel
                          ? user.GetInventoryDisplayCount(m_CardId, m_UseDisplayInventory)
                          : m_ShowAtLevel;
    // Worked out afresh here, so a value from SetCanAffordUpgrade lasts only until the next
    // redraw.
    m_CanAffordUpgrade = user.CanAffordCardUpgrade(m_CardId);
    ShowLevel(*card, level);
    ShowLook(*card, level != 0);
    if (m_GemColourSetter)
        m_GemColourSetter->SetColours(user.GetDeckCard(m_CardId));
    ActivateSceneObjects(m_EnableIfCanUpgrade, m_CanAffordUpgrade && m_ShowCanAffordUpgrade);
}

void CardVisuals::Clear() {
    m_CanAffordUpgrade = false;
    SetRawText(m_CardLevelText, "");
    DeactivateSceneObject(m_UnlockText);
    for (Image* image : CardImages)
        SetSprite(image, nullptr);
}

void CardVisuals::ShowLevel(const CardDetails& card, int level) {
    // With a maximum level of 10, level 9 gets the numbered term and level 10 gets MAX.
    if (level != 0)
        SetRawText(m_CardLevelText,
                   level == card.MaxLevel() ? "MAX" : GetFormattedTranslation("LABEL_CARD_LEVEL", level));
    else if (!m_ShowUnlocksInArena)
        SetRawText(m_CardLevelText, GetTranslation("LABEL_CARD_LOCKED"));
    else
        SetLocalisationTerm(m_UnlockText, "LABEL_CARD_UNLOCKS_AT", PlayerXP::GetCardUnlockAtLevel(card.Id()));
    ActivateSceneObjects(EnableIfOwned, level > 0);
    // Also hides the line again once the card is owned, as the term is written only in the locked
    // branch above.
    ActivateSceneObject(m_UnlockText, level == 0 && m_ShowUnlocksInArena);
}

void CardVisuals::ShowLook(const CardDetails& card, bool isOwned) {
    // Inactive graphics are included, so that one activated later already has the right colour.
    // The level shown decides, not the inventory: a card previewed at level 1 is in colour even if
    // the player lacks it.
    if (m_IconMaterialOwner)
        for (Graphic* graphic : m_IconMaterialOwner->GetComponentsInChildren<Graphic>(Search::IncludeInactive))
            graphic->SetDesaturate(isOwned ? 0 : 1);
    if (m_CardManaCostText) {
        ActivateSceneObject(m_CardManaCostText->Owner().Parent(), card.ManaCost() != 0);
        m_CardManaCostText->SetText(std::to_string(card.ManaCost()));
    }
    for (Image* image : CardImages)
        SetSprite(image, CardImageSprite());
    if (m_BorderSetter)
        m_BorderSetter->SetRarity(static_cast<int>(card.Rarity()));
}

void CardVisuals::UI_OnClicked() {
    // Listeners hear of the click before the popup is considered, and also when the popup is
    // turned off.
    OnClicked(m_CardId);
    if (!ShowInfoPopupOnClicked)
        return;
    if (auto* popup = ScreenRegistry::Instance()->GetScreen<CardInfoPopup>())
        popup->Show(m_CardId, m_ShowAtLevel, false, false);
}

void CardVisuals::SetShowCanAffordUpgrade(bool show) {
    m_ShowCanAffordUpgrade = show;
    RefreshUI();
}

void CardVisuals::SetShowUnlocksInArenaText(bool show) {
    m_ShowUnlocksInArena = show;
    RefreshUI();
}

void CardVisuals::SetUseDisplayInventory(bool use) {
    m_UseDisplayInventory = use;
    RefreshUI();
}

bool CardVisuals::EnableInput() const {
    return m_InputObject && m_InputObject->RaycastTarget();
}

void CardVisuals::SetEnableInput(bool enable) {
    if (m_InputObject)
        m_InputObject->SetRaycastTarget(enable);
}

void CardTabNotificationSetter::OnEnable() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    user.OnBankChanged.Add(this, &CardTabNotificationSetter::UpdateNotification);
    user.OnInventoryChanged.Add(this, &CardTabNotificationSetter::UpdateNotification);
    UpdateNotification(user);
}

void CardTabNotificationSetter::OnDisable() {
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    user.OnBankChanged.RemoveAll(this);
    user.OnInventoryChanged.RemoveAll(this);
}

// Both buttons must be set, to the same one if there is only one.
void CardTabNotificationSetter::UpdateNotification(StonefrayUser& user) {
    int troops = 0;
    int bricks = 0;
    for (const auto& [id, card] : GlobalConfig::Instance()->GetCardDetails())
        if (user.CanAffordCardUpgrade(id))
            ++(card->CardType() == CardDetails::CardTypeBlock ? bricks : troops);
    // With one button for both kinds, the second call below would overwrite the first. For 3
    // troops and 2 bricks, both calls then pass 5.
    if (TroopsButton.Get() == BricksButton.Get())
        troops = bricks = troops + bricks;
    TroopsButton->SetNotificationCount(troops);
    BricksButton->SetNotificationCount(bricks);
}

void EnableByCardDetails::SetCardId(int cardId) {
    m_CardId = cardId;
    RefreshUI();
}

void EnableByCardDetails::RefreshUI() {
    // Both lists are hidden before the lookup, so an unknown card leaves nothing showing and a
    // previous card's object goes away.
    ActivateSceneObjects(m_RarityObjects, false);
    ActivateSceneObjects(m_TypeObjects, false);
    const CardDetails* card = GlobalConfig::Instance()->GetCardDetails(m_CardId);
    if (!card)
        return;
    const auto& objects = m_Mode == Mode::Rarity ? m_RarityObjects : m_TypeObjects;
    // The enum's numeric value is the position in the list, so the objects must be listed in the
    // enum's order. A value past the end of the list shows none.
    const auto index =
        m_Mode == Mode::Rarity ? static_cast<size_t>(card->Rarity()) : static_cast<size_t>(card->CardType());
    if (index < objects.size())
        ActivateSceneObject(objects[index]);
}

} // namespace Stonefray
