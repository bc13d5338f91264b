/*
 * Chooses a chest's picture, putting a linked sprite before the path built from the id.
 */
#include "data/ChestDetails.h"

namespace Stonefray {

Named<Sprite> ChestDetails::RewardSprite() const {
    if (m_Assets.m_RewardSprite.IsSet())
        return m_Assets.m_RewardSprite;
    return Named<Sprite>("Chests/" + std::to_string(Id()));
}

} // namespace Stonefray
