/*
 * Fills a chest reward's icon with the item's picture and awarded quantity.
 */
#include "frontend/chests/ChestRewardIcons.h"

#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {

void ChestRewardIcon::Populate(const PlayerRewardUpdate::Item& item) {
    SetSprite(RewardIcon, item.Icon());
    // The plus marks an amount gained, not a total: 5 shows as +5.
    SetRawText(RewardText, Format("+{0:N0}", item.Quantity));
}

} // namespace Stonefray
