#pragma once

#include "battle/units/UnitSkinner.h"

namespace Stonefray {

/// Makes its unit look like a cheap one until it survives a hit. Only its owner sees a mark on it. It must come after
/// the UnitBehaviour, whose start picks the disguise and adds the health bar.
class DisguiseBehaviour : public SimBehaviour {
public:
    void SimAwake() override;
    void SimStart(const SimulationTick& tick) override;
    void Validate(Lint& lint) const override;

    /// 0 without a disguise.
    int DisguiseCardId() const { return randomCardId; }

private:
    void OnSpawn();
    void OnDamaged(GameObject* attacker, Fixed64 amount, DamageUtils::Type type, DamageUtils::Flags flags);
    std::vector<int> CandidateCards() const;
    /// What the disguise would plausibly have: its level in the owner's deck, or else the average of the other cards.
    int PretendedLevel() const;
    void ShowLevel(int level) const;
    void RemoveDisguisedEffect();

    Ref<Cue> RevealedSound;
    Ref<GameObject> RevealedParticleEffect, DisguisedParticleEffect;

    Ref<UnitBehaviour> Behaviour;
    Ref<UnitSkinner> Skinner;
    int randomCardId = 0;
    Ref<GameObject> m_disguisedEffect;

    DESCRIBE(DisguiseBehaviour, SimBehaviour, RevealedSound, RevealedParticleEffect, DisguisedParticleEffect);
};

} // namespace Stonefray
