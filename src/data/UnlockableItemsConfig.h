#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Named.h"

#include <vector>

namespace Stonefray {

class Sprite;

struct UnlockableItemDetails {
    /// The name of the remote configuration value that holds the level which unlocks it.
    std::string LevelRemoteConfigValue;
    Named<Sprite> m_Icon;
    bool m_IsChest = false;
    std::string m_TitleTerm;
    std::string m_SummaryTerm;

    DESCRIBE_RECORD(UnlockableItemDetails, LevelRemoteConfigValue, m_Icon, m_IsChest, m_TitleTerm, m_SummaryTerm);
};

/// What the level-up screen lists besides cards.
class UnlockableItemsConfig : public Asset {
public:
    std::vector<UnlockableItemDetails> m_PlayerLevelUnlockables;
    UnlockableItemDetails m_PlayerLevelUnlockableStandardBlock;
    UnlockableItemDetails m_PlayerLevelUnlockableManaBlock;
    UnlockableItemDetails m_PlayerLevelUnlockableChests;

    void Validate(Lint& lint) const override;

    DESCRIBE(UnlockableItemsConfig, Asset, m_PlayerLevelUnlockables, m_PlayerLevelUnlockableStandardBlock,
             m_PlayerLevelUnlockableManaBlock, m_PlayerLevelUnlockableChests);
};

} // namespace Stonefray
