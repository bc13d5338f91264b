#pragma once

// Which guild each side of a match plays for, on its panel in the battle and on the results. The local player's comes
// from their own record; the opponent's from what the match says of them, which is only the name and the badge.

#include "engine/core/Component.h"

#include <string>

namespace Stonefray {

class GuildBadgeComponent;
class Label;
class Player;
struct GuildData;

/// The guild's record, or none for a player without a guild.
const GuildData* MatchGuildOf(const Player& player);
/// Empty for a player without a guild.
std::string MatchGuildNameOf(const Player& player);

/// A side's guild tag: its badge and name, written once that side exists, and hidden for a player without a guild.
class PlayerGuildLabel : public Component {
public:
    void Update() override;

private:
    bool m_Opponent = true;
    Ref<Label> m_Text;
    Ref<GuildBadgeComponent> m_Badge;
    /// What hides without a guild.
    Ref<GameObject> m_Tag;

    DESCRIBE(PlayerGuildLabel, Component, m_Opponent, m_Text, m_Badge, m_Tag);
};

} // namespace Stonefray
