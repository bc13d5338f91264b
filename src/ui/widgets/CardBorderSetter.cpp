/*
 * Picks a card's border and backing sprites from a shared settings asset, using the rarity as list
 * index.
 */
#include "ui/widgets/CardBorderSetter.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "foundation/SceneObjects.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {
namespace {

// A rarity beyond the list keeps the present sprite: with three entries, 3 changes nothing.
void ShowIfListed(Image* image, const std::vector<Ref<Sprite>>& sprites, int rarity) {
    if (rarity >= 0 && rarity < std::ssize(sprites))
        SetSprite(image, sprites[rarity]);
}

} // namespace

void CardBorderSetter::SetRarity(int rarity) {
    const bool isLegendary = rarity == BorderSettings->LegendaryRarity;
    ActivateSceneObject(StandardRarityBorder, !isLegendary);
    ActivateSceneObject(LegendaryBorder, isLegendary);
    if (!isLegendary)
        ShowIfListed(StandardRarityBorder, BorderSettings->RarityBorders, rarity);
    // Legendary cards take their backing from the list too.
    ShowIfListed(Backing, BorderSettings->RarityBackings, rarity);
}

} // namespace Stonefray
