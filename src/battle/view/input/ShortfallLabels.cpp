/*
 * Polls the derived classes' CanAfford and writes their Shortfall into the label while something
 * is lacking. Begin sets the starting state, and Update clears it when the answer turns from no to
 * yes. Nothing but another Begin sets it again, so mana lost later in the drag brings no text
 * back.
 */
#include "battle/view/input/ShortfallLabels.h"

#include "battle/sim/Player.h"
#include "battle/view/input/BoardPointing.h"
#include "data/cards/CardDetails.h"
#include "engine/ui/Label.h"
#include "ui/widgets/Widgets.h"

namespace Stonefray {

void ShortfallLabel::Begin(Player* player) {
    m_Player = player;
    Owner().SetRotation(BoardPointing::LocalReading());
    m_CouldAfford = CanAfford();
    m_IsLacking = !m_CouldAfford;
    Show();
}

void ShortfallLabel::Update() {
    const bool canAfford = CanAfford();
    if (std::exchange(m_CouldAfford, canAfford) && canAfford)
        m_IsLacking = false;
    Show();
}

void ShortfallLabel::Show() {
    SetRawText(GetComponent<Label>(), m_IsLacking && m_Player ? Shortfall() : "");
}

void CostIndicator::Init(Player* player, const Deck::Card& unitData) {
    m_Cost = unitData.Details()->ManaCost();
    // Comes after the cost is stored, because Begin already calls CanAfford.
    Begin(player);
}

bool CostIndicator::CanAfford() const {
    return m_Player && m_Player->DisplayManaInt() >= m_Cost;
}

std::string CostIndicator::Shortfall() const {
    return fmt::format("{}/{}", m_Player->DisplayManaInt(), m_Cost);
}

bool BlockTimeToCastIndicator::CanAfford() const {
    return !m_Player || m_Player->FormationTimer <= 0;
}

std::string BlockTimeToCastIndicator::Shortfall() const {
    // Where FormationTimerInt gives 0 with time still left, this reads "1sec".
    return fmt::format("{}sec", m_Player->FormationTimerInt() + 1);
}

} // namespace Stonefray
