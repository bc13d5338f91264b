/*
 * Turns a card id and a level into the values that a card view shows. Populate gathers its data
 * from the config, the local user's inventory and the colour table, then writes the values one by
 * one. GlobalConfig and ItemColourTable must be available before the call. Nothing is refreshed
 * afterwards, so a change in the inventory shows only after another call.
 */
#include "ui/binding/CardDataSource.h"

#include "data/GlobalConfig.h"
#include "data/Identifiers.h"
#include "data/ItemColourTable.h"
#include "data/cards/CardDetails.h"
#include "data/constants/Cards.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/CardEconomyTable.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "foundation/Translation.h"
#include "ui/widgets/ProgressBars.h"

namespace Stonefray {

void CardValues::Populate(int cardLevelId, int currentLevel) {
    GlobalConfig& config = *GlobalConfig::Instance();
    const CardDetails* card = config.GetCardDetails(cardLevelId);
    if (!card)
        return Log::Error("There is no card {} to show", cardLevelId);

    // The inventory counts a card's fragments under an id of their own, so the card level id has
    // to be mapped before the lookup.
    const int fragmentId = Identifiers::CardLevelIdToCardFragmentId(cardLevelId);
    const int owned = StonefrayUser::GetLocalUser().GetInventoryItemCount(fragmentId);
    const int needed = config.CardEconomyTable().UpgradeCostCards(card->Id(), currentLevel);
    const int rarity = static_cast<int>(card->Rarity());
    const GlobalConfig::Rarity raritySettings = config.GetRaritySettings(rarity);
    const std::string rarityName = GetTranslation(raritySettings.DisplayNameTerm());
    const ItemColourTable::RarityColour colours = ItemColourTable::Instance()->GetRarityColour(rarity);
    // Used as an index into the backing sprites. As size_t a negative value would become huge, so
    // the single upper bound check below covers both ends and gives a null sprite.
    const auto type = static_cast<size_t>(card->CardType());

    // From here values change one after another. Code that reacts to Id during this call would
    // still read the CanLevelUp of the card shown before.
    Id.SetValue(card->Id());
    Name.SetValue(GetTranslation(card->DisplayNameTerm()));
    Description.SetValue(Format("{0} {1}", rarityName, GetTranslation(card->CardTypeTextTerm())));
    FlavourDesc.SetValue(GetTranslation(card->DescriptionTerm()));
    ManaCost.SetValue(card->ManaCost());
    UpgradeCostGold.SetValue(card->GetUpgradeCost(currentLevel).coins);
    PlayerOwnsCard.SetValue(currentLevel > 0);
    NumOwned.SetValue(owned);
    NumForNextLevel.SetValue(needed);
    NextLevelProgress.SetValue(FilledFraction(static_cast<float>(owned), needed));
    // With 7 fragments owned and 10 needed this reads "7/10" and CanLevelUp is false; with 12 it
    // reads "12/10", as the count is not capped.
    NextLevelProgressText.SetValue(Format("{0}/{1}", owned, needed));
    Level.SetValue(currentLevel);
    TypeBacking.SetValue(type < config.CardTypeBackingSprites.size() ? config.CardTypeBackingSprites[type] : nullptr);
    Icon.SetValue(card->Card());
    Rarity.SetValue(rarity);
    RarityText.SetValue(rarityName);
    RarityIcon.SetValue(raritySettings.m_Icon);
    RarityPrimaryColour.SetValue(colours.Primary);
    RaritySecondaryColour.SetValue(colours.Secondary);
    IsCommon.SetValue(card->Rarity() == Constants::Rarity::Common);
    IsRare.SetValue(card->Rarity() == Constants::Rarity::Rare);
    IsExotic.SetValue(card->Rarity() == Constants::Rarity::Exotic);
    IsLegendary.SetValue(card->Rarity() == Constants::Rarity::Legendary);
    IsMaxLevel.SetValue(currentLevel >= card->MaxLevel());
    MaxLevel.SetValue(card->MaxLevel());
    // The level test is the exact opposite of the one for IsMaxLevel, so the two flags are never
    // true together, however many fragments are owned.
    CanLevelUp.SetValue(currentLevel < card->MaxLevel() && owned >= needed);
    IsSpell.SetValue(card->CardType() == CardDetails::CardTypeMagic);
    IsUnit.SetValue(card->CardType() == CardDetails::CardTypeUnit);
    IsBrick.SetValue(card->CardType() == CardDetails::CardTypeBlock);
    IsBuilding.SetValue(card->CardType() == CardDetails::CardTypeBuilding);
    HasSkins.SetValue(false);
}

} // namespace Stonefray
