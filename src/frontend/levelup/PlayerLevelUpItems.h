#pragma once

#include "engine/core/Component.h"

namespace Stonefray {

class Image;
class Label;
struct UnlockableItemDetails;

/// One line of what a new level brings.
class PlayerLevelUpItem : public Component {
public:
    void Populate(const UnlockableItemDetails& details);

    Ref<Label> m_TitleText, m_SummaryText, m_ExtraText, m_HitpointsText, m_ExtraHitpointsText;
    Ref<GameObject> m_ChestIcon, m_HitpointsRoot;
    Ref<Image> m_Icon;

    DESCRIBE(PlayerLevelUpItem, Component, m_TitleText, m_SummaryText, m_ExtraText, m_HitpointsText,
             m_ExtraHitpointsText, m_ChestIcon, m_HitpointsRoot, m_Icon);
};

/// The list of what the player's new level unlocks: its own entries, both kinds of block, and the chests.
class AddPlayerLevelUpItems : public Component {
public:
    void OnEnable() override;

    /// A block's hit points at a player level and how many it gained then. The first level gains nothing: there is
    /// no level before it to compare with.
    static std::pair<int, int> BlockHitpoints(int cardId, int level);

private:
    void AddBlock(int cardId, const UnlockableItemDetails& details, int level);

    Ref<PlayerLevelUpItem> m_ItemTemplate;

    DESCRIBE(AddPlayerLevelUpItems, Component, m_ItemTemplate);
};

} // namespace Stonefray
