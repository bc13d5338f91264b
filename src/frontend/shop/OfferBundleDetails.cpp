/*
 * Turns an offer into lines of rich text and hands them to the bound list in one go. Populate
 * collects the heading, the currencies and the chests in that order, through helpers that append
 * to one shared vector. InspectOfferBundle starts it with the offer of its bundle entry.
 */
#include "frontend/shop/OfferBundleDetails.h"

#include "data/ChestDetails.h"
#include "data/GlobalConfig.h"
#include "data/Identifiers.h"
#include "data/constants/Cards.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/OffersTable.h"
#include "engine/core/Text.h"
#include "foundation/Translation.h"
#include "frontend/shop/ShopItem.h"

namespace Stonefray {

using Constants::Rarity;

void InspectingOfferBundleDataSource::Populate(const OfferRow* offer) {
    // Without an offer the list keeps whatever it showed before.
    if (!offer)
        return;
    Lines lines;
    const int level = StonefrayUser::GetLocalUser().RawLevel();
    AddContains(lines);
    AddCurrency(lines, offer->content_currency.ValueOr("coins"), offer->content_currency.ValueOr("gems"));
    for (const auto& [key, amount] : offer->content_items) {
        // Content keys are text. One that is not a number, or is not a chest's id, gets no line.
        const std::optional<int> id = Text::ParseInt(key);
        if (id && Identifiers::IsChestId(*id)) {
            AddChest(lines, *id, level, amount);
            AddSpacing(lines);
        }
    }
    // The list is bound to entries rather than plain strings, so each line is wrapped in one.
    Strings.SetFrom(lines, [](ArrayEntry& entry, const std::string& line) { entry.value.SetValue(line); });
}

void InspectingOfferBundleDataSource::AddContains(Lines& lines) {
    lines.emplace_back("<color=#000000>Contains:</color>");
}

void InspectingOfferBundleDataSource::AddCurrency(Lines& lines, int numCoins, int numDiamonds) {
    const GlobalConfig& config = *GlobalConfig::Instance();
    if (numCoins > 0)
        lines.push_back(Format("<size=80>{0}</size><color=#FFE208><size=60>x {1:N0}</size>",
                               config.GetCurrencySpriteTag("coins"), numCoins));
    if (numDiamonds > 0)
        lines.push_back(Format("<size=80>{0}</size><color=#2FD5FF><size=60>x {1:N0}</size>",
                               config.GetCurrencySpriteTag("gems"), numDiamonds));
    // The blank line closes the currency block, so it is left out when neither amount was written.
    if (numCoins > 0 || numDiamonds > 0)
        AddSpacing(lines);
}

void InspectingOfferBundleDataSource::AddChest(Lines& lines, int chestId, int atLevel, int numChests) {
    const std::optional<ChestDetails> chest = GlobalConfig::Instance()->GetChestDetails(chestId);
    if (!chest)
        return;
    lines.push_back(
        Format("<color={0}>{1}</color> x {2}", ColourForChest(chestId), GetTranslation(chest->NameTerm()), numChests));
    lines.emplace_back("Each chest contains:");
    // The card figures are for one chest at the given level; numChests appears only in the title
    // line.
    lines.push_back(Format("{0} Cards in Total, with at least:", chest->TotalCardCount(atLevel)));
    const std::pair<Rarity, const char*> rarities[] = {
        {Rarity::Rare, "Rare"}, {Rarity::Exotic, "Exotic"}, {Rarity::Legendary, "Legendary"}};
    // The chance is a fraction, shown as a percentage: 0.25 becomes "+25.00%".
    for (const auto& [rarity, name] : rarities)
        lines.push_back(Format("{0} {1} Cards (+{2:N2}% Chance of 1 additional)",
                               chest->MinCardsOfRarity(atLevel, rarity), name,
                               100 * chest->ChanceExtraCardOfRarity(atLevel, rarity)));
}

std::string InspectingOfferBundleDataSource::ColourForChest(int chestId) {
    switch (chestId) {
    case 4006: return "#00B714";
    case 4007: return "#00B3FF";
    case 4008: return "#FFB100";
    // Other chests get black, the colour of the heading.
    default: return "#000000";
    }
}

void InspectOfferBundle::InspectBundle() {
    if (SourceBundle)
        InspectingOfferBundleDataSource::Instance().Populate(SourceBundle->CurrentOffer());
}

} // namespace Stonefray
