#include "data/ChestDetails.h"

#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

namespace Stonefray {

Sprite* ChestDetails::RewardSprite() const {
    if (Sprite* chosen = m_Assets.m_RewardSprite)
        return chosen;
    return Resources::Find<Sprite>("Chests/" + std::to_string(Id()));
}

} // namespace Stonefray
