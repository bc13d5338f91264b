/*
 * Lets the player pick a skin for a card in two ways. CardSkinPopup lists the skins in a carousel,
 * polls its position in Update, and equips the selected one only in UI_OK. CardSkinSelector equips
 * at each step and leaves UpdateUserSkins until it is disabled. Both address a skin by its index
 * in the list from GetSkins.
 */
#include "frontend/cards/CardSkinPopup.h"

#include "data/GlobalConfig.h"
#include "data/cards/CardSkins.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/ItemTable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/SceneObjects.h"
#include "frontend/cards/CardInfoPopup.h"
#include "ui/scroll/Carousel.h"
#include "ui/widgets/CardBorderSetter.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {
namespace {

// Skin 0 counts as owned without an inventory item.
bool IsOwned(int skinId) {
    return skinId == 0 || StonefrayUser::GetLocalUser().GetInventoryItemCount(skinId) != 0;
}

int EquippedIndex(int cardId, const std::vector<int>& skins) {
    const auto equipped = std::ranges::find(skins, StonefrayUser::GetLocalUser().GetEquippedSkinForCard(cardId));
    // Falls back to 0 even for an empty list, so the index must be checked before use, as HasSkin
    // and SetSkin do.
    return equipped == skins.end() ? 0 : static_cast<int>(equipped - skins.begin());
}

} // namespace

void SkinPreview::Init(int cardId, int skinId) {
    const CardSkinAsset* skin = CardSkinAsset::LoadCardSkin(cardId, skinId);
    SetSprite(CardArtImage, skin ? skin->CardImage.Get() : nullptr);
    ActivateSceneObject(LockedGraphic, !IsOwned(skinId));
    SetBorder(skinId);
}

void SkinPreview::SetBorder(int skinId) {
    const ItemRow* item = GlobalConfig::Instance()->GetItemDetails(skinId);
    if (BorderSetter)
        BorderSetter->SetRarity(item ? item->rarity : 0);
}

void CardSkinPopup::Init(int cardId) {
    SkinCarousel->Clear();
    m_currentCard = cardId;
    m_cardSkins = GlobalConfig::Instance()->GetSkins(cardId);
    std::vector<GameObject*> previews;
    // One preview for each skin, in the same order, so that a carousel position is also an index
    // into m_cardSkins.
    for (const int skinId : m_cardSkins) {
        SkinPreview* preview = Instantiate(SkinTemplate, &SkinCarousel->ScrollRoot->Owner());
        preview->Init(cardId, skinId);
        previews.push_back(&preview->Owner());
    }
    SkinCarousel->Init(previews);
    Select(EquippedIndex(cardId, m_cardSkins));
    SkinCarousel->SetSelectedItem(m_currentSelection);
}

void CardSkinPopup::Update() {
    if (SkinCarousel->SelectedItem() != m_currentSelection)
        Select(SkinCarousel->SelectedItem());
}

void CardSkinPopup::Select(int index) {
    m_currentSelection = index;
    SaveButton->SetInteractable(HasSkin(index));
}

bool CardSkinPopup::HasSkin(int index) const {
    return index >= 0 && index < std::ssize(m_cardSkins) && IsOwned(m_cardSkins[index]);
}

void CardSkinPopup::UI_OK() {
    // Read from the carousel itself, since m_currentSelection follows only at the next Update.
    const int index = SkinCarousel->SelectedItem();
    StonefrayUser& user = StonefrayUser::GetLocalUser();
    if (!HasSkin(index) || m_cardSkins[index] == user.GetEquippedSkinForCard(m_currentCard))
        return;
    user.SetSkin(m_currentCard, m_cardSkins[index]);
    user.UpdateUserSkins();
}

void CardSkinSelector::OnEnable() {
    if (!Popup->CurrentCard)
        return;
    m_currentCard = Popup->CurrentCard->CardId();
    m_currentSkin = m_initialSkin = StonefrayUser::GetLocalUser().GetEquippedSkinForCard(m_currentCard);
    m_availableSkins = GlobalConfig::Instance()->GetSkins(m_currentCard);
    m_currentSkinIndex = EquippedIndex(m_currentCard, m_availableSkins);
    ActivateSceneObjects(EnableThese, AvailableSkinCount() > 1);
}

void CardSkinSelector::OnDisable() {
    // Stepping away and back to the first skin leaves no difference, and nothing is updated.
    if (m_currentSkin != m_initialSkin)
        StonefrayUser::GetLocalUser().UpdateUserSkins();
}

void CardSkinSelector::SetSkin(int index) {
    // PreviousSkin adds the count less one, so the remainder wraps it: with 4 skins, index 0 gives
    // 3, and NextSkin from 3 gives 4, which becomes 0. With no skins the remainder would divide by
    // zero, hence the early return.
    if (m_availableSkins.empty() || index < 0)
        return;
    m_currentSkinIndex = index % AvailableSkinCount();
    m_currentSkin = m_availableSkins[m_currentSkinIndex];
    StonefrayUser::GetLocalUser().SetSkin(m_currentCard, m_currentSkin);
}

} // namespace Stonefray
