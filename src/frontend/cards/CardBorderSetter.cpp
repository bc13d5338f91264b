/*
 * Switches a card between the standard border, whose sprite depends on rarity, and the legendary
 * border object.
 */
#include "frontend/cards/CardBorderSetter.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "foundation/SceneObjects.h"
#include "foundation/Widgets.h"

namespace Stonefray {

void CardBorderSetter::SetRarity(int rarity) {
    const bool isLegendary = rarity == BorderSettings->LegendaryRarity;
    ActivateSceneObject(StandardRarityBorder, !isLegendary);
    ActivateSceneObject(LegendaryBorder, isLegendary);
    // A rarity outside the list still shows the standard border, with the sprite it had before.
    if (!isLegendary && rarity >= 0 && rarity < std::ssize(BorderSettings->RarityBorders))
        SetSprite(StandardRarityBorder, BorderSettings->RarityBorders[rarity]);
}

} // namespace Stonefray
