#pragma once

#include "battle/sim/CardDetailsComponent.h"
#include "battle/sim/SimBehaviour.h"
#include "battle/sim/board/FixedTransform.h"
#include "battle/units/combat/TeamComponent.h"

namespace Stonefray {

class BoardCell;

/// The base of what a card puts on the board besides units: it has a place, a side, and a card to read numbers from.
class CardBehaviour : public SimBehaviour {
public:
    Ref<Stonefray::FixedTransform> FixedTransform;
    Ref<TeamComponent> Team;
    Ref<CardDetailsComponent> CardDetails;

    void Awake() override;
    void Validate(Lint& lint) const override;

    const FixVector3& Position() const { return FixedTransform->m_Position; }
    /// None off the board.
    BoardCell* Cell() const;

protected:
    /// A stat times the game mode's attack multiplier.
    Fixed64 AttackValue(std::string_view stat) const;
    /// Spawns a template on this side and with this card. None gives none.
    GameObject* SpawnOffspring(const GameObject* original, const FixVector3& position) const;
    /// At the end of this frame.
    void LeaveBattle() const;

    DESCRIBE(CardBehaviour, SimBehaviour);
};

} // namespace Stonefray
