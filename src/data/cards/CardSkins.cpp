/*
 * Loads a card's skin by id and lists the ids it offers, with 0 as the default.
 */
#include "data/cards/CardSkins.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Stonefray {

CardSkinAsset* CardSkinAsset::LoadCardSkin(int cardId, int skinId) {
    const std::string folder = fmt::format("Cards/{}/Skins/", cardId);
    if (auto* skin = Resources::Find<CardSkinAsset>(folder + std::to_string(skinId)))
        return skin;
    // Falling back is expected for skin 0, so only other ids are logged.
    if (skinId != 0)
        Log::Info("No skin found with id {} for card {}. Falling back to default", skinId, cardId);
    return Resources::Find<CardSkinAsset>(folder + "default");
}

std::vector<int> CardSkinConfig::SkinMap::WithDefault() const {
    // Skins of 3 and 5 give 0, 3, 5.
    std::vector<int> all{0};
    all.insert(all.end(), Skins.begin(), Skins.end());
    return all;
}

std::vector<int> CardSkinConfig::GetSkinsForCard(int cardId) const {
    const auto entry = std::ranges::find(Skins, cardId, &SkinMap::CardId);
    // A card without an entry still offers skin 0.
    return entry == Skins.end() ? std::vector<int>{0} : entry->WithDefault();
}

} // namespace Stonefray
