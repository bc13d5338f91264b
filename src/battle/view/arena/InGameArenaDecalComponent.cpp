/*
 * When the emblem's data changes, its two colour ids are looked up in the palette and given to the
 * two sprites, at the component's own Alpha.
 */
#include "battle/view/arena/InGameArenaDecalComponent.h"

#include "data/ItemColourTable.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {

void InGameArenaDecalComponent::OnDataChanged(const PublicUserProfileEquips::ArenaDecalDetails& data) {
    const ItemColourTable& palette = *ItemColourTable::Instance();
    SetColour(Foreground1.Get(), palette.GetColour(data.ForegroundColour1).WithAlpha(Alpha));
    SetColour(Foreground2.Get(), palette.GetColour(data.ForegroundColour2).WithAlpha(Alpha));
}

} // namespace Stonefray
