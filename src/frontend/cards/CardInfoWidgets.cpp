/*
 * Fills labels, images, bars and objects from the card that is passed to each widget's Setup.
 * Static values come from the card's details, while fragment counts come from the local player's
 * inventory and upgrade costs from the economy table. Nothing is observed: a widget keeps what it
 * shows until Setup is called again.
 */
#include "frontend/cards/CardInfoWidgets.h"

#include "data/GlobalConfig.h"
#include "data/cards/CardDetails.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/CardEconomyTable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/SceneObjects.h"
#include "frontend/cards/CardVisuals.h"
#include "ui/widgets/ProgressBars.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {
namespace {

// Fragments are an inventory item with an id of their own, separate from the card's id.
int Fragments(const Deck::Card& card) {
    return StonefrayUser::GetLocalUser().GetInventoryItemCount(card.FragmentId());
}

// The cost is looked up by the card's current level, so it changes with each upgrade.
int FragmentsNeeded(const Deck::Card& card) {
    return GlobalConfig::Instance()->CardEconomyTable().UpgradeCostCards(card.CardId(), card.Level());
}

int Rarity(const Deck::Card& card) {
    return static_cast<int>(card.Details()->Rarity());
}

} // namespace

void DeprecatedCardInfo::Awake() {
    IsDeprecated(*this);
}

// Ownership is judged by level here: 0 or less gives full desaturation.
void CardInfoDesaturateIfUnowned::Setup(const Deck::Card& card) {
    if (auto* graphic = GetComponent<Graphic>())
        graphic->SetDesaturate(card.Level() <= 0 ? 1 : 0);
}

void CardInfoDescription::Setup(const Deck::Card& card) {
    SetLocalisationTerm(GetComponentInChildren<Label>(), card.Details()->DescriptionTerm());
}

// Coins are not considered. With 25 fragments of 20 needed the targets show, unless the card is
// already at its maximum level.
void CardInfoEnableIfCanUpgrade::Setup(const Deck::Card& card) {
    ActivateSceneObjects(Targets,
                         Fragments(card) >= FragmentsNeeded(card) && card.Level() < card.Details()->MaxLevel());
}

// Judges ownership by the inventory count of the card itself, not by its level.
void CardInfoEnableIfOwned::Setup(const Deck::Card& card) {
    const bool isOwned = StonefrayUser::GetLocalUser().GetInventoryItemCount(card.CardId()) > 0;
    ActivateSceneObjects(OwnedTargets, isOwned);
    ActivateSceneObjects(NotOwnedTargets, !isOwned);
}

void CardInfoIcon::Setup(const Deck::Card& card) {
    SetSprite(GetComponentInChildren<Image>(), CardUtils::CardPreviewSprite(card.CardId()));
}

// An unowned card at level 0 is shown as level 1. At exactly the maximum level the number gives
// way to a fixed, untranslated "MAX".
void CardInfoLevel::Setup(const Deck::Card& card) {
    const int maxLevel = card.Details()->MaxLevel();
    SetRawText(CurrentLevelText,
               card.Level() == maxLevel ? "MAX" : GetFormattedTranslation(CurrentLevelTerm, std::max(card.Level(), 1)));
    SetRawText(MaxLevelText, GetFormattedTranslation(MaxLevelTerm, maxLevel));
}

// Block cards have the whole bar hidden, and the early return leaves the text and fill beneath it
// untouched.
void CardInfoManaBar::Setup(const Deck::Card& card) {
    const bool isBrick = card.Details()->CardType() == CardDetails::CardTypeBlock;
    ActivateSceneObject(Root, !isBrick);
    if (isBrick)
        return;
    const int cost = card.Details()->ManaCost();
    SetRawText(ManaText, Format("{0:N0}", cost));
    // A cost of 3 with the default ProgressBarMax is passed as 3 out of 10.
    if (ProgressBar)
        ProgressBar->SetFill(FilledFraction(static_cast<float>(cost), ProgressBarMax));
}

void CardInfoManaCostText::Setup(const Deck::Card& card) {
    SetRawText(GetComponentInChildren<Label>(), std::to_string(card.Details()->ManaCost()));
}

void CardInfoName::Setup(const Deck::Card& card) {
    SetLocalisationTerm(GetComponentInChildren<Label>(), card.CardDisplayNameTerm());
}

void CardInfoRarityIcon::Setup(const Deck::Card& card) {
    SetSprite(GetComponentInChildren<Image>(), GlobalConfig::Instance()->GetRaritySettings(Rarity(card)).m_Icon);
}

// The numeric rarity is part of the term, so rarity 2 looks up LABEL_RARITY_2. Renumbering the
// rarities would change which texts are found.
void CardInfoRarityText::Setup(const Deck::Card& card) {
    SetRawText(GetComponentInChildren<Label>(), GetTranslation(Format("LABEL_RARITY_{0}", Rarity(card))));
}

void CardInfoShowManaCost::Setup(const Deck::Card& card) {
    ActivateSceneObject(Target, card.Details()->ManaCost() > 0);
}

// One group is shown and the other hidden on each call, and a level above the maximum counts as
// being at it.
void CardInfoShowMaxLevel::Setup(const Deck::Card& card) {
    const bool isAtMax = card.Level() >= card.Details()->MaxLevel();
    ActivateSceneObjects(AtMaxLevelTargets, isAtMax);
    ActivateSceneObjects(NotAtMaxLevelTargets, !isAtMax);
}

void CardInfoUpgradeCostCardsBar::Setup(const Deck::Card& card) {
    if (Bar)
        Bar->SetFill(FilledFraction(static_cast<float>(Fragments(card)), FragmentsNeeded(card)));
}

// Both numbers are passed each time and the pattern picks from them: with 7 held and 20 needed,
// Both gives "7 / 20", Balance "7" and Required "20".
void CardInfoUpgradeCostCardsText::Setup(const Deck::Card& card) {
    const char* format = Show == Counts::Both ? "{0} / {1}" : Show == Counts::Balance ? "{0}" : "{1}";
    SetRawText(GetComponentInChildren<Label>(), Format(format, Fragments(card), FragmentsNeeded(card)));
}

// The term's translation receives the coin cost as its argument.
void CardInfoUpgradeCostCurrencyText::Setup(const Deck::Card& card) {
    const int coins = GlobalConfig::Instance()->CardEconomyTable().UpgradeCostGold(card.CardId(), card.Level());
    SetRawText(GetComponentInChildren<Label>(), GetFormattedTranslation(CurrencyTextTerm, coins));
}

} // namespace Stonefray
