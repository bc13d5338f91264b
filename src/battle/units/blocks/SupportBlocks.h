#pragma once

// Blocks that help their own side while they stand. None of them adds to the checksum.

#include "battle/sim/board/FixedCollider.h"
#include "battle/units/CardBehaviour.h"
#include "battle/units/combat/DamageBlackboard.h"

namespace Stonefray {

class Cue;

/// Pays its owner mana at the game mode's interval.
class ManaBlockBehaviour : public CardBehaviour {
public:
    void SimAwake() override;
    void SimUpdate(const SimulationTick& tick) override;

private:
    void GiveMana(Fixed64 amount) const;

    /// Grows along its y until the next payment.
    Ref<GameObject> FillObject;
    Ref<Cue> PaySound;

    Fixed64 m_pointTime, m_points, m_delay;

    DESCRIBE(ManaBlockBehaviour, CardBehaviour, FillObject, PaySound);
};

/// Takes all the opponent's mana as it lands. Online that is this device's idea of it, which is never charged.
class ManaStealBlockBehaviour : public CardBehaviour {
public:
    std::string SimName() const override { return Owner().Name() + "|ManaStealBehaviour"; }
    void SimStart(const SimulationTick& tick) override;

    DESCRIBE(ManaStealBlockBehaviour, CardBehaviour);
};

/// Adds "speed_up" for good to each friendly unit that touches it.
class ZipBlockBehaviour : public CardBehaviour {
public:
    void SimStart(const SimulationTick& tick) override;
    void SimUpdate(const SimulationTick& tick) override;

private:
    void OnContact(const GameObject& other) const;

    Ref<GameObject> TroopParticleEffect;
    /// Turns its arrows round for the player whose block it is not.
    Vector2Int OpposingTeamTexCoords{0};
    Ref<Cue> TriggerSound;

    Ref<IFixedCollider> Collider;
    std::vector<FixedContact> m_Contacts;
    DamageBlackboard m_handledObjects;

    DESCRIBE(ZipBlockBehaviour, CardBehaviour, TroopParticleEffect, OpposingTeamTexCoords, TriggerSound);
};

/// Shields each friendly unit that comes near against one hit, once.
class ShieldRadiusBlockBehaviour : public CardBehaviour {
public:
    void SimUpdate(const SimulationTick& tick) override;

private:
    int Radius = 1;

    DamageBlackboard m_HasBeenShielded;

    DESCRIBE(ShieldRadiusBlockBehaviour, CardBehaviour, Radius);
};

/// Heals its friends in the cells around it by "heal_hitpoints" a second; blocks too, unless "heal_blocks" is 0.
class HealRadiusBlockBehaviour : public CardBehaviour {
public:
    void SimStart(const SimulationTick& tick) override;
    void SimUpdate(const SimulationTick& tick) override;

private:
    bool Heal(const GameObject& other, Fixed64 amount) const;

    int Radius = 1;
    Ref<Cue> HealingSoundLoop;

    Fixed64 m_healAmount;
    bool m_healBlocks = false;

    DESCRIBE(HealRadiusBlockBehaviour, CardBehaviour, Radius, HealingSoundLoop);
};

} // namespace Stonefray
