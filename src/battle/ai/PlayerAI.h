#pragma once

#include "battle/sim/SimulationTick.h"
#include "data/AI_Persona.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

class Player;

/// Plays one side for the computer. It acts only through user commands, and never while a tick is read-only.
class PlayerAI : public Component {
public:
    /// Its handicap: a factor on its player's mana regeneration.
    Fixed64 ManaRegenMultiplier = 1;

    void Attach(Player& toPlayer);
    void SetPersona(const AI_Persona& persona) { m_Persona = persona; }

    /// Its player calls these: every frame, when its wall is hit, and when it scores.
    void Tick(const SimulationTick& tick) {}
    void OnTakeDamage() {}
    void OnDoDamage() {}

private:
    Ref<Player> m_Player;
    std::optional<AI_Persona> m_Persona;

    DESCRIBE(PlayerAI, Component);
};

} // namespace Stonefray
